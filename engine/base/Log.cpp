/*
 * Formats each message on the calling thread, then hands the finished line to the sink or stderr
 * under one mutex, so lines from different threads don't interleave.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

#include "engine/base/Format.h"

namespace engine
{
namespace
{
struct LogState
{
    std::mutex _mutex;
    LogSink _sink;
};

LogState& logState()
{
    static LogState state;
    return state;
}

void writeLine(const char* tag, const std::string& line)
{
    LogState& state = logState();
    std::lock_guard lock(state._mutex);
    if (state._sink)
    {
        // The sink runs with the mutex held and the mutex is not recursive, so a sink must not log
        // or call setLogSink.
        state._sink(tag, line);
        return;
    }
    std::fprintf(stderr, "D/%s: %s\n", tag, line.c_str());
}
} // namespace

void log(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    const std::string line = vformat(fmt, args);
    va_end(args);
    writeLine("engine", line);
}

void logTag(const char* tag, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    const std::string line = vformat(fmt, args);
    va_end(args);
    writeLine(tag, line);
}

void setLogSink(LogSink sink)
{
    LogState& state = logState();
    std::lock_guard lock(state._mutex);
    state._sink = std::move(sink);
}
} // namespace engine
