/*
 * Plays the timed commands against a clock that the frame loop passes in as now. Each list in the
 * options has a list of done flags beside it, index for index, which keeps a command from running
 * again on later frames. A loop calls sendEvents, steps the frame, calls takeSnapshots with the
 * advanced time, and asks reportSnapshots once at the end. The options are held by reference and
 * must outlive the timeline.
 */
#include "host/HostTimeline.h"

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/PngWriter.h"
#include "engine/render/TextLayout.h" // the renderer's label cache destroys layouts

namespace
{
constexpr const char* TAG = "host";
// Frame times add up in double; a command at T runs on the frame that reaches
// T within this margin.
constexpr double TIME_EPSILON_SECONDS = 1e-6;

bool isDue(double at, double now)
{
    // Sixty additions of 1/60 can land just short of 1.0; without the margin a command at 1 would
    // then slip to the next frame.
    return at <= now + TIME_EPSILON_SECONDS;
}

template <typename Run>
void runDue(const std::vector<double>& times, std::vector<bool>& done, double now, Run run)
{
    for (std::size_t i = 0; i < times.size(); ++i)
    {
        if (done[i] || !isDue(times[i], now))
            continue;
        done[i] = true;
        run();
    }
}
} // namespace

HostTimeline::HostTimeline(const HostOptions& options)
    : _options(options), _snapshotsDone(options._snapshots.size(), false),
      _backgroundDone(options._backgroundAt.size(), false),
      _foregroundDone(options._foregroundAt.size(), false)
{
}

HostTimeline::~HostTimeline() = default;

void HostTimeline::sendEvents(double now, engine::Application& application)
{
    // Backgrounds go first, so when both kinds fall due on one frame the application is sent away
    // and then brought back, whichever time is the earlier.
    runDue(_options._backgroundAt, _backgroundDone, now,
           [&application] { application.onBackground(); });
    runDue(_options._foregroundAt, _foregroundDone, now,
           [&application] { application.onForeground(); });
}

void HostTimeline::takeSnapshots(double now)
{
    for (std::size_t i = 0; i < _options._snapshots.size(); ++i)
    {
        const HostOptions::Snapshot& snapshot = _options._snapshots[i];
        if (_snapshotsDone[i] || !isDue(snapshot._atSeconds, now))
            continue;
        // Marked even if the write then fails, so a bad path is tried once and not on every later
        // frame; _snapshotFailed remembers the failure.
        _snapshotsDone[i] = true;
        const bool written = engine::PngWriter::write(_renderer.render()._image, snapshot._file);
        _snapshotFailed = _snapshotFailed || !written;
        engine::logTag(TAG, "snapshot at %.3f s %s %s", now, written ? "written to" : "failed for",
                       snapshot._file.c_str());
    }
}

bool HostTimeline::reportSnapshots() const
{
    // A run without snapshots answers true.
    bool allWritten = !_snapshotFailed;
    for (std::size_t i = 0; i < _options._snapshots.size(); ++i)
    {
        if (_snapshotsDone[i])
            continue;
        allWritten = false;
        engine::logTag(TAG, "snapshot at %.3f s is past the end of the run",
                       _options._snapshots[i]._atSeconds);
    }
    return allWritten;
}
