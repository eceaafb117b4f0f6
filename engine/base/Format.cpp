/*
 * Formats in two passes: measure, then write into a string of that exact length.
 */
#include "engine/base/Format.h"

#include <cstdio>

namespace engine
{
std::string vformat(const char* fmt, va_list args)
{
    va_list measure;
    // vsnprintf consumes its argument list, so measuring needs a copy.
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, fmt, measure);
    va_end(measure);
    // Negative means a formatting error; it also yields an empty string.
    if (length <= 0)
        return {};
    std::string out(static_cast<size_t>(length), '\0');
    std::vsnprintf(out.data(), out.size() + 1, fmt, args);
    return out;
}

std::string format(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::string out = vformat(fmt, args);
    va_end(args);
    return out;
}
} // namespace engine
