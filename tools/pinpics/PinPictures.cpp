// Heart, star, fish and house: small pixel art with transparent backgrounds and a dark outline.
#include "PinPictures.h"

#include <map>

namespace pinpics {
namespace {

// Builds small RGBA pictures from text grids. Each picture function passes its number, rows and
// its own palette to FromGrid, which looks up one character per pixel and appends four bytes for
// it. A grid that breaks the rules comes back with its number and name but zero width and height,
// so callers test the size before using the pixels. AllPictures gathers the results in a fixed
// order.
struct Rgba {
    std::uint8_t r, g, b, a;
};
using Palette = std::map<char, Rgba>;

// Turns the grid into pixels; a ragged row or an unknown character gives an empty picture,
// which the tests refuse, so a slip in the art cannot ship.
Picture FromGrid(int number, std::string name, const std::vector<std::string>& rows, const Palette& palette) {
    // The size starts at 0 and is set after the last row has passed, so each early return below
    // hands back a picture that still carries its number and name for an error message.
    Picture picture{number, std::move(name), 0, 0, {}};
    if (rows.empty()) return picture;
    // The first row sets the width that the others must match.
    const std::size_t width = rows.front().size();
    std::vector<std::uint8_t> rgba;
    for (const std::string& row : rows) {
        if (row.size() != width) return picture;
        for (char ch : row) {
            // Handled before the palette lookup, so '.' needs no palette entry, and one given for
            // it would have no effect.
            if (ch == '.') {
                rgba.insert(rgba.end(), {0, 0, 0, 0});
                continue;
            }
            const auto it = palette.find(ch);
            // Bytes gathered so far are in the local vector and are dropped here, so a rejected
            // picture has no half-filled pixels.
            if (it == palette.end()) return picture;
            rgba.insert(rgba.end(), {it->second.r, it->second.g, it->second.b, it->second.a});
        }
    }
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(rows.size());
    // By now the vector holds width * height * 4 bytes, the size EncodePng reads. The heart, 13
    // wide and 12 high, gives 624.
    picture.rgba = std::move(rgba);
    return picture;
}

// Rows are 13 characters wide, with the middle column at index 6, where the bottom tip sits. The
// 'd' pixels shade the lower right edge, just inside the outline.
Picture Heart() {
    return FromGrid(1, "heart",
                    {
                        "..kkk...kkk..",
                        ".kRRRk.kRRRk.",
                        "kRwwRRkRRRRRk",
                        "kRwRRRRRRRRRk",
                        "kRRRRRRRRRRRk",
                        "kRRRRRRRRRRdk",
                        ".kRRRRRRRRdk.",
                        "..kRRRRRRdk..",
                        "...kRRRRdk...",
                        "....kRRdk....",
                        ".....kdk.....",
                        "......k......",
                    },
                    {{'k', {110, 16, 38, 255}},
                     {'R', {232, 52, 78, 255}},
                     {'d', {176, 30, 58, 255}},
                     {'w', {255, 214, 224, 255}}});
}

// A 15 x 15 grid. Palette keys belong to one picture: 'k' is a brown here and a dark red in the
// heart, so rows cannot be moved between pictures without their colours.
Picture Star() {
    return FromGrid(2, "star",
                    {
                        ".......k.......",
                        "......kYk......",
                        "......kYk......",
                        ".....kYwYk.....",
                        "kkkkkYYwYYkkkkk",
                        "kYYYYYYYYYYYYok",
                        ".kYYYYYYYYYYok.",
                        "..kYYYYYYYYok..",
                        "...kYYYYYYYk...",
                        "...kYYYYYYok...",
                        "..kYYYYkYYYok..",
                        "..kYYYk.kYYok..",
                        ".kYYk.....kYok.",
                        ".kYk.......kok.",
                        ".kk.........kk.",
                    },
                    {{'k', {120, 72, 10, 255}},
                     {'Y', {255, 208, 48, 255}},
                     {'o', {240, 150, 30, 255}},
                     {'w', {255, 246, 200, 255}}});
}

// The grid is 16 x 11. Case matters in the keys: 'B' is the body blue and 'b' a darker blue, so a
// mistyped case still passes FromGrid and shows as a wrong shade.
Picture Fish() {
    // 'q' is a half-clear bubble: it still makes pins, with its alpha kept.
    return FromGrid(3, "fish",
                    {
                        "..q.............",
                        ".q.q............",
                        "..q..kkkkk......",
                        "...kkBBBBBkk..kk",
                        "..kBBBBbBBBBkkBk",
                        ".kBwkBBbBBBBBkBk",
                        ".kBkkBBbBBBBBBBk",
                        ".kBBBBBbBBBBBkBk",
                        "..kBBBBbBBBBkkBk",
                        "...kkbbbbbkk..kk",
                        ".....kkkkk......",
                    },
                    {{'k', {16, 56, 96, 255}},
                     {'B', {40, 150, 230, 255}},
                     {'b', {24, 108, 188, 255}},
                     {'w', {250, 250, 250, 255}},
                     {'q', {170, 220, 255, 128}}});
}

// The grid is 16 x 15, and the bottom row of 'g' fills the full width. The 'h' is a single pixel
// inside the 'd' block, so it needs a palette entry of its own.
Picture House() {
    return FromGrid(4, "house",
                    {
                        "..........kk....",
                        "......kk..kck...",
                        ".....kRRk.kck...",
                        "....kRRRRkkck...",
                        "...kRRRRRRkck...",
                        "..kRRRRRRRRkk...",
                        ".kRRRRRRRRRRk...",
                        "kkkkkkkkkkkkkk..",
                        ".kWWWWWWWWWWk...",
                        ".kWbbWWWWddWk...",
                        ".kWbbWWWWddWk...",
                        ".kWWWWWWWddWk...",
                        ".kWWWWWWWdhWk...",
                        ".kWWWWWWWddWk...",
                        "gggggggggggggggg",
                    },
                    {{'k', {70, 40, 30, 255}},
                     {'R', {206, 70, 50, 255}},
                     {'c', {130, 120, 120, 255}},
                     {'W', {246, 226, 180, 255}},
                     {'b', {120, 200, 240, 255}},
                     {'d', {140, 86, 50, 255}},
                     {'h', {250, 210, 60, 255}},
                     {'g', {80, 170, 70, 255}}});
}

}  // namespace

// The numbers are literals inside the functions, so this list has to be kept in step with them by
// hand. They must stay unique, because the tool names its files by number and a repeated one would
// overwrite the earlier file.
std::vector<Picture> AllPictures() { return {Heart(), Star(), Fish(), House()}; }

}  // namespace pinpics
