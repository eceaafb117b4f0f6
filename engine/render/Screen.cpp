/*
 * Writes the director's picture to a PNG and tells the caller how it went, in two deferred stages.
 * A request only registers a frame-end hook; the hook renders, writes the file and posts the
 * report, which calls back later through the game thread's queue. Between request and report the
 * state travels in one shared record, and an owner is watched through a weak reference plus a
 * timer scheduled on it.
 */
#include "engine/render/Screen.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/assets/Files.h"
#include "engine/base/Format.h"
#include "engine/base/GameThread.h"
#include "engine/base/WeakRef.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h" // the renderer's label cache destroys layouts
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace engine
{
namespace
{
// Cleaning a node up unschedules its timers: a marker timer on the owner tells
// whether that happened before the report. It never fires.
constexpr float MARKER_INTERVAL_SECONDS = 1.0e9f;

struct Capture
{
    Screen::CaptureCallback _callback;
    std::string _path;
    WeakRef<Node> _owner;
    std::string _markerKey;
    int _hookId = 0;
};

// Captures asked for in one frame share one render.
struct FrameRender
{
    std::uint64_t _nextCapture = 0;
    Renderer _renderer;
    std::uint64_t _frame = 0;
    // Tells an unused cache from one that holds frame 0, since _frame starts at 0 too.
    bool _valid = false;
    RenderResult _result;
};

FrameRender& frameRender()
{
    static FrameRender instance;
    return instance;
}

// Compares the director's frame count with that of the stored picture and renders only on a
// mismatch. The reference points into the cache, so the next render overwrites what it shows.
const Image& renderCurrentFrame()
{
    FrameRender& render = frameRender();
    const std::uint64_t frame = Director::instance().frameCount();
    if (!render._valid || render._frame != frame)
    {
        render._result = render._renderer.render();
        render._frame = frame;
        render._valid = true;
    }
    return render._result._image;
}

bool ownerStillWants(const Capture& capture, bool hadOwner)
{
    if (!hadOwner)
        return true;
    Node* owner = capture._owner.get();
    return owner != nullptr &&
           Director::instance().scheduler().isScheduled(owner, capture._markerKey);
}

void report(const std::shared_ptr<Capture>& capture, bool hadOwner, bool succeeded)
{
    GameThread::post(
        [capture, hadOwner, succeeded]
        {
            // The marker must be read before it is removed below; the other way round, every
            // capture with an owner would look cancelled.
            const bool wanted = ownerStillWants(*capture, hadOwner);
            if (Node* owner = capture->_owner.get())
                owner->unschedule(capture->_markerKey);
            if (wanted && capture->_callback)
                capture->_callback(succeeded, capture->_path);
        });
}

void runCapture(const std::shared_ptr<Capture>& capture, bool hadOwner)
{
    Director::instance().removeFrameEndHook(capture->_hookId);
    const bool written = PngWriter::write(renderCurrentFrame(), capture->_path);
    report(capture, hadOwner, written);
}
} // namespace

std::string Screen::capturePath(const std::string& filename)
{
    if (!filename.empty() && filename.front() == '/')
        return filename;
    // The name is joined as it stands, so the writable path must bring its own trailing slash.
    return Files::instance().writablePath() + filename;
}

void Screen::capture(CaptureCallback callback, const std::string& filename, Node* owner)
{
    auto capture = std::make_shared<Capture>();
    capture->_callback = std::move(callback);
    capture->_path = capturePath(filename);
    capture->_owner = owner;
    const bool hadOwner = owner != nullptr;
    if (hadOwner)
    {
        // The running number keeps two captures of one owner apart: the first request with an
        // owner gets engine.capture.0, the next engine.capture.1.
        capture->_markerKey = format("engine.capture.%llu",
                                     static_cast<unsigned long long>(frameRender()._nextCapture++));
        owner->schedule([](float) {}, capture->_markerKey, MARKER_INTERVAL_SECONDS);
    }
    // The lambda shares the record instead of copying it, so runCapture can read the id that is
    // stored here only after registration.
    capture->_hookId = Director::instance().addFrameEndHook([capture, hadOwner]
                                                            { runCapture(capture, hadOwner); });
}
} // namespace engine
