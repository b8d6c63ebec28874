// Bench-only: printf pads by bytes, and the benches' words and signs are Russian or not ASCII;
// padded by characters, their columns line up.
#pragma once

#include <cstddef>
#include <string>

namespace bench {

inline std::string padded(const std::string& text, std::size_t width, bool right = false)
{
    std::size_t shown = 0;
    for (unsigned char c : text)
        shown += (c & 0xC0) != 0x80;
    const std::string fill(width > shown ? width - shown : 0, ' ');
    return right ? fill + text : text + fill;
}

} // namespace bench
