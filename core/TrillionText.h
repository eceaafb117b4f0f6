#pragma once

#include <cstdint>
#include <string_view>

#include "core/TrillionGroups.h"

// The decimal text of the big number's digit groups, both ways.
class TrillionText final
{
public:
    using Groups = TrillionGroups::Groups;

    // Group i from the width bytes that end width x i bytes before the end of
    // the text (the first may be shorter), each read as atol reads it; bytes in
    // front of the 32nd chunk are ignored. width is 3 or 4. Answers how many
    // groups were read; the groups above them are 0.
    static int readGroups(std::string_view text, int width, Groups& groups);

    // Writes value as "%d", or zero-padded to width digits ("%03d"/"%04d"),
    // without a terminator; answers the bytes written (at most 16).
    static int appendGroup(char* out, std::int32_t value, int width);
};
