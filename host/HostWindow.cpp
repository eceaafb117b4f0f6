/*
 * Opens the window and drives the director until the window closes, with the timeline's commands
 * placed around each step. The time measured by paceFrame becomes the length of the next step, so
 * now follows the sum of the steps taken.
 */
#include "host/HostWindow.h"

#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h" // the renderer's label cache destroys layouts
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "host/HostTimeline.h"

int runWindow(const HostOptions& options, engine::Application& application)
{
    engine::Director& director = engine::Director::instance();
    engine::Window window;
    const engine::Size frame{static_cast<float>(options._frameWidth),
                             static_cast<float>(options._frameHeight)};
    if (!window.open("engine-host", frame, director.winSize(), options._zoom))
        return 1;
    HostTimeline timeline(options);
    engine::Renderer renderer;
    double now = 0.0;
    // No frame has been timed yet, so the first step uses the nominal interval.
    float dt = director.frameInterval();
    while (window.pollEvents(director.eventDispatcher()))
    {
        timeline.sendEvents(now, application);
        director.step(dt);
        // Advanced between the two timeline calls, so events see the frame's start and snapshots
        // its end.
        now += dt;
        window.present(renderer.render()._image);
        timeline.takeSnapshots(now);
        dt = window.paceFrame(director.frameInterval());
    }
    // Closing the window before a snapshot's time makes the exit code 1.
    return timeline.reportSnapshots() ? 0 : 1;
}
