// In-order matching of two frames' commands and the rectangles covering what differs.
#include "engine/media/render/FrameDamage.h"

#include <algorithm>
#include <limits>

namespace eng {

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect Bounding(const PixelRect& a, const PixelRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

void MatchInOrder(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b, std::vector<char>& aMatched,
                  std::vector<char>& bMatched, size_t maxCells) {
    aMatched.assign(a.size(), 0);
    bMatched.assign(b.size(), 0);
    // A common start and end pair up as they are; only the middle needs weighing.
    size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        aMatched[head] = bMatched[head] = 1, ++head;
    size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) {
        aMatched[a.size() - 1 - tail] = bMatched[b.size() - 1 - tail] = 1;
        ++tail;
    }
    const size_t n = a.size() - head - tail, m = b.size() - head - tail;
    if (n == 0 || m == 0 || n * m > maxCells) return;
    // lcs[i][j]: the longest common subsequence of a's middle from i and b's middle from j.
    std::vector<uint32_t> lcs((n + 1) * (m + 1), 0);
    auto at = [&](size_t i, size_t j) -> uint32_t& { return lcs[i * (m + 1) + j]; };
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            at(i, j) =
                a[head + i] == b[head + j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    for (size_t i = 0, j = 0; i < n && j < m;) {
        if (a[head + i] == b[head + j]) {
            aMatched[head + i] = bMatched[head + j] = 1;
            ++i, ++j;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
}

std::vector<PixelRect> CoverRects(std::vector<PixelRect> rects, size_t maxRects) {
    rects.erase(std::remove_if(rects.begin(), rects.end(), [](const PixelRect& r) { return r.empty(); }),
                rects.end());
    // Overlapping rectangles redraw their common pixels twice: joined where that costs less than
    // the pixels the joined one adds (two shapes crossing diagonally stay apart). A rectangle is
    // one more pass over the frame's commands, worth about this many pixels.
    constexpr int64_t kPassPixels = 64 * 64;
    auto worthJoining = [&](const PixelRect& a, const PixelRect& b) {
        const PixelRect common = Intersect(a, b);
        return !common.empty() && Bounding(a, b).area() <= a.area() + b.area() + kPassPixels;
    };
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < rects.size() && !joined; ++i)
            for (size_t j = i + 1; j < rects.size(); ++j)
                if (worthJoining(rects[i], rects[j])) {
                    rects[i] = Bounding(rects[i], rects[j]);
                    rects.erase(rects.begin() + std::ptrdiff_t(j));
                    joined = true;
                    break;
                }
    }
    while (rects.size() > std::max<size_t>(maxRects, 1)) {
        size_t bi = 0, bj = 1;
        int64_t best = std::numeric_limits<int64_t>::max();
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                int64_t added = Bounding(rects[i], rects[j]).area() - rects[i].area() - rects[j].area();
                if (added < best) best = added, bi = i, bj = j;
            }
        rects[bi] = Bounding(rects[bi], rects[bj]);
        rects.erase(rects.begin() + std::ptrdiff_t(bj));
    }
    return rects;
}

}  // namespace eng
