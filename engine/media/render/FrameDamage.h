// Which pixels of a retained frame must be drawn again to show the next one: commands are matched
// in order between the two frames by their keys, and what neither frame shares (commands that
// moved, changed, appeared, went or were re-ordered) covers the damaged area, kept as a few
// rectangles. No SDL here: whole numbers of output pixels only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    int64_t area() const { return empty() ? 0 : int64_t(w) * h; }
    bool operator==(const PixelRect&) const = default;
};

PixelRect Intersect(const PixelRect& a, const PixelRect& b);
PixelRect Bounding(const PixelRect& a, const PixelRect& b);  // the smallest rectangle holding both

// Flags the items of `a` and `b` that belong to one longest common subsequence of equal keys (a
// pairing that keeps the order of both). Past `maxCells` pairs to weigh, only a common start and
// end are paired (still in order, so still sound; just more is redrawn).
void MatchInOrder(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b, std::vector<char>& aMatched,
                  std::vector<char>& bMatched, size_t maxCells = size_t(1) << 20);

// At most `maxRects` rectangles covering every one of `rects`: overlapping ones are joined where
// the joined rectangle costs no more to draw than the two apart (each is cleared and drawn on its
// own, so two that overlap may stay apart and draw their overlap twice), then the pairs whose
// joining adds the least area, until few enough are left.
std::vector<PixelRect> CoverRects(std::vector<PixelRect> rects, size_t maxRects);

}  // namespace eng
