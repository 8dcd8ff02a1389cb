#pragma once
// Counting and cutting UTF-8 text by code points, for character limits.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

inline size_t CodePoints(std::string_view text) {
    size_t n = 0;
    for (char c : text) n += IsContinuation(c) ? 0 : 1;
    return n;
}

// Keeps the first `limit` code points.
inline void Truncate(std::string& text, size_t limit) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(text[i])) continue;
        if (seen++ == limit) {
            text.resize(i);
            return;
        }
    }
}

// Removes the last code point.
inline void PopBack(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace engine::utf8
