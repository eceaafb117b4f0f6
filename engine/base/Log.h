#pragma once

#include <functional>
#include <string_view>

namespace engine
{
// Debug log: one line per call, written to stderr under a subsystem tag. Safe
// from any thread. Tests attach a sink to read the lines instead.
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logTag(const char* tag, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

using LogSink = std::function<void(std::string_view tag, std::string_view line)>;

// Replaces stderr with the sink (an empty function restores stderr).
void setLogSink(LogSink sink);
} // namespace engine
