#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "host/HostOptions.h"

namespace engine
{
class Application;
}

// The timed commands of a run (--background, --foreground, --snapshot), each
// carried out once, on the first frame that reaches its time.
class HostTimeline final
{
public:
    explicit HostTimeline(const HostOptions& options);
    ~HostTimeline();

    // Before the frame that starts at now (seconds since the run began).
    void sendEvents(double now, engine::Application& application);
    // After the frame that ends at now: PNGs of the frame through the renderer.
    void takeSnapshots(double now);
    // Logs the snapshots the run never reached; true when every snapshot was
    // written.
    [[nodiscard]] bool reportSnapshots() const;

private:
    const HostOptions& _options;
    std::vector<bool> _snapshotsDone;
    std::vector<bool> _backgroundDone;
    std::vector<bool> _foregroundDone;
    bool _snapshotFailed = false;
    engine::Renderer _renderer;
};
