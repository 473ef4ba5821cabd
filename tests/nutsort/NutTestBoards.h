// Small pictures for the nut rules tests, written as text: one character a pixel, top row first.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "nutsort/rules/NutBoard.h"

namespace nuttest {

// '.' is transparent; other characters map to colours through `colours`.
inline nutsort::Picture TextPicture(const std::vector<std::string>& rows,
                                    const std::map<char, nutsort::Rgba>& colours) {
    nutsort::Picture p;
    p.height = static_cast<int>(rows.size());
    p.width = static_cast<int>(rows.front().size());
    p.pixels.resize(static_cast<size_t>(p.width * p.height));
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const char ch = rows[static_cast<size_t>(p.height - 1 - y)][static_cast<size_t>(x)];
            p.pixels[static_cast<size_t>(y * p.width + x)] = ch == '.' ? nutsort::Rgba{} : colours.at(ch);
        }
    return p;
}

inline const std::map<char, nutsort::Rgba>& Palette() {
    static const std::map<char, nutsort::Rgba> p = {
        {'r', {0.9f, 0.1f, 0.1f, 1}}, {'g', {0.1f, 0.8f, 0.2f, 1}}, {'b', {0.1f, 0.3f, 0.9f, 1}},
        {'y', {1.0f, 0.9f, 0.1f, 1}}, {'k', {0.1f, 0.1f, 0.1f, 1}}, {'w', {1, 1, 1, 1}},
        {'M', {0.2f, 0.1f, 0.0f, 1}},  // a marker: a locked multi nut
    };
    return p;
}

// The nut at pixel (x, y), or -1.
inline int NutAt(const nutsort::NutBoard& b, int x, int y) {
    for (size_t i = 0; i < b.allNuts.size(); ++i)
        if (b.allNuts[i].x == x && b.allNuts[i].y == y) return static_cast<int>(i);
    return -1;
}

}  // namespace nuttest
