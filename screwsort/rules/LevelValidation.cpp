// Validation of level templates.
#include "screwsort/rules/LevelValidation.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace screwsort {

namespace lim = level_limits;

namespace {

std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4g", v);
    return buf;
}

// The bound is inclusive: a coordinate of exactly 10 or -10 passes, 10.01 does not. An empty
// polygon passes as well.
bool PointsInRange(const geom::Polygon& poly) {
    for (const geom::Vec2& p : poly)
        if (std::abs(p.x) > lim::kMaxCoordinate || std::abs(p.y) > lim::kMaxCoordinate) return false;
    return true;
}

// Compares all pairs, not just neighbours, because points far apart in the list can still nearly
// coincide. With fewer than two points there is no pair and the result stays at 1e300, which
// passes a minimum-spacing test.
double MinPointSpacing(const geom::Polygon& poly) {
    double best = 1e300;
    for (std::size_t i = 0; i < poly.size(); ++i)
        for (std::size_t j = i + 1; j < poly.size(); ++j)
            best = std::min(best, geom::Distance(poly[i], poly[j]));
    return best;
}

}  // namespace

// Tests the outline first, then each piece alone, then the pieces together. The messages carry the
// plate's name already, so a caller needs to add only what encloses the plate.
std::vector<std::string> ValidatePlateShape(const PlateDef& plate) {
    std::vector<std::string> errors;
    auto err = [&](const std::string& what) { errors.push_back("plate \"" + plate.name + "\": " + what); };

    const geom::Polygon& outline = plate.outline;
    if (outline.size() < 3) {
        // The one early exit: without three points there is no area or inside to measure the
        // pieces against.
        err("outline needs at least 3 points");
        return errors;
    }
    if (!PointsInRange(outline)) err("outline leaves the +-10 unit range");
    if (!geom::IsSimplePolygon(outline)) err("outline crosses itself or repeats a point");
    // The area is signed, positive for counter-clockwise order, so its sign gives the winding and
    // its size serves the coverage check below.
    const double outlineArea = geom::SignedArea(outline);
    if (outlineArea <= 0.0) err("outline must run counter-clockwise");
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (const geom::Vec2& p : outline) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // The extent is that of the axis-aligned bounding box, so a thin plate lying diagonally can
    // pass.
    if (maxX - minX < lim::kMinPlateExtent || maxY - minY < lim::kMinPlateExtent)
        err("plate is thinner than " + Num(lim::kMinPlateExtent) + " units");

    if (plate.pieces.empty()) err("needs at least one convex piece");
    double piecesArea = 0.0;
    for (std::size_t i = 0; i < plate.pieces.size(); ++i) {
        const geom::Polygon& piece = plate.pieces[i];
        const std::string where = "piece " + std::to_string(i) + ": ";
        if (piece.size() < 3 || piece.size() > static_cast<std::size_t>(lim::kMaxPiecePoints)) {
            err(where + "needs 3 to " + std::to_string(lim::kMaxPiecePoints) + " points");
            // A skipped piece adds nothing to piecesArea, so it usually brings a coverage error
            // too: if one of two 2.0 pieces of a 4.0 outline has nine points, the sum is 2.0 and
            // both messages appear.
            continue;
        }
        if (!PointsInRange(piece)) err(where + "leaves the +-10 unit range");
        if (!geom::IsConvexCcw(piece, 1e-9)) err(where + "is not a convex counter-clockwise polygon");
        if (MinPointSpacing(piece) < lim::kMinPointSpacing)
            err(where + "has points closer than " + Num(lim::kMinPointSpacing) + " units");
        const double area = geom::SignedArea(piece);
        // A clockwise piece has negative area, so it is also reported as too small, and it lowers
        // the sum.
        if (area < lim::kMinPieceArea) err(where + "is too small");
        piecesArea += area;
        for (const geom::Vec2& p : piece)
            if (!geom::PointInPolygon(p, outline, 1e-3)) {
                err(where + "pokes out of the outline");
                // One message per piece is enough, however many of its corners lie outside.
                break;
            }
    }
    // The allowance grows with the plate: an outline of 2.0 square units tolerates a difference of
    // 0.0021. A clockwise outline is left out, since its area is no usable target and its winding
    // has been reported.
    if (outlineArea > 0.0 && std::abs(piecesArea - outlineArea) > 1e-3 * outlineArea + 1e-4)
        err("pieces cover " + Num(piecesArea) + " square units but the outline " + Num(outlineArea));
    // Matching areas do not prove a proper cover, as an overlap could make up for a gap of the
    // same size; hence the test of each pair.
    for (std::size_t i = 0; i < plate.pieces.size(); ++i)
        for (std::size_t j = i + 1; j < plate.pieces.size(); ++j)
            if (geom::ConvexPolygonsOverlap(plate.pieces[i], plate.pieces[j], 1e-4))
                err("pieces " + std::to_string(i) + " and " + std::to_string(j) + " overlap");
    return errors;
}

// Tallies both sides over the whole level, whatever the order of layers or boxes. Three
// Global/General screws against two such slots yield one entry {Global, General, 3, 2}; equal
// counts yield none.
std::vector<CountMismatch> CountMismatches(const LevelTemplate& level) {
    // Indexed by colour, then kind, and zeroed by the braces. The enum values serve directly as
    // indices, so they must run from 0 to the count minus one.
    std::array<std::array<int, kBinderTypeCount>, kColorNameCount> screws{}, slots{};
    for (const LayerDef& layer : level.layers)
        for (const PlateDef& plate : layer.plates)
            for (const ScrewDef& s : plate.screws)
                ++screws[static_cast<std::size_t>(ToInt(s.binderColor))]
                        [static_cast<std::size_t>(ToInt(s.binderType))];
    for (const BoxData& b : level.levelData.boxData)
        for (BinderType t : b.busSlots)
            ++slots[static_cast<std::size_t>(ToInt(b.busColor))][static_cast<std::size_t>(ToInt(t))];
    std::vector<CountMismatch> out;
    for (int c = 0; c < kColorNameCount; ++c)
        for (int t = 0; t < kBinderTypeCount; ++t) {
            const int a = screws[static_cast<std::size_t>(c)][static_cast<std::size_t>(t)];
            const int b = slots[static_cast<std::size_t>(c)][static_cast<std::size_t>(t)];
            if (a != b) out.push_back({static_cast<ColorName>(c), static_cast<BinderType>(t), a, b});
        }
    return out;
}

// Later checks still run after earlier ones fail, so one mistake can show up in several messages.
std::vector<std::string> ValidateTemplate(const LevelTemplate& level) {
    std::vector<std::string> errors;
    const LevelData& data = level.levelData;

    if (level.name.empty()) errors.push_back("name is empty");
    // Written as a negated range test so that a NaN radius, for which both comparisons are false,
    // is rejected too.
    if (!(level.screwRadius >= lim::kMinScrewRadius && level.screwRadius <= lim::kMaxScrewRadius))
        errors.push_back("screwRadius must lie in " + Num(lim::kMinScrewRadius) + ".." +
                         Num(lim::kMaxScrewRadius));
    if (data.slotsCountOfWaitingBar < lim::kMinWaitingSlots ||
        data.slotsCountOfWaitingBar > lim::kMaxWaitingSlots)
        errors.push_back("slotsCountOfWaitingBar must lie in " + std::to_string(lim::kMinWaitingSlots) +
                         ".." + std::to_string(lim::kMaxWaitingSlots));

    if (data.boxData.empty()) errors.push_back("boxData is empty");
    for (std::size_t i = 0; i < data.boxData.size(); ++i) {
        const int cap = static_cast<int>(data.boxData[i].busSlots.size());
        // A box without slots would count as full at once yet never be reached: the level stalls.
        if (cap < lim::kMinBoxCapacity || cap > lim::kMaxBoxCapacity)
            errors.push_back("boxData[" + std::to_string(i) + "] has " + std::to_string(cap) +
                             " slots; a box holds 2, 3 or 4");
    }
    // The total is stored separately from the boxes, so the two can drift apart: boxes of 3 and 4
    // slots need a totalSlots of 7.
    if (data.totalSlots != SumOfBoxSlots(data.boxData))
        errors.push_back("totalSlots is " + std::to_string(data.totalSlots) + " but the boxes hold " +
                         std::to_string(SumOfBoxSlots(data.boxData)));

    if (level.layers.empty()) errors.push_back("has no layers");
    for (std::size_t i = 0; i < level.layers.size(); ++i) {
        const LayerDef& layer = level.layers[i];
        const std::string where = "layer " + std::to_string(layer.layer) + ": ";
        if (layer.layer < lim::kMinLayer || layer.layer > lim::kMaxLayer)
            errors.push_back(where + "number must lie in 1..31");
        // Comparing with the previous entry is enough to prove a strict rise. Equal numbers fail
        // too: in 8, 9, 9 the third layer is reported.
        if (i > 0 && layer.layer <= level.layers[i - 1].layer)
            errors.push_back(where + "layers must be listed bottom first with rising numbers");
        if (layer.plates.empty()) errors.push_back(where + "has no plates");

        for (const PlateDef& plate : layer.plates) {
            for (const std::string& e : ValidatePlateShape(plate)) errors.push_back(where + e);
            const std::string pw = where + "plate \"" + plate.name + "\": ";
            // A plate no screw holds never gets physics and would cover what lies below for good.
            if (plate.screws.empty()) errors.push_back(pw + "has no screws");
            std::vector<bool> used(plate.holes.size(), false);
            for (std::size_t h = 0; h < plate.holes.size(); ++h) {
                const geom::Vec2 hole = plate.holes[h];
                // The centre must be inside and the whole head circle must fit: with radius 0.22,
                // a hole 0.2 from the edge fails. The 1e-6 slack lets a hole that just touches the
                // edge survive rounding. Holes without a screw are held to the same rule.
                if (!geom::PointInPolygon(hole, plate.outline, 0.0) ||
                    geom::DistanceToBoundary(hole, plate.outline) < level.screwRadius - 1e-6)
                    errors.push_back(pw + "hole " + std::to_string(h) + " is not fully on the plate");
                // Starting at h + 1 reports each pair once. At radius 0.22, centres closer than
                // 0.44 overlap.
                for (std::size_t k = h + 1; k < plate.holes.size(); ++k)
                    if (geom::Distance(hole, plate.holes[k]) < 2.0 * level.screwRadius)
                        errors.push_back(pw + "holes " + std::to_string(h) + " and " + std::to_string(k) +
                                         " overlap");
            }
            for (const ScrewDef& s : plate.screws) {
                if (s.hole < 0 || s.hole >= static_cast<int>(plate.holes.size())) {
                    errors.push_back(pw + "a screw names hole " + std::to_string(s.hole) +
                                     ", which does not exist");
                    // Must skip the rest, because the index would reach outside `used`.
                    continue;
                }
                if (used[static_cast<std::size_t>(s.hole)])
                    errors.push_back(pw + "two screws share hole " + std::to_string(s.hole));
                used[static_cast<std::size_t>(s.hole)] = true;
            }
        }
        // Plates of one layer collide with each other; they must not start interlocked.
        for (std::size_t a = 0; a < layer.plates.size(); ++a)
            for (std::size_t b = a + 1; b < layer.plates.size(); ++b) {
                // The flag merges all piece contacts into one message per pair of plates. Plates
                // on different layers are not compared, so they may cover each other.
                bool overlap = false;
                for (const geom::Polygon& pa : layer.plates[a].pieces)
                    for (const geom::Polygon& pb : layer.plates[b].pieces)
                        if (pa.size() >= 3 && pb.size() >= 3 && geom::ConvexPolygonsOverlap(pa, pb, 1e-4))
                            overlap = true;
                if (overlap)
                    errors.push_back(where + "plates \"" + layer.plates[a].name + "\" and \"" +
                                     layer.plates[b].name + "\" overlap");
            }
    }

    for (const CountMismatch& m : CountMismatches(level))
        errors.push_back(std::to_string(m.screws) + " " + std::string(ToString(m.color)) + " " +
                         std::string(ToString(m.type)) + " screws but " + std::to_string(m.slots) +
                         " box slots for them");
    return errors;
}

}  // namespace screwsort
