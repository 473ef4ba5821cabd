// Each motif draws into a canvas from a variant number and a seeded random source. Pictures keep a
// white paper, black outlines and regions at least ~25 paper units across, so every region can be
// tapped at the starting zoom.
#include "Pictures.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "SvgCanvas.h"

namespace picturegen {

namespace {

using Col = std::string;
// Motifs read the palettes by position as well as by random pick, so reordering one recolours
// pictures. Snail wraps its index at 6 over kWarm and kCool, so both need at least six entries.
const std::vector<Col> kWarm = {"#f25c54", "#f7b267", "#f4d35e", "#ee964b", "#e56b9f", "#d94f70", "#ff8fab"};
const std::vector<Col> kCool = {"#5fa8d3", "#62b6cb", "#4361ee", "#7b2cbf", "#48bfe3", "#3a86ff", "#9d4edd"};
// Some motifs use fixed entries up to kGreen[4] without wrapping, so the list must not shrink
// below five.
const std::vector<Col> kGreen = {"#6ab04c", "#38b000", "#2d6a4f", "#95d5b2", "#80b918", "#52b788"};
const std::vector<Col> kEarth = {"#a0522d", "#8d6e63", "#c68b59", "#6d4c41", "#d7a86e", "#b08968"};
const std::vector<Col> kPastel = {"#ffc8dd", "#bde0fe", "#cdb4db", "#a2d2ff",
                                  "#ffafcc", "#caffbf", "#fdffb6"};
const std::vector<Col> kAll = {"#f25c54", "#f7b267", "#f4d35e", "#5fa8d3", "#6ab04c", "#9d4edd", "#e56b9f",
                               "#48bfe3", "#ee964b", "#38b000", "#4361ee", "#c68b59", "#ff8fab", "#2d6a4f"};
const Col kSky = "#bde0fe", kGrass = "#80b918", kSun = "#ffd60a", kWhiteish = "#f1f1f1", kDark = "#495057";

double Rad(double d) { return d * std::numbers::pi / 180; }
// SVG's y axis grows downward, so angles turn clockwise and -90 points up: Polar({500, 500}, 100,
// -90) gives (500, 400). The motifs rely on this, for instance when 180 to 360 degrees makes an
// upper half disc.
P Polar(P c, double r, double deg) { return {c.x + r * std::cos(Rad(deg)), c.y + r * std::sin(Rad(deg))}; }

// Scenery pieces -----------------------------------------------------------------------------

void Ground(SvgCanvas& s, Rng& r, double top = 850, const Col& c = kGrass) {
    // Takes two numbers from the random source, so adding or removing a Ground call changes the
    // random colours and places drawn after it in the same motif.
    s.Path(WaveBand(6, 994, top, 994, 12, 0, r.Uniform(1.5, 3), r.Uniform(0, 6)), c);
}
void Sun(SvgCanvas& s, P c, double rad) {
    // Ten rays, 36 degrees apart, start at 0.9 of the radius. The disc has to come after them to
    // hide their roots. Their tips reach 0.9 + 0.75 = 1.65 radii, about 91 units for a sun of
    // radius 55, so leave that much room round the centre.
    for (int i = 0; i < 10; ++i)
        s.Path(PetalPath(Polar(c, rad * 0.9, i * 36.0), i * 36.0, rad * 0.75, rad * 0.6), "#ffb703");
    s.Circle(c, rad, kSun);
}
void Cloud(SvgCanvas& s, P c, double w) { s.Path(CloudPath(c, w, w * 0.5, 7), kWhiteish); }
void Tree(SvgCanvas& s, P base, double h, const Col& leaves) {
    // The trunk is centred on the base point and rises 0.45 h. The crown sits round 0.68 h with a
    // height of 0.55 h, so it starts near 0.4 h and overlaps the trunk's top, leaving no gap.
    s.Rect(base.x - h * 0.07, base.y - h * 0.45, h * 0.14, h * 0.45, "#8d6e63");
    s.Path(CloudPath({base.x, base.y - h * 0.68}, h * 0.62, h * 0.55, 8), leaves);
}
void Bubbles(SvgCanvas& s, Rng& r, int n, double x0, double x1, double y0, double y1) {
    // The box limits the centres, not the circles, so a bubble can reach up to 26 units outside
    // it.
    for (int i = 0; i < n; ++i)
        s.Circle({r.Uniform(x0, x1), r.Uniform(y0, y1)}, r.Uniform(14, 26), "#caf0f8");
}
void Grass(SvgCanvas& s, Rng& r, double y, int tufts) {
    for (int i = 0; i < tufts; ++i) {
        // Tufts spread from 60 to 940 and shift by up to 15 units. Six tufts stand 880 / 5 = 176
        // apart. The max keeps a single tuft from dividing by zero and puts it near x = 60.
        const double x = 60 + (880.0 * i) / std::max(1, tufts - 1) + r.Uniform(-15, 15);
        // Three blades lean at -112, -90 and -68 degrees. The colour index adds 1 because k starts
        // at -1; without it the first blade of tuft 0 would wrap to a huge size_t.
        for (int k = -1; k <= 1; ++k)
            s.Path(PetalPath({x + k * 14, y}, -90 + k * 22, 72, 30),
                   kGreen[size_t(i + k + 1) % kGreen.size()]);
    }
}

// A string of flags across the top of a picture.
void Bunting(SvgCanvas& s, double y, int n) {
    s.Line({{20, y - 20}, {500, y + 20}, {980, y - 20}}, 5);
    for (int i = 0; i < n; ++i) {
        // Hangs each flag from the string, which drops 40 units between its ends and x = 500. At x
        // = 500 yy is y + 20, and at x = 60 it is about y - 17. The spacing divides by n - 1, so n
        // must be at least 2.
        const double x = 60 + 880.0 * i / (n - 1), yy = y - 20 + 40 * (1 - std::abs(x - 500) / 480);
        s.Polygon({{x - 34, yy}, {x + 34, yy}, {x, yy + 80}}, kAll[size_t(i) % kAll.size()]);
    }
}

// Flowers ------------------------------------------------------------------------------------

void FlowerHead(SvgCanvas& s, P c, double r, int petals, int layers, const std::vector<Col>& cols,
                double rot) {
    // Layers go from the outside in, each 28% of r shorter than the last (1, 0.72, 0.44), so the
    // later and smaller ones lie on top. From the fifth layer on the length would be negative; the
    // motifs here ask for three at most.
    for (int l = 0; l < layers; ++l) {
        // The width is a share of the petal's length that grows with the petal count: six petals
        // give (0.9 - 0.4) * 0.7 = 0.35, so a length of 190 is 66.5 wide. The floor of 28 in the
        // PetalPath call keeps small flowers tappable.
        const double len = r * (1.0 - l * 0.28), w = len * (0.9 - 0.6 / petals * 4) * 0.7;
        for (int i = 0; i < petals; ++i) {
            // Each layer turns by half a petal step, so its petals fall between those below. With
            // six petals the step is 60 degrees and the second layer turns by 30.
            const double a = rot + 360.0 * i / petals + l * 180.0 / petals;
            // With several layers the colour follows the layer. A single layer alternates the
            // first two colours instead, so an odd petal count leaves two neighbours alike where
            // the circle closes. The colour list must not be empty.
            s.Path(PetalPath(Polar(c, r * 0.18, a), a, len, std::max(w, 28.0)),
                   cols[size_t(l + (i % 2) * (layers > 1 ? 0 : 1)) % cols.size()]);
        }
    }
    // The petals start at 0.18 r, so this disc of 0.3 r has to come last to cover their roots.
    s.Circle(c, r * 0.3, "#ffb703");
}

void Leaf(SvgCanvas& s, P base, double angle, double len, const Col& c) {
    s.Path(PetalPath(base, angle, len, len * 0.42), c);
}

void SingleFlower(SvgCanvas& s, Rng& r, int v) {
    // Picked before anything else, in list order, which braces guarantee. FlowerHead uses one
    // colour per layer, or the first two in turn when there is one layer.
    const std::vector<Col> cols = {r.Pick(kWarm), r.Pick(kPastel), r.Pick(kCool)};
    Sun(s, {860, 140}, 55);
    Cloud(s, {180, 150}, 190);
    Ground(s, r, 870);
    s.Path("M490 860 C470 720 530 620 500 470 L520 470 C550 620 490 720 512 860 Z", "#2d6a4f");
    Leaf(s, {505, 720}, -150, 170, kGreen[1]);
    Leaf(s, {505, 640}, -30, 150, kGreen[3]);
    // The four variants get 6, 7, 8 and 9 petals in 1, 2, 3 and 1 layers, with the radius growing
    // from 190 to 220. The head comes after the stem and hides its upper end at y = 470.
    FlowerHead(s, {510, 360}, 190 + v * 10, 6 + v % 6, 1 + v % 3, cols, r.Uniform(0, 40));
    Grass(s, r, 930, 6);
}

void Bouquet(SvgCanvas& s, Rng& r, int v) {
    s.Path("M330 640 L670 640 L620 940 L380 940 Z", r.Pick(kCool));
    s.Rect(310, 610, 380, 50, r.Pick(kPastel), 14);
    const P heads[] = {{350, 420}, {650, 420}, {500, 300}, {420, 560}, {590, 560}};
    // All stems go down before any flower. The stem to (350, 420) runs through the flower at (420,
    // 560), so drawing stem and head in pairs would leave lines across finished petals.
    for (int i = 0; i < 5; ++i) { s.Line({{500, 620}, heads[i]}, 6); }
    Leaf(s, {470, 610}, -140, 150, kGreen[0]);
    Leaf(s, {530, 610}, -40, 150, kGreen[4]);
    // The top flower, i == 2, has a radius of 120 and the others 95. Adding v to i moves the petal
    // counts 5 to 9 and the one or two layers to different heads in each variant.
    for (int i = 0; i < 5; ++i)
        FlowerHead(s, heads[i], 95 + (i == 2 ? 25 : 0), 5 + (v + i) % 5, 1 + (i + v) % 2,
                   {r.Pick(kWarm), r.Pick(kPastel)}, i * 17.0);
    for (int i = 0; i < 4; ++i) s.Circle({400 + i * 65.0, 800}, 22, r.Pick(kWarm));
}

void Garden(SvgCanvas& s, Rng& r, int v) {
    Sun(s, {150, 150}, 60);
    Cloud(s, {650, 130}, 220);
    Ground(s, r, 760, kGrass);
    s.Path(WaveBand(6, 994, 880, 994, 10, 0, 2, 1), "#52b788");
    const int n = 4 + v % 2;
    for (int i = 0; i < n; ++i) {
        // Four flowers stand at x = 140, 380, 620 and 860; five stand 180 apart. The random height
        // puts the heads between y = 350 and 470.
        const double x = 140 + 720.0 * i / (n - 1), h = r.Uniform(330, 450);
        // The stem starts at y = 800, 40 units below the ground's mean edge, so the wave in that
        // edge cannot leave it hanging in the air.
        s.Line({{x, 800}, {x, 800 - h}}, 7);
        Leaf(s, {x, 800 - h * 0.4}, i % 2 ? -30 : -150, 95, kGreen[size_t(i) % kGreen.size()]);
        FlowerHead(s, {x, 800 - h}, 85, 5 + (i + v) % 4, 1 + i % 2, {r.Pick(kWarm), r.Pick(kCool)},
                   r.Uniform(0, 60));
    }
    for (int i = 0; i < 3; ++i) {  // butterflies in the air
        const P c{250.0 + i * 260, 250.0 + (i % 2) * 60};
        // Each wing makes its own pick, so the two wings of a butterfly can differ in colour.
        s.Ellipse({c.x - 22, c.y}, 24, 16, -30, r.Pick(kPastel));
        s.Ellipse({c.x + 22, c.y}, 24, 16, 30, r.Pick(kPastel));
    }
}

void Sunflower(SvgCanvas& s, Rng& r, int v) {
    Cloud(s, {200, 140}, 200);
    Cloud(s, {800, 200}, 170);
    Ground(s, r, 880);
    s.Rect(488, 560, 26, 320, "#2d6a4f");
    Leaf(s, {500, 760}, -155, 190, kGreen[0]);
    Leaf(s, {500, 700}, -25, 190, kGreen[4]);
    const P c{500, 380};
    // 14, 16 or 18 petals. The count has to stay even, or the two alternating oranges would meet
    // their own colour where the circle closes.
    const int petals = 14 + v * 2;
    for (int i = 0; i < petals; ++i) {
        const double a = 360.0 * i / petals;
        s.Path(PetalPath(Polar(c, 110, a), a, 150, 58), i % 2 ? "#ffb703" : "#fb8500");
    }
    // The seed head in rings of cells.
    const int rings = 3;
    // The three rings cover radius 30 to 114, just past the petal roots at 110, so they must
    // follow the petals.
    for (int k = 0; k < rings; ++k) {
        const double r0 = 30 + k * 28, r1 = r0 + 28;
        // Cells grow with the ring, 8, 14 and 20, which keeps each between about 36 and 46 units
        // wide at its outer edge. The same count in all rings would make the inner cells too thin
        // or the outer ones too broad.
        const int cells = 8 + k * 6;
        for (int i = 0; i < cells; ++i)
            s.Path(SectorPath(c, r0, r1, 360.0 * i / cells, 360.0 * (i + 1) / cells),
                   k % 2 ? "#6d4c41" : "#8d6e63");
    }
    // Fills the hole of radius 30 that the innermost ring leaves.
    s.Circle(c, 30, "#5d4037");
}

// Mandalas -----------------------------------------------------------------------------------

void Mandala(SvgCanvas& s, Rng& r, int v) {
    const P c{500, 500};
    // The 13 variants mix several short cycles: 4 to 8 rings from v % 5, the main palette from v %
    // 3, the second one from v % 2 and the cell count from v % 4. The cycles differ in length, so
    // neighbouring variants change in more than one way.
    const int rings = 4 + v % 5;
    const std::vector<Col>& pal = v % 3 == 0 ? kWarm : v % 3 == 1 ? kCool : kPastel;
    const std::vector<Col>& alt = v % 2 ? kGreen : kAll;
    double rad = 470;
    const int base = 8 + 4 * (v % 4);
    // From the outside in, so inner rings sit on top.
    for (int k = 0; k < rings; ++k) {
        // The two outer rings have twice the cells, and from variant 9 on the outermost doubles
        // again. The most is 80 cells at v = 11, which at radius 470 are still about 37 units
        // wide. A larger base would bring them near the 25-unit limit.
        const int n = base * (k < 2 ? 2 : 1) * (v > 8 && k == 0 ? 2 : 1);
        // The rings share 430 units of radius: 4 rings are 107.5 deep, 8 are 53.75. The floor of
        // 38 takes hold from 12 rings on, more than the variants reach.
        const double r1 = rad, r0 = rad - std::max(38.0, 430.0 / rings);
        // Adding k changes the style from one ring to the next, so neighbouring rings never look
        // alike. Variant 0 runs through styles 0, 1, 2 and 3.
        const int style = (k + v) % 4;
        for (int i = 0; i < n; ++i) {
            const double a0 = 360.0 * i / n - 90, a1 = 360.0 * (i + 1) / n - 90;
            // Odd cells take pal and even cells alt, and i / 2 steps through each list. In ring 1,
            // cell 5 gets pal[(1 + 2) % 7] = pal[3]. The cell count is a multiple of 4, so the
            // alternation also holds where the ring closes.
            const Col& col = (i % 2 ? pal : alt)[size_t(k + i / 2) % (i % 2 ? pal.size() : alt.size())];
            if (style == 0) {
                s.Path(SectorPath(c, r0, r1, a0, a1), col);
            } else if (style == 1) {
                // The petal stands on the ring's inner edge along the middle of its cell. Its
                // width is 90% of the cell's outer arc, so with 16 cells at radius 362.5 it is
                // about 128, and never under 30.
                s.Path(PetalPath(Polar(c, r0, (a0 + a1) / 2), (a0 + a1) / 2, r1 - r0,
                                 std::max(30.0, r1 * Rad(a1 - a0) * 0.9)),
                       col);
            } else if (style == 2) {
                s.Path(SectorPath(c, r0, r1, a0, a1), col);
                // The dot's radius is the smaller of 0.3 of the ring's depth and 0.28 of the outer
                // arc, so it fits both shallow rings and narrow cells.
                s.Circle(Polar(c, (r0 + r1) / 2, (a0 + a1) / 2),
                         std::min((r1 - r0) * 0.3, r1 * Rad(a1 - a0) * 0.28), pal[size_t(k) % pal.size()]);
            } else {
                const double am = (a0 + a1) / 2;
                // A spike with its base on the inner edge and its tip at the middle of the outer
                // edge. The second triangle hangs from the outer edge beside it, over the first
                // half of the cell; the other half keeps the paper's colour.
                s.Polygon({Polar(c, r0, a0), Polar(c, r1, am), Polar(c, r0, a1)}, col);
                s.Polygon({Polar(c, r1, a0), Polar(c, r0 + (r1 - r0) * 0.45, a0 + (a1 - a0) * 0.25),
                           Polar(c, r1, am)},
                          alt[size_t(i) % alt.size()]);
            }
        }
        // The inner edge becomes the next ring's outer edge, so the rings meet without a gap.
        rad = r0;
    }
    // The rings end at 470 - 430 = 40, so the max gives this flower a radius of 60. It closes the
    // middle and overlaps the innermost ring, which is why it comes last.
    FlowerHead(s, c, std::max(rad, 60.0), 8 + v % 5, 2, {r.Pick(pal), r.Pick(alt)}, 0);
}

// Animals ------------------------------------------------------------------------------------

void Butterfly(SvgCanvas& s, Rng& r, int v) {
    const P c{500, 500};
    // Picked once, before the loop, so the left and right wings match. A pick inside the loop
    // would break the symmetry.
    Col w1 = r.Pick(kWarm), w2 = r.Pick(kCool), spot = r.Pick(kPastel);
    // The loop runs with side = -1 and then 1. Multiplying the x offsets by it mirrors one set of
    // numbers about the centre line, a pattern the other animals reuse.
    for (int side = -1; side <= 1; side += 2) {
        s.Smooth({{c.x, c.y - 40},
                  {c.x + side * 180, c.y - 330},
                  {c.x + side * 420, c.y - 280},
                  {c.x + side * 380, c.y - 60},
                  {c.x + side * 60, c.y + 10}},
                 w1);
        s.Smooth({{c.x, c.y + 20},
                  {c.x + side * 330, c.y + 60},
                  {c.x + side * 340, c.y + 300},
                  {c.x + side * 150, c.y + 330},
                  {c.x + side * 30, c.y + 150}},
                 w2);
        // Three to five spots, 70 units apart, shrink by 3 from a radius of 34. The fifth still
        // has 22, so it stays 44 units across.
        for (int i = 0; i < 3 + v % 3; ++i)
            s.Circle({c.x + side * (150 + i * 70.0), c.y - 190 + (i % 2) * 60.0}, 34 - i * 3,
                     i % 2 ? spot : w2);
        s.Ellipse({c.x + side * 190, c.y + 190}, 60, 40, side * 30.0, spot);
        s.Line({{c.x, c.y - 180}, {c.x + side * 90, c.y - 330}}, 5);
        s.Circle({c.x + side * 90, c.y - 330}, 16, kDark);
    }
    // Body and head come after both wings and cover the wing roots and the lower ends of the
    // feelers.
    s.Ellipse({c.x, c.y + 40}, 34, 220, 0, "#6d4c41");
    s.Circle({c.x, c.y - 190}, 44, "#8d6e63");
    Grass(s, r, 980, 7);
}

void Owl(SvgCanvas& s, Rng& r, int v) {
    s.Rect(6, 800, 988, 60, "#8d6e63", 20);  // branch
    s.Ellipse({500, 520}, 250, 300, 0, r.Pick(kEarth));
    s.Ellipse({500, 600}, 160, 190, 0, r.Pick(kPastel));
    // The feather rows hold 3, 4 and 3. The middle row shifts left by 27, about half the 55-unit
    // spacing, so its feathers fall between those above.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3 + row % 2; ++i)
            s.Path(PetalPath({420.0 + i * 55 - (row % 2) * 27, 520.0 + row * 70}, 90, 55, 50), r.Pick(kWarm));
    for (int side = -1; side <= 1; side += 2) {
        // The ear tufts and wings pick separately from the body, so they can come out in other
        // browns.
        s.Path(PetalPath({500.0 + side * 150, 260}, -90 + side * 25, 120, 70), r.Pick(kEarth));
        // White, iris and pupil are stacked from large to small; in another order the larger
        // circle would hide the smaller ones.
        s.Circle({500.0 + side * 100, 360}, 85, kWhiteish);
        s.Circle({500.0 + side * 100, 360}, 48, v % 2 ? "#f4d35e" : "#ee964b");
        s.Circle({500.0 + side * 100, 360}, 22, "#000");
        s.Ellipse({500.0 + side * 245, 560}, 60, 170, side * -15.0, r.Pick(kEarth));
        for (int t = -1; t <= 1; ++t) s.Ellipse({500.0 + side * 90 + t * 30, 815}, 16, 30, 0, "#f7b267");
    }
    s.Polygon({{470, 420}, {530, 420}, {500, 480}}, "#f7b267");
    Cloud(s, {160, 120}, 180);
    Sun(s, {860, 130}, 50);
}

void Cat(SvgCanvas& s, Rng& r, int v) {
    // One colour for body, tail, ears, head and paws, so the separate shapes read as one animal.
    const Col fur = v % 2 ? "#f7b267" : "#adb5bd";
    s.Ellipse({500, 740}, 230, 200, 0, fur);                                               // body
    s.Path("M690 800 C860 800 900 640 820 560 L850 540 C950 650 880 860 700 850 Z", fur);  // tail
    // Both ears, pink insides included, come before the head, whose ellipse covers their lower
    // edges.
    s.Polygon({{300, 330}, {340, 130}, {450, 260}}, fur);
    s.Polygon({{700, 330}, {660, 130}, {550, 260}}, fur);
    s.Polygon({{330, 290}, {350, 190}, {410, 260}}, "#ffafcc");
    s.Polygon({{670, 290}, {650, 190}, {590, 260}}, "#ffafcc");
    s.Ellipse({500, 400}, 230, 190, 0, fur);
    s.Ellipse({500, 680}, 110, 130, 0, kWhiteish);  // chest
    for (int side = -1; side <= 1; side += 2) {
        s.Ellipse({500.0 + side * 85, 370}, 42, 52, 0, v % 3 ? "#38b000" : "#48bfe3");
        s.Ellipse({500.0 + side * 85, 375}, 14, 36, 0, "#000");
        s.Line({{500.0 + side * 60, 455}, {500.0 + side * 250, 430}}, 4);
        s.Line({{500.0 + side * 60, 470}, {500.0 + side * 250, 490}}, 4);
        s.Ellipse({500.0 + side * 110, 910}, 70, 40, 0, fur);
    }
    s.Polygon({{475, 440}, {525, 440}, {500, 470}}, "#ff8fab");
    for (int i = 0; i < 5; ++i) s.Circle({150.0 + i * 180, 90}, 30, r.Pick(kPastel));  // a garland
    s.Circle({150, 880}, 80, r.Pick(kCool));                                           // a ball of yarn
    s.Line({{90, 840}, {210, 900}}, 5);
    for (int i = 0; i < 6; ++i)
        s.Rect(820, 640 + i * 55.0, 150, 55, kWarm[size_t(i) % kWarm.size()]);  // a stack of books
}

// The random source is unnamed because nothing here uses it. The parameter stays so that the
// function fits Motif::draw, and the two variants differ through v alone.
void Ladybug(SvgCanvas& s, Rng&, int v) {
    // Five leaves fan out from one point at -160, -125, -90, -55 and -20 degrees, in lengths of
    // 380 and 440 by turns.
    for (int i = 0; i < 5; ++i)
        Leaf(s, {500, 960}, -160 + i * 35.0, 380 + (i % 2) * 60, kGreen[size_t(i) % kGreen.size()]);
    const P c{500, 500};
    s.Circle({500, 250}, 110, kDark);
    for (int side = -1; side <= 1; side += 2) {
        s.Circle({500.0 + side * 45, 220}, 28, kWhiteish);
        s.Line({{500.0 + side * 40, 160}, {500.0 + side * 120, 70}}, 6);
        s.Circle({500.0 + side * 120, 70}, 18, kDark);
        // Each wing case is a half disc, 90 to 270 degrees on the left and -90 to 90 on the right.
        // They meet on x = 500, where the line after the loop marks the seam.
        s.Path(SectorPath(c, 0, 270, side < 0 ? 90 : -90, side < 0 ? 270 : 90),
               v % 2 ? "#f25c54" : "#ee964b");
        for (int i = 0; i < 3 + v % 2; ++i)
            s.Circle({500.0 + side * (80 + (i % 2) * 90), 380.0 + i * 75}, 34, "#343a40");
    }
    s.Line({{500, 230}, {500, 770}}, 6);
    FlowerHead(s, {130, 140}, 90, 6, 1, {"#ffc8dd", "#fdffb6"}, 0);
    FlowerHead(s, {870, 150}, 90, 5 + v, 1, {"#bde0fe", "#cdb4db"}, 10);
}

void Snail(SvgCanvas& s, Rng& r, int v) {
    Ground(s, r, 820);
    s.Path("M150 800 C150 700 260 680 330 700 L760 720 C820 730 840 800 800 810 Z", "#f7b267");  // body
    s.Line({{210, 700}, {170, 560}}, 6);
    s.Line({{250, 700}, {260, 560}}, 6);
    s.Circle({170, 555}, 18, kDark);
    s.Circle({260, 555}, 18, kDark);
    const P c{560, 520};
    const int turns = 3 + v % 2;
    // Each turn's inner edge is 0.62 of its outer one and becomes the next turn's outer radius:
    // 230, 142.6, 88.4. After three turns 54.8 is left, the size of the closing disc.
    double rad = 230;
    for (int k = 0; k < turns; ++k) {
        const int segs = 6;
        // Each turn moves its centre 12 right and 8 down, so the rings sit off centre and suggest
        // a spiral. Later turns lie on top of earlier ones.
        for (int i = 0; i < segs; ++i)
            s.Path(SectorPath({c.x + k * 12.0, c.y + k * 8.0}, rad * 0.62, rad, i * 60.0, (i + 1) * 60.0),
                   (k % 2 ? kWarm : kCool)[size_t(i + k) % 6]);
        rad *= 0.62;
    }
    s.Circle({c.x + turns * 12.0, c.y + turns * 8.0}, rad, r.Pick(kPastel));
    Sun(s, {850, 150}, 55);
    Cloud(s, {250, 160}, 200);
}

void Bird(SvgCanvas& s, Rng& r, int v) {
    s.Path("M6 760 C300 720 600 800 994 740 L994 790 C600 850 300 770 6 810 Z", "#8d6e63");  // branch
    for (int i = 0; i < 4; ++i)
        Leaf(s, {150.0 + i * 230, 770}, -60 - (i % 2) * 60.0, 130, kGreen[size_t(i) % kGreen.size()]);
    // Shared by the body and the head. The tail is drawn before the body, which covers its root.
    const Col body = r.Pick(kCool);
    s.Path("M650 560 L900 420 L880 520 L940 500 L700 640 Z", r.Pick(kCool));  // tail
    s.Ellipse({500, 560}, 220, 170, -10, body);
    s.Ellipse({520, 620}, 120, 90, -10, r.Pick(kPastel));                                   // breast
    s.Path("M450 540 C520 470 660 480 700 560 C620 600 520 610 450 540 Z", r.Pick(kCool));  // wing
    s.Circle({330, 400}, 120, body);
    s.Circle({300, 370}, 30, kWhiteish);
    s.Circle({295, 372}, 14, "#000");
    s.Polygon({{215, 395}, {140, 420}, {220, 440}}, "#f7b267");
    // The legs run from y = 720 to 780, bridging the body's underside and the branch, so they need
    // to follow both.
    for (int t = 0; t < 2; ++t) s.Rect(470.0 + t * 70, 720, 18, 60, "#f7b267");
    Sun(s, {150, 150}, 60);
    for (int i = 0; i < 2 + v % 3; ++i) Cloud(s, {480.0 + i * 200, 130.0 + (i % 2) * 60}, 160);
}

void Turtle(SvgCanvas& s, Rng& r, int v) {
    Ground(s, r, 800, "#d7a86e");
    const Col skin = "#95d5b2";
    s.Ellipse({220, 520}, 100, 80, 0, skin);
    s.Circle({190, 500}, 16, "#000");
    for (int side = 0; side < 2; ++side) { s.Ellipse({330.0 + side * 340, 700}, 60, 90, 0, skin); }
    s.Polygon({{820, 620}, {900, 660}, {820, 680}}, skin);
    // The dark dome of radius 330 goes first. The plates on it stop at 300, which leaves a 30-unit
    // rim showing.
    s.Path(SectorPath({500, 650}, 0, 330, 180, 360), "#2d6a4f");
    // Shell plates: a band of hexagon-ish cells.
    const int n = 5 + v % 3;
    // The one variant has v = 0 and so five plates of 180 / 5 = 36 degrees, between radius 150 and
    // 300. Three more of 60 degrees fill the inside.
    for (int i = 0; i < n; ++i)
        s.Path(SectorPath({500, 650}, 150, 300, 180 + 180.0 * i / n, 180 + 180.0 * (i + 1) / n),
               kGreen[size_t(i) % kGreen.size()]);
    for (int i = 0; i < 3; ++i)
        s.Path(SectorPath({500, 650}, 0, 150, 180 + 60.0 * i, 240 + 60.0 * i),
               kEarth[size_t(i) % kEarth.size()]);
    s.Rect(170, 640, 660, 30, "#d7a86e", 10);
    Sun(s, {850, 150}, 60);
    Cloud(s, {300, 180}, 240);
}

// Houses -------------------------------------------------------------------------------------

void House(SvgCanvas& s, Rng& r, int v) {
    Sun(s, {140, 140}, 60);
    Cloud(s, {760, 140}, 230);
    Ground(s, r, 820);
    const double x = 250, w = 500, y = 450, h = 380;
    // Drawn before the roof, whose slope then hides the chimney's lower end.
    s.Rect(x + w * 0.68, 200, 60, 160, "#c68b59");  // chimney
    s.Polygon({{x - 40, y}, {x + w / 2, 220}, {x + w + 40, y}},
              r.Pick(std::vector<Col>{"#d94f70", "#f25c54", "#7b2cbf", "#3a86ff"}));
    s.Rect(x, y, w, h, r.Pick(kPastel));
    const bool doorLeft = v % 2;
    // Odd variants put the door at x = 310 on the left, even ones at 580 on the right. The windows
    // use the other side: two from x = 470 with a left door, one at 310 with a right door. Moving
    // the door means moving them too.
    const double dx = doorLeft ? x + 60 : x + w - 170;
    s.Rect(dx, y + 160, 110, 220, r.Pick(kEarth), 12);
    s.Circle({dx + 90, y + 280}, 10, kSun);
    const int windows = 1 + v % 2;
    for (int i = 0; i < windows; ++i) {
        const double wx = (doorLeft ? x + 220 : x + 60) + i * 130;
        // Four panes of 52 units in a 2 x 2 block: q % 2 gives the column and q / 2 the row.
        for (int q = 0; q < 4; ++q) s.Rect(wx + (q % 2) * 52, y + 60 + (q / 2) * 52, 52, 52, kSky);
        s.Rect(wx - 10, y + 170, 124, 22, r.Pick(kWarm));
    }
    s.Circle({x + w / 2, 360}, 40, kSky);  // attic window
    Tree(s, {120, 860}, 360, kGreen[size_t(v) % kGreen.size()]);
    for (int i = 0; i < 6; ++i) s.Rect(780 + i * 35.0, 720, 26, 120, kWhiteish);  // fence
    Grass(s, r, 960, 5);
}

void Castle(SvgCanvas& s, Rng& r, int v) {
    Cloud(s, {200, 130}, 220);
    Cloud(s, {780, 180}, 200);
    Ground(s, r, 850);
    // v is not used in this motif, so the three castles differ through the random source alone.
    const Col stone = r.Pick(std::vector<Col>{"#adb5bd", "#d7a86e", "#cdb4db"});
    // The towers cover x = 160 to 300 and 700 to 840, and the wall fills exactly the space between
    // them.
    for (int t = 0; t < 2; ++t) {
        const double tx = t ? 700 : 160;
        s.Polygon({{tx - 20, 330}, {tx + 70, 140}, {tx + 160, 330}}, r.Pick(kWarm));
        s.Rect(tx, 330, 140, 520, stone);
        s.Rect(tx + 45, 420, 50, 80, kSky, 25);
    }
    s.Rect(300, 430, 400, 420, stone);
    // Five blocks of 60 units, 85 apart, begin at 300 and end at 640 + 60 = 700, flush with the
    // wall. Another count needs another step.
    for (int i = 0; i < 5; ++i) s.Rect(300 + i * 85.0, 380, 60, 50, stone);  // battlements
    s.Path("M430 850 L430 700 A70 70 0 0 1 570 700 L570 850 Z", r.Pick(kEarth));
    for (int i = 0; i < 2; ++i) s.Rect(340 + i * 250.0, 500, 70, 90, kSky, 35);
    s.Polygon({{500, 220}, {500, 120}, {600, 150}}, r.Pick(kCool));  // flag
    s.Line({{500, 430}, {500, 120}}, 6);
    Grass(s, r, 960, 6);
    (void)v;
}

void Lighthouse(SvgCanvas& s, Rng& r, int v) {
    s.Path(WaveBand(6, 994, 760, 994, 14, 0, 4, 0.5), "#48bfe3");
    s.Path(WaveBand(6, 994, 860, 994, 12, 0, 5, 1.5), "#4361ee");
    s.Path("M560 780 C600 700 900 690 994 720 L994 800 L560 800 Z", "#b08968");  // rocks
    const int bands = 5 + v % 2;
    for (int i = 0; i < bands; ++i) {
        // The lower edge of one band is the upper edge of the next. The half width depends on y
        // alone, from 90 at the top to 90 + 420 * 0.16 = 157 at the bottom, so the tower's sides
        // stay straight for five bands or six.
        const double y0 = 300 + i * 420.0 / bands, y1 = y0 + 420.0 / bands;
        const double w0 = 90 + (y0 - 300) * 0.16, w1 = 90 + (y1 - 300) * 0.16;
        s.Polygon({{760 - w0, y0}, {760 + w0, y0}, {760 + w1, y1}, {760 - w1, y1}},
                  i % 2 ? kWhiteish : "#f25c54");
    }
    s.Rect(680, 200, 160, 100, "#ffd60a");
    s.Polygon({{660, 200}, {760, 110}, {860, 200}}, "#d94f70");
    for (int i = 0; i < 2; ++i)
        s.Polygon({{680, 230.0 + i * 40}, {420, 160.0 + i * 120}, {420, 200.0 + i * 120}}, "#fdffb6");
    s.Path("M100 640 L330 640 L290 700 L140 700 Z", r.Pick(kEarth));  // boat
    s.Polygon({{215, 630}, {215, 430}, {330, 620}}, kWhiteish);
    Cloud(s, {200, 150}, 200);
    Sun(s, {130, 340}, 50 + v * 5.0);
    Cloud(s, {420, 330}, 150);
}

void Village(SvgCanvas& s, Rng& r, int v) {
    Sun(s, {860, 120}, 55);
    Cloud(s, {250, 110}, 200);
    Ground(s, r, 800);
    for (int i = 0; i < 3; ++i) {
        // Houses start at x = 60, 370 and 680 and are 260 wide. The roofs reach 20 further on both
        // sides, so 10 units stay free between neighbouring eaves.
        const double x = 60 + i * 310.0, w = 260, top = 420 + (i % 2) * 60.0;
        s.Polygon({{x - 20, top}, {x + w / 2, top - 150}, {x + w + 20, top}},
                  kWarm[size_t(i + v) % kWarm.size()]);
        s.Rect(x, top, w, 800 - top, kPastel[size_t(i * 2 + v) % kPastel.size()]);
        s.Rect(x + 95, 800 - 150, 70, 150, kEarth[size_t(i) % kEarth.size()], 8);
        for (int q = 0; q < 2; ++q) s.Rect(x + 25 + q * 150, top + 50, 60, 60, kSky);
    }
    s.Path("M420 994 C460 900 540 860 560 800 L640 800 C620 870 560 920 560 994 Z", "#d7a86e");  // path
    Grass(s, r, 960, 6);
}

// Vehicles -----------------------------------------------------------------------------------

void Wheel(SvgCanvas& s, P c, double r) {
    s.Circle(c, r, kDark);
    s.Circle(c, r * 0.5, "#adb5bd");
}

void Car(SvgCanvas& s, Rng& r, int v) {
    Sun(s, {850, 140}, 55);
    Cloud(s, {230, 150}, 220);
    s.Rect(6, 760, 988, 234, "#6c757d");
    for (int i = 0; i < 5; ++i) s.Rect(60 + i * 200.0, 870, 110, 22, "#f4d35e");
    // The one random pick in this motif, so the body colour is all that can set the two variants
    // apart.
    const Col body = r.Pick(kWarm);
    s.Path(
        "M120 700 L120 560 C120 530 150 520 190 515 L300 500 L380 380 C400 355 430 350 460 350 L650 350 C690 "
        "350 710 365 730 390 L810 500 L870 515 C900 525 900 560 900 580 L900 700 Z",
        body);
    s.Path("M400 500 L460 390 L560 390 L560 500 Z", kSky);
    s.Path("M590 500 L590 390 L680 390 C700 390 710 400 720 415 L770 500 Z", kSky);
    s.Rect(470, 560, 60, 16, kDark, 8);
    s.Ellipse({875, 560}, 22, 18, 0, kSun);
    s.Rect(100, 640, 80, 30, "#adb5bd", 10);
    // The wheels come after the body, so they cover its lower edge at y = 700.
    Wheel(s, {280, 710}, 80);
    Wheel(s, {740, 710}, 80);
    (void)v;
}

void Bus(SvgCanvas& s, Rng& r, int v) {
    Cloud(s, {200, 140}, 200);
    Cloud(s, {700, 120}, 240);
    s.Rect(6, 780, 988, 214, "#6c757d");
    Sun(s, {880, 130}, 55);
    // The trunks end at y = 420, below the bus roof at 360, so the bus has to be drawn later to
    // hide them. These green indexes are not wrapped: v + 2 must stay below 6, which allows four
    // variants at most.
    Tree(s, {150, 420}, 260, kGreen[size_t(v)]);
    Tree(s, {560, 420}, 230, kGreen[size_t(v + 2)]);
    s.Rect(80, 360, 840, 380, v % 2 ? "#ffb703" : "#f25c54", 40);
    for (int i = 0; i < 5; ++i) s.Rect(120 + i * 150.0, 400, 120, 130, kSky, 12);
    s.Rect(820, 400, 70, 250, kSky, 12);  // door
    s.Rect(80, 580, 740, 40, r.Pick(kCool));
    s.Circle({890, 690}, 22, kWhiteish);
    Wheel(s, {250, 750}, 75);
    Wheel(s, {720, 750}, 75);
}

void Train(SvgCanvas& s, Rng& r, int v) {
    Cloud(s, {180, 110}, 180);
    // The puffs drift left and upward while growing from a radius of 36 to 52.
    for (int i = 0; i < 3; ++i) s.Circle({300.0 - i * 60, 230.0 - i * 40}, 36 + i * 8, kWhiteish);  // smoke
    s.Rect(6, 800, 988, 40, "#8d6e63");
    for (int i = 0; i < 8; ++i) s.Rect(30 + i * 125.0, 840, 70, 30, "#6d4c41");
    // Engine.
    s.Rect(260, 300, 80, 120, kDark);
    s.Rect(180, 420, 360, 300, r.Pick(kWarm), 14);
    s.Rect(380, 300, 180, 420, r.Pick(kCool), 14);
    s.Rect(420, 340, 100, 100, kSky, 10);
    s.Polygon({{180, 720}, {110, 760}, {180, 760}}, "#adb5bd");
    Wheel(s, {260, 760}, 55);
    Wheel(s, {460, 760}, 55);
    // Wagons.
    const int wagons = 1 + v % 2;
    // Wagons are 180 long and start 200 apart, so the second ends at x = 980. There is no room for
    // a third.
    for (int w = 0; w < wagons; ++w) {
        const double x = 600 + w * 200.0;
        s.Rect(x, 480, 180, 240, kAll[size_t(w + v) % kAll.size()], 12);
        s.Rect(x + 30, 520, 120, 80, kSky, 8);
        Wheel(s, {x + 50, 760}, 40);
        Wheel(s, {x + 130, 760}, 40);
    }
}

void Sailboat(SvgCanvas& s, Rng& r, int v) {
    Sun(s, {150, 150}, 65);
    Cloud(s, {780, 130}, 220);
    s.Path(WaveBand(6, 994, 720, 994, 16, 0, 4, 0), "#48bfe3");
    s.Path(WaveBand(6, 994, 840, 994, 14, 0, 5, 2), "#3a86ff");
    s.Path("M220 700 L780 700 L700 820 L300 820 Z", r.Pick(kEarth));
    s.Rect(490, 200, 20, 500, "#6d4c41");
    const int stripes = 3 + v % 3;
    for (int i = 0; i < stripes; ++i) {
        const double y0 = 220 + i * 440.0 / stripes, y1 = y0 + 440.0 / stripes;
        // The sail's slanted edge moves 0.55 units right for each unit down, from x = 510 to 752.
        // The extra 10 gives the top stripe a short upper edge instead of a point.
        const double x0 = 510 + (y0 - 220) * 0.55, x1 = 510 + (y1 - 220) * 0.55;
        // The random pick happens just for the coloured stripes, because the conditional evaluates
        // one side.
        s.Polygon({{510, y0}, {x0 + 10, y0}, {x1 + 10, y1}, {510, y1}}, i % 2 ? kWhiteish : r.Pick(kWarm));
    }
    s.Polygon({{480, 260}, {480, 660}, {260, 660}}, r.Pick(kPastel));
    s.Polygon({{510, 200}, {620, 230}, {510, 260}}, "#f25c54");
    for (int i = 0; i < 3; ++i) s.Circle({360.0 + i * 140, 760}, 22, kWhiteish);
}

void Rocket(SvgCanvas& s, Rng& r, int v) {
    // The stars fall anywhere on the paper, so they go first and the planet and rocket cover the
    // ones in their way.
    for (int i = 0; i < 12; ++i)
        s.Path(StarPath({r.Uniform(60, 940), r.Uniform(60, 940)}, 5, 30, 13), i % 2 ? kSun : "#fdffb6");
    s.Circle({170, 200}, 90, "#cdb4db");
    s.Circle({140, 180}, 22, "#9d4edd");
    s.Path("M500 90 C620 200 640 380 620 640 L380 640 C360 380 380 200 500 90 Z", kWhiteish);
    s.Path("M500 90 C560 140 590 190 605 240 L395 240 C410 190 440 140 500 90 Z", "#f25c54");
    s.Circle({500, 360}, 70, r.Pick(kCool));
    s.Circle({500, 360}, 44, kSky);
    for (int side = -1; side <= 1; side += 2)
        s.Polygon({{500.0 + side * 120, 500}, {500.0 + side * 230, 720}, {500.0 + side * 120, 660}},
                  r.Pick(kWarm));
    s.Rect(430, 640, 140, 50, "#adb5bd");
    // The large flame comes before the small one, which would otherwise be hidden.
    s.Path(PetalPath({500, 690}, 90, 240, 150), "#fb8500");
    s.Path(PetalPath({500, 690}, 90, 150, 80), "#ffd60a");
    (void)v;
}

void Balloon(SvgCanvas& s, Rng& r, int v) {
    Cloud(s, {180, 200}, 200);
    Cloud(s, {820, 700}, 220);
    Ground(s, r, 900);
    const P c{500, 380};
    const int gores = 8 + 2 * (v % 3);
    for (int i = 0; i < gores; ++i) {
        // t runs from -1 at the left edge to 1 at the right. One gore's t1 is the next one's t0,
        // so neighbours share an edge exactly.
        const double t0 = -1 + 2.0 * i / gores, t1 = -1 + 2.0 * (i + 1) / gores;
        // Gives the x of an edge at height y: an ellipse 300 wide and 330 high from the centre,
        // narrowed below the middle by up to a third. The full half width is about 73 at the top,
        // y = 60, and 135 at the mouth, y = 620. The max keeps the root from going negative.
        auto x = [&](double t, double y) {
            return c.x + t * 300 * std::sqrt(std::max(0.0, 1 - std::pow((y - c.y) / 330, 2))) *
                             (y > c.y ? 1 - (y - c.y) / 700 : 1);
        };
        std::vector<P> pts;
        for (int k = 0; k <= 12; ++k) {
            const double y = c.y - 320 + 560.0 * k / 12;
            pts.push_back({x(t0, y), y});
        }
        // Walks back up the other edge, so the 26 points run round the gore in order. Going down
        // again would make the outline cross itself.
        for (int k = 12; k >= 0; --k) {
            const double y = c.y - 320 + 560.0 * k / 12;
            pts.push_back({x(t1, y), y});
        }
        s.Polygon(pts, kAll[size_t(i + v) % kAll.size()]);
    }
    s.Line({{420, 640}, {440, 760}}, 5);
    s.Line({{580, 640}, {560, 760}}, 5);
    s.Rect(420, 760, 160, 110, "#c68b59", 14);
    Sun(s, {860, 140}, 55);
    s.Ellipse({850, 420}, 70, 85, 0, r.Pick(kWarm));
    s.Line({{850, 505}, {850, 560}}, 4);
    s.Rect(830, 560, 40, 36, "#c68b59", 6);
}

void Truck(SvgCanvas& s, Rng& r, int v) {
    Sun(s, {140, 140}, 55);
    s.Rect(6, 780, 988, 214, "#6c757d");
    s.Rect(100, 380, 520, 330, r.Pick(kCool), 16);
    // Each crate picks its own colour. They fit inside the box, from x = 140 to 570.
    for (int i = 0; i < 3; ++i) s.Rect(140 + i * 150.0, 420, 130, 110, r.Pick(kWarm), 10);  // crates
    s.Path("M640 710 L640 450 L800 450 L900 580 L900 710 Z", r.Pick(kWarm));
    s.Path("M670 480 L780 480 L850 570 L670 570 Z", kSky);
    Wheel(s, {240, 740}, 70);
    Wheel(s, {460, 740}, 70);
    Wheel(s, {780, 740}, 70);
    Cloud(s, {650, 150}, 220);
    (void)v;
}

// Food ---------------------------------------------------------------------------------------

void Cupcake(SvgCanvas& s, Rng& r, int v) {
    // Seven rays fan from -156 to -24 degrees and come first, so the cake stands in front of them.
    for (int i = 0; i < 7; ++i)
        s.Path(PetalPath({500, 500}, -90 + (i - 3) * 22.0, 430, 60),
               kPastel[size_t(i) % kPastel.size()]);  // rays
    const int ribs = 6 + v % 3;
    for (int i = 0; i < ribs; ++i) {
        // The paper cup tapers by moving each lower corner a quarter of its distance towards x =
        // 500: 300 becomes 350 and 700 becomes 650. Neighbouring ribs share their corners, so six
        // ribs or seven close without gaps.
        const double x0 = 300 + 400.0 * i / ribs, x1 = 300 + 400.0 * (i + 1) / ribs;
        s.Polygon({{x0, 600}, {x1, 600}, {x1 - (x1 - 500) * 0.25, 900}, {x0 - (x0 - 500) * 0.25, 900}},
                  i % 2 ? "#f7b267" : "#ee964b");
    }
    // The frosting is built from the bottom up, each layer narrower and overlapping the one below,
    // and the cherry follows on top.
    s.Path(CloudPath({500, 560}, 460, 140, 9), r.Pick(kPastel));
    s.Path(CloudPath({500, 450}, 360, 150, 8), r.Pick(kWarm));
    s.Path(CloudPath({500, 350}, 240, 130, 7), r.Pick(kPastel));
    s.Circle({500, 250}, 50, "#d94f70");
    for (int i = 0; i < 6; ++i)
        s.Rect(360 + i * 50.0, 430 + (i % 2) * 50.0, 34, 14, kAll[size_t(i) % kAll.size()], 7);
}

void IceCream(SvgCanvas& s, Rng& r, int v) {
    s.Polygon({{340, 480}, {660, 480}, {500, 940}}, "#d7a86e");
    for (int i = 0; i < 3; ++i) s.Line({{380.0 + i * 60, 480}, {520.0 + i * 40, 800}}, 4);
    const int scoops = 2 + v % 2;
    // Scoops are 200 high but rise by 150, so each overlaps the one below by 50. They also narrow
    // by 40 at a time: 340, 300, then 260.
    for (int i = 0; i < scoops; ++i)
        s.Path(CloudPath({500, 440.0 - i * 150}, 340 - i * 40.0, 200, 8),
               kPastel[size_t(i + v) % kPastel.size()]);
    s.Circle({500, 440.0 - scoops * 150 + 30}, 45, "#d94f70");
    for (int i = 0; i < 8; ++i)
        s.Ellipse({380.0 + i * 34, 420.0 + (i % 2) * 40}, 18, 8, i * 40.0, kAll[size_t(i + 2) % kAll.size()]);
    for (int i = 0; i < 8; ++i)
        s.Path(HeartPath({r.Uniform(80, 240) + (i % 2) * 680, 120.0 + i * 100}, 50),
               kWarm[size_t(i) % kWarm.size()]);
}

void Pizza(SvgCanvas& s, Rng& r, int v) {
    const P c{500, 500};
    // Six or eight slices. The slice count is the whole difference between the two variants, as
    // the random source is not used.
    const int slices = 6 + 2 * (v % 2);
    s.Circle(c, 440, "#d7a86e");
    for (int i = 0; i < slices; ++i)
        s.Path(SectorPath(c, 0, 390, 360.0 * i / slices, 360.0 * (i + 1) / slices), "#f4d35e");
    for (int i = 0; i < slices; ++i) {
        // The half step aims at the middle of a slice. The second topping is 8 degrees off and the
        // leaf 14, inside the 22.5 degrees to the cut when there are eight slices.
        const double a = 360.0 * (i + 0.5) / slices;
        s.Circle(Polar(c, 250, a), 44, "#d94f70");
        s.Circle(Polar(c, 130, a + 8), 30, "#d94f70");
        s.Ellipse(Polar(c, 320, a + 14), 30, 16, a, "#38b000");
    }
    (void)r;
}

void Donut(SvgCanvas& s, Rng& r, int v) {
    const P c{500, 500};
    std::string ring =
        "M" + std::to_string(int(c.x + 400)) + " 500 A400 400 0 1 1 " + std::to_string(int(c.x - 400)) +
        " 500 A400 400 0 1 1 900 500 Z M620 500 A120 120 0 1 0 380 500 A120 120 0 1 0 620 500 Z";
    s.Path(ring, "#d7a86e", "dough", true);
    std::string icing;
    std::vector<P> pts;
    // Eighteen points, 20 degrees apart, alternate between radius 340 and 365 for a wavy edge. The
    // even count keeps the waves regular where the curve closes.
    for (int i = 0; i < 18; ++i) pts.push_back(Polar(c, 340 + (i % 2) * 25.0, i * 20.0));
    s.Smooth(pts, r.Pick(kPastel));
    // The icing was drawn as one filled shape, so the dough round the hole and then the hole
    // itself are painted over it again. The hole is a white disc that matches the paper.
    s.Circle(c, 170, "#d7a86e");
    s.Circle(c, 120, "#fff");
    for (int i = 0; i < 20 + v * 2; ++i) {
        // Sprinkles cycle through radius 230, 265 and 300, inside the icing, which lies between
        // 170 and about 340.
        const double a = i * 360.0 / (20 + v * 2), rr = 230 + (i % 3) * 35;
        s.Ellipse(Polar(c, rr, a), 26, 11, a + 60, kAll[size_t(i) % kAll.size()]);
    }
}

void Cake(SvgCanvas& s, Rng& r, int v) {
    Bunting(s, 80, 9);
    s.Ellipse({500, 900}, 420, 60, 0, kWhiteish);  // plate
    const int tiers = 2 + v % 2;
    // w is the current tier's width and y its base line. The loop leaves y at the top of the last
    // tier, and the candles depend on that.
    double w = 640, y = 860;
    for (int t = 0; t < tiers; ++t) {
        const double h = 200;
        s.Rect(500 - w / 2, y - h, w, h, kPastel[size_t(t + v) % kPastel.size()], 20);
        s.Path(WaveBand(500 - w / 2, 500 + w / 2, y - h, y - h + 60, 0, 14, 5, 0),
               kWarm[size_t(t) % kWarm.size()]);
        for (int i = 0; i < 4; ++i)
            s.Circle({500 - w / 2 + w * (i + 0.5) / 4, y - 60}, 24, kCool[size_t(i + t) % kCool.size()]);
        // Moves up to the next tier and narrows it: widths 640, 461 and 332 on bases 860, 660 and
        // 460.
        y -= h;
        w *= 0.72;
    }
    for (int i = 0; i < 3; ++i) {
        s.Rect(430 + i * 60.0, y - 120, 24, 120, kAll[size_t(i + 3) % kAll.size()]);
        // Each flame starts at the middle of its candle's top: the candles begin at x = 430 and
        // are 24 wide, so the first flame is at 442.
        s.Path(PetalPath({442 + i * 60.0, y - 120}, -90, 60, 30), "#ffb703");
    }
    (void)r;
}

void FruitBowl(SvgCanvas& s, Rng& r, int v) {
    Bunting(s, 80, 9);
    // The fruit comes before the bowl, whose front then hides the lower parts and makes the fruit
    // look held inside.
    s.Circle({330, 480}, 120, "#f25c54");            // apple
    s.Circle({650, 470}, 120, "#ee964b");            // orange
    s.Ellipse({500, 400}, 200, 70, -20, "#f4d35e");  // banana
    for (int i = 0; i < 6; ++i)
        s.Circle({440.0 + (i % 3) * 60, 520.0 + (i / 3) * 55}, 34, "#9d4edd");  // grapes
    s.Path(PetalPath({330, 365}, -60, 80, 40), "#38b000");
    s.Path("M140 560 L860 560 C840 760 700 860 500 860 C300 860 160 760 140 560 Z", r.Pick(kCool));
    s.Rect(400, 860, 200, 50, r.Pick(kCool), 12);
    for (int i = 0; i < 5; ++i)
        s.Path(HeartPath({180.0 + i * 160, 700}, 50), kPastel[size_t(i + v) % kPastel.size()]);
}

void Watermelon(SvgCanvas& s, Rng& r, int v) {
    const int n = 3 + v % 2;
    for (int i = 0; i < n; ++i) {
        // The spacing divides by n - 1, which is safe from zero because n is at least 3. The
        // single variant puts slices at x = 200, 500 and 800, the middle one 280 lower.
        const double cx = 200 + 600.0 * i / (n - 1), cy = 420 + (i % 2) * 280;
        // Angles 0 to 180 give the lower half disc. Rind, white and flesh share a centre and
        // shrink from 200 to 165 to 140, so they must be drawn in that order.
        s.Path(SectorPath({cx, cy}, 0, 200, 0, 180), "#38b000");
        s.Path(SectorPath({cx, cy}, 0, 165, 0, 180), "#f1faee");
        s.Path(SectorPath({cx, cy}, 0, 140, 0, 180), "#f25c54");
        for (int k = 0; k < 4; ++k)
            s.Ellipse(Polar({cx, cy}, 85, 30 + k * 40.0), 10, 18, 30 + k * 40.0, "#343a40");
    }
    (void)r;
}

void Lollipops(SvgCanvas& s, Rng& r, int v) {
    for (int i = 0; i < 3; ++i) {
        const P c{220.0 + i * 280, 360.0 + (i % 2) * 120};
        // The stick goes first so that the candy covers its top. The lower lollipop gets a stick
        // 100 shorter, which keeps the lower ends close, at y = 860 and 880.
        s.Rect(c.x - 12, c.y, 24, 500 - (i % 2) * 100, kWhiteish);
        const int rings = 3, segs = 6 + v % 3;
        for (int k = 0; k < rings; ++k)
            for (int j = 0; j < segs; ++j)
                s.Path(SectorPath(c, 150 - (k + 1) * 45.0, 150 - k * 45.0, 360.0 * j / segs + k * 20,
                                  360.0 * (j + 1) / segs + k * 20),
                       kAll[size_t(j + k + i) % kAll.size()]);
        s.Circle(c, 15, "#ffd60a");
    }
    (void)r;
}

// Sea life -----------------------------------------------------------------------------------

void Seabed(SvgCanvas& s, Rng& r) {
    // Sea motifs that use this call it first, so their animals lie over the sand and weeds. The
    // weeds root at y = 880, just below the sand's edge at 870.
    s.Path(WaveBand(6, 994, 870, 994, 14, 0, 3, 0.7), "#d7a86e");
    for (int i = 0; i < 3; ++i) {
        const double x = 120 + i * 380.0;
        for (int k = -1; k <= 1; ++k)
            s.Path(PetalPath({x + k * 30, 880}, -90 + k * 18, 170, 40),
                   kGreen[size_t(i + k + 1) % kGreen.size()]);
    }
    Bubbles(s, r, 5, 80, 920, 80, 300);
}

void Fish(SvgCanvas& s, Rng& r, int v) {
    Seabed(s, r);
    // Picked after Seabed has taken its random numbers for the bubbles, so a change to the bubble
    // count there recolours the fish as well.
    const Col body = r.Pick(kWarm), fin = r.Pick(kCool);
    // The tail goes before the body, which overlaps its narrow end.
    s.Polygon({{700, 500}, {900, 330}, {880, 500}, {900, 670}}, fin);
    s.Path("M140 500 C220 300 560 260 720 500 C560 740 220 700 140 500 Z", body);
    s.Path("M380 330 C440 220 560 230 600 350 Z", fin);
    // Scales in rows.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 4 + v % 2; ++i)
            s.Path(SectorPath({420.0 + i * 60, 420.0 + row * 70}, 0, 38, -60, 60),
                   kPastel[size_t(i + row) % kPastel.size()]);
    s.Circle({240, 470}, 40, kWhiteish);
    s.Circle({230, 470}, 18, "#000");
    s.Path(PetalPath({430, 620}, 110, 110, 50), fin);
}

void Jellyfish(SvgCanvas& s, Rng& r, int v) {
    Seabed(s, r);
    Bubbles(s, r, 4, 60, 940, 400, 800);
    for (int j = 0; j < 1 + v % 2; ++j) {
        const P c{j ? 750.0 : 420.0, j ? 300.0 : 380.0};
        // Scales the second, smaller jellyfish. Nearly all offsets below are multiplied by it, so
        // one set of numbers serves both.
        const double sc = j ? 0.55 : 1.0;
        // Five tentacles, evenly placed from -180 to 180 times the scale, come before the bell,
        // which then covers their upper ends.
        for (int i = 0; i < 5; ++i) {
            const double x = c.x - 180 * sc + i * 90 * sc;
            s.Path(WaveBand(x - 16 * sc, x + 16 * sc, c.y, c.y + 420 * sc, 0, 0, 1, 0),
                   kPastel[size_t(i) % kPastel.size()]);
        }
        s.Path(SectorPath(c, 0, 250 * sc, 180, 360),
               r.Pick(std::vector<Col>{"#cdb4db", "#ffafcc", "#a2d2ff"}));
        for (int i = 0; i < 5; ++i)
            s.Circle({c.x - 140 * sc + i * 70 * sc, c.y - 90 * sc}, 26 * sc + 4, r.Pick(kPastel));
        s.Rect(c.x - 250 * sc, c.y - 10, 500 * sc, 40 * sc, r.Pick(kCool), 12);
    }
}

void Octopus(SvgCanvas& s, Rng& r, int v) {
    Seabed(s, r);
    // Arms and head share this one pick, so they read as a single animal.
    const Col skin = r.Pick(std::vector<Col>{"#e56b9f", "#9d4edd", "#f25c54"});
    for (int i = 0; i < 6; ++i) {
        const double a = 200 + i * 28.0;
        s.Path(PetalPath(Polar({500, 480}, 120, a - 180), a - 180 + 180, 360, 90), skin);
    }
    s.Ellipse({500, 360}, 230, 210, 0, skin);
    for (int side = -1; side <= 1; side += 2) {
        s.Circle({500.0 + side * 80, 360}, 50, kWhiteish);
        s.Circle({500.0 + side * 80, 365}, 24, "#000");
    }
    for (int i = 0; i < 3 + v % 2; ++i) s.Circle({400.0 + i * 70, 240}, 22, r.Pick(kPastel));
}

void Starfish(SvgCanvas& s, Rng& r, int v) {
    Seabed(s, r);
    for (int i = 0; i < 2 + v % 2; ++i) {
        const P c{300.0 + i * 350, 520.0 - (i % 2) * 180};
        s.Path(StarPath(c, 5, 200 - i * 30.0, 90 - i * 12.0, -90 + i * 20),
               kWarm[size_t(i + v) % kWarm.size()]);
        // The dots use the star's own start angle and 72-degree steps, so each sits on an arm.
        // Turning the star means changing both angles.
        for (int k = 0; k < 5; ++k)
            s.Circle(Polar(c, 90 - i * 10.0, -90 + i * 20 + k * 72.0), 22,
                     kPastel[size_t(k) % kPastel.size()]);
        s.Circle(c, 35, "#ffd60a");
    }
    s.Path("M680 760 C700 700 800 700 820 760 Z", "#f7b267");  // shell
}

void Crab(SvgCanvas& s, Rng& r, int v) {
    Seabed(s, r);
    const Col shell = v % 2 ? "#f25c54" : "#ee964b";
    for (int side = -1; side <= 1; side += 2) {
        // The left leg angles are 180 minus the right ones, 20, 45, 70 against 160, 135, 110,
        // which mirrors them about the body.
        for (int k = 0; k < 3; ++k)
            s.Path(PetalPath({500.0 + side * 150, 620.0 + k * 40}, side > 0 ? 20.0 + k * 25 : 160.0 - k * 25,
                             200, 36),
                   shell);
        s.Path(PetalPath({500.0 + side * 150, 480}, side > 0 ? -60 : -120, 170, 50), shell);
        s.Path(SectorPath({500.0 + side * 230, 300}, 0, 90, side > 0 ? -150 : -100, side > 0 ? 80 : 330),
               shell);
        s.Line({{500.0 + side * 60, 470}, {500.0 + side * 80, 360}}, 6);
        s.Circle({500.0 + side * 80, 350}, 32, kWhiteish);
        s.Circle({500.0 + side * 80, 350}, 14, "#000");
    }
    // The shell follows the loop and covers the inner ends of the legs and eye stalks.
    s.Ellipse({500, 580}, 230, 150, 0, shell);
    for (int i = 0; i < 3; ++i) s.Circle({420.0 + i * 80, 560}, 26, "#f7b267");
    (void)r;
}

void Whale(SvgCanvas& s, Rng& r, int v) {
    s.Path(WaveBand(6, 994, 780, 994, 18, 0, 4, 0), "#48bfe3");
    Sun(s, {150, 140}, 60);
    const Col body = r.Pick(std::vector<Col>{"#4361ee", "#5fa8d3", "#7b2cbf"});
    // The tail comes before the body in the same colour, so the body covers the joint.
    s.Path("M760 470 L900 330 L930 400 L880 470 L960 520 L900 560 Z", body);
    s.Path(
        "M120 560 C120 360 320 300 520 330 C700 360 800 450 800 520 C800 640 620 700 420 700 C240 700 120 "
        "660 120 560 Z",
        body);
    s.Path("M160 600 C260 700 560 700 700 600 C560 660 300 660 160 600 Z", "#bde0fe");
    s.Circle({260, 480}, 24, "#000");
    for (int i = 0; i < 3; ++i)
        s.Path(PetalPath({330, 300}, -90 + (i - 1) * 28.0, 130, 36), "#a2d2ff");  // spout
    for (int i = 0; i < 2 + v % 2; ++i) Cloud(s, {550.0 + i * 220, 140.0 + (i % 2) * 50}, 170);
}

void Reef(SvgCanvas& s, Rng& r, int v) {
    Seabed(s, r);
    for (int i = 0; i < 3; ++i) {
        const double x = 200 + i * 300.0;
        for (int k = 0; k < 4; ++k)
            s.Path(PetalPath({x, 870}, -90 + (k - 1.5) * 30, 240 + (k % 2) * 60.0, 60),
                   kWarm[size_t(i + k) % kWarm.size()]);
    }
    for (int f = 0; f < 3 + v % 2; ++f) {
        const P c{180.0 + f * 220, 250.0 + (f % 2) * 140};
        const Col col = kCool[size_t(f) % kCool.size()];
        // The tail fin starts 60 units from the centre and the body reaches 80, so the body, drawn
        // next, overlaps it by 20.
        s.Polygon({{c.x + 60, c.y}, {c.x + 110, c.y - 40}, {c.x + 110, c.y + 40}},
                  kPastel[size_t(f) % kPastel.size()]);
        s.Ellipse(c, 80, 48, 0, col);
        s.Circle({c.x - 45, c.y - 8}, 12, "#000");
    }
}

// Seasonal -----------------------------------------------------------------------------------

void Snowman(SvgCanvas& s, Rng& r, int v) {
    for (int i = 0; i < 10; ++i)
        s.Path(StarPath({r.Uniform(60, 940), r.Uniform(60, 400)}, 6, 26, 10), "#a2d2ff");
    s.Path(WaveBand(6, 994, 800, 994, 14, 0, 2, 0), "#e9ecef");
    // The balls go from the bottom up, each covering the top of the one below. The first tops out
    // at y = 520 and the second reaches down to 610.
    s.Circle({500, 720}, 200, kWhiteish);
    s.Circle({500, 460}, 150, kWhiteish);
    s.Circle({500, 260}, 110, kWhiteish);
    s.Rect(400, 120, 200, 40, kDark);
    s.Rect(430, 20, 140, 110, kDark);
    s.Rect(430, 100, 140, 25, "#f25c54");
    s.Path("M370 360 L630 360 L630 400 L560 400 L560 520 L510 520 L510 400 L370 400 Z",
           r.Pick(kWarm));  // scarf
    s.Polygon({{500, 265}, {600, 290}, {500, 300}}, "#fb8500");
    for (int side = -1; side <= 1; side += 2) {
        s.Circle({500.0 + side * 40, 230}, 14, "#000");
        s.Line({{500.0 + side * 140, 440}, {500.0 + side * 300, 330}}, 8);
    }
    // The buttons start at y = 600 and step by 60, so even the fourth, at 780, lies on the lowest
    // ball.
    for (int i = 0; i < 3 + v % 2; ++i) s.Circle({500, 600.0 + i * 60}, 18, kDark);
}

void ChristmasTree(SvgCanvas& s, Rng& r, int v) {
    s.Path(WaveBand(6, 994, 860, 994, 10, 0, 2, 0), "#e9ecef");
    s.Rect(450, 780, 100, 110, "#8d6e63");
    const int tiers = 3 + v % 2;
    for (int t = 0; t < tiers; ++t) {
        // Each tier is 300 high but rises by less than 190, so it overlaps the one below. With
        // three tiers the bases are at 800, 613 and 427 and the half widths 380, 310 and 240.
        const double y1 = 800 - t * 560.0 / tiers, w = 380 - t * 70.0;
        s.Polygon({{500 - w, y1}, {500, y1 - 300}, {500 + w, y1}}, kGreen[size_t(t) % kGreen.size()]);
    }
    for (int i = 0; i < 10 + v * 2; ++i) {
        const double t = r.Uniform(0.15, 0.95), y = 800 - t * 600;
        // The allowed spread shrinks with height: 255 units either side near the bottom at t =
        // 0.15, just 15 at t = 0.95. This keeps the ornaments near the triangular outline, so t
        // must be drawn before x.
        const double half = (1 - t) * 300;
        s.Circle({500 + r.Uniform(-half, half), y}, 26, kAll[size_t(i) % kAll.size()]);
    }
    s.Path(StarPath({500, 170}, 5, 80, 34), kSun);
    for (int g = 0; g < 2; ++g) {
        const double x = g ? 700 : 180;
        s.Rect(x, 770, 130, 120, kWarm[size_t(g + v) % kWarm.size()]);
        s.Rect(x + 50, 770, 30, 120, kCool[size_t(g) % kCool.size()]);
    }
}

void Pumpkin(SvgCanvas& s, Rng& r, int v) {
    s.Circle({820, 160}, 90, "#fdffb6");  // moon
    for (int i = 0; i < 6; ++i) s.Path(StarPath({r.Uniform(80, 680), r.Uniform(60, 300)}, 5, 24, 10), kSun);
    Ground(s, r, 840, "#6d4c41");
    const int lobes = 5 + v % 2;
    for (int i = 0; i < lobes; ++i) {
        // Centres the row on x = 500 for odd and even counts: five lobes run from 280 to 720, six
        // from 225 to 775. Each lobe overlaps the one before it.
        const double x = 500 + (i - (lobes - 1) / 2.0) * 110;
        s.Ellipse({x, 600}, 120, 230, 0, i % 2 ? "#fb8500" : "#ee964b");
    }
    s.Rect(480, 330, 40, 60, "#2d6a4f");
    Leaf(s, {510, 360}, -30, 120, "#38b000");
    for (int i = 0; i < 5; ++i) s.Rect(40 + i * 40.0, 640, 30, 200, "#b08968");  // a fence
    for (int i = 0; i < 3; ++i)
        s.Ellipse({820.0 + (i - 1) * 55, 800}, 60, 75, 0, i % 2 ? "#fb8500" : "#ee964b");
    s.Rect(810, 710, 20, 30, "#2d6a4f");
    // The odd variant gets a carved face. It has to follow the lobes, or they would cover it.
    if (v % 2) {
        for (int side = -1; side <= 1; side += 2)
            s.Polygon({{500.0 + side * 70, 520}, {500.0 + side * 150, 560}, {500.0 + side * 60, 580}}, kSun);
        s.Path("M360 660 L640 660 C600 740 400 740 360 660 Z", kSun);
    }
}

void EasterEggs(SvgCanvas& s, Rng& r, int v) {
    Grass(s, r, 980, 8);
    for (int e = 0; e < 3; ++e) {
        const P c{220.0 + e * 280, 540.0 + (e % 2) * 60};
        const double rx = 120, ry = 170;
        s.Ellipse(c, rx, ry, 0, kPastel[size_t(e + v) % kPastel.size()]);
        for (int b = 0; b < 3; ++b) {
            // The three bands sit at -102, -8.5 and 85 from the egg's centre.
            const double y = c.y - ry * 0.6 + b * ry * 0.55;
            // Half the ellipse's width at the band's height, less 6 so the band ends just inside
            // the shell. For the top band that is 120 * 0.8 - 6 = 90. The max protects the root
            // should a band be moved outside the egg.
            const double half = rx * std::sqrt(std::max(0.0, 1 - std::pow((y - c.y) / ry, 2))) - 6;
            s.Path(WaveBand(c.x - half, c.x + half, y - 18, y + 18, 8, 8, 2, b),
                   kAll[size_t(e * 3 + b) % kAll.size()]);
        }
    }
    Sun(s, {500, 150}, 60);
}

void Gifts(SvgCanvas& s, Rng&, int v) {
    const double xs[] = {110, 400, 660};
    const double ws[] = {250, 220, 240};
    for (int g = 0; g < 3; ++g) {
        // y is worked out from h, so all three boxes stand on y = 880 whatever their height.
        const double x = xs[g], w = ws[g], h = 260 + (g % 2) * 120.0, y = 880 - h;
        s.Rect(x, y, w, h, kAll[size_t(g * 2 + v) % kAll.size()]);
        // The lid reaches from 50 above the box to 10 below its top edge, so no gap shows. Its
        // colour is the entry after the box's own, so the two differ.
        s.Rect(x - 12, y - 50, w + 24, 60, kAll[size_t(g * 2 + 1 + v) % kAll.size()]);
        // The ribbon follows the box and lid, since it crosses both from the lid's top to the
        // floor.
        s.Rect(x + w / 2 - 20, y - 50, 40, h + 50, kSun);
        s.Path(PetalPath({x + w / 2, y - 50}, -140, 100, 60), "#d94f70");
        s.Path(PetalPath({x + w / 2, y - 50}, -40, 100, 60), "#d94f70");
    }
    for (int i = 0; i < 8; ++i)
        s.Path(StarPath({80.0 + i * 120, 150.0 + (i % 2) * 100}, 5, 34, 14), kWarm[size_t(i) % kWarm.size()]);
}

void Kite(SvgCanvas& s, Rng& r, int v) {
    Sun(s, {150, 150}, 60);
    Cloud(s, {780, 700}, 240);
    Ground(s, r, 880);
    // The four triangles share mid and these corners, so the panels fit edge to edge. Moving a
    // corner here moves both panels that use it.
    const P top{600, 100}, left{420, 330}, right{780, 330}, bottom{600, 620}, mid{600, 330};
    s.Polygon({top, left, mid}, r.Pick(kWarm));
    s.Polygon({top, right, mid}, r.Pick(kCool));
    s.Polygon({left, bottom, mid}, r.Pick(kCool));
    s.Polygon({right, bottom, mid}, r.Pick(kWarm));
    s.Line({{600, 620}, {520, 700}, {600, 780}, {300, 900}}, 4);
    // The bows step 25 left and 55 down while turning 30 degrees at a time, so they trail beside
    // the string.
    for (int i = 0; i < 3 + v % 2; ++i)
        s.Path(PetalPath({560.0 - i * 25, 680.0 + i * 55}, 180 + i * 30.0, 60, 34),
               kPastel[size_t(i) % kPastel.size()]);
}

void Umbrella(SvgCanvas& s, Rng& r, int v) {
    // The drops go first, so the cloud and the umbrella cover those that fall behind them.
    for (int i = 0; i < 14; ++i)
        s.Path(PetalPath({r.Uniform(60, 940), r.Uniform(60, 300)}, 100, 50, 24), "#a2d2ff");
    s.Path(CloudPath({500, 120}, 500, 140, 8), "#adb5bd");
    const int panels = 6 + v % 3;
    for (int i = 0; i < panels; ++i)
        s.Path(SectorPath({500, 560}, 0, 380, 180 + 180.0 * i / panels, 180 + 180.0 * (i + 1) / panels),
               kAll[size_t(i + v) % kAll.size()]);
    s.Path("M490 560 L490 860 C490 920 400 920 400 860 L420 860 C420 890 470 890 470 860 L470 560 Z",
           "#6d4c41");
    s.Path(WaveBand(6, 994, 900, 994, 10, 0, 3, 0), "#48bfe3");
}

void Snowflake(SvgCanvas& s, Rng& r, int v) {
    const P c{500, 500};
    const int arms = 6;
    for (int i = 0; i < arms; ++i) {
        const double a = -90 + 360.0 * i / arms;
        s.Path(PetalPath(c, a, 430, 80), kCool[size_t(i % 2) + 0]);
        // Two pairs of side branches, 45 degrees either side of the arm, at 160 and 270 units out
        // and 110 and 95 long.
        for (int k = 0; k < 2 + v % 2; ++k) {
            const P b = Polar(c, 160 + k * 110.0, a);
            s.Path(PetalPath(b, a - 45, 110 - k * 15.0, 40), kPastel[size_t(k) % kPastel.size()]);
            s.Path(PetalPath(b, a + 45, 110 - k * 15.0, 40), kPastel[size_t(k + 1) % kPastel.size()]);
        }
    }
    // All six arms start at the centre, so this star and the disc cover the place where they pile
    // up. It starts at -90 like the arms, which keeps its points in line with them.
    s.Path(StarPath(c, 6, 110, 60, -90), "#a2d2ff");
    s.Circle(c, 45, kWhiteish);
    (void)r;
}

void Hearts(SvgCanvas& s, Rng& r, int v) {
    // The hearts are nested from large to small, each drawn over the last and 10 units higher.
    s.Path(HeartPath({500, 480}, 560), "#f25c54");
    s.Path(HeartPath({500, 470}, 380), "#ff8fab");
    s.Path(HeartPath({500, 460}, 200), "#ffc8dd");
    for (int i = 0; i < 9; ++i) {  // a row of small hearts along the top and the bottom
        s.Path(HeartPath({90.0 + i * 102, 110}, 66), kAll[size_t(i + v) % kAll.size()]);
        // Shifting the colours by five keeps a bottom heart from matching the one straight above
        // it.
        s.Path(HeartPath({90.0 + i * 102, 900}, 66), kAll[size_t(i + v + 5) % kAll.size()]);
    }
    (void)r;
}

// One row of the picture table. draw is called once per variant with v from 0 to variants - 1, so
// before raising variants check that the motif has room for a higher v.
struct Motif {
    const char* category;
    const char* title;
    std::function<void(SvgCanvas&, Rng&, int)> draw;
    int variants;
};

}  // namespace

// Builds the whole set in table order, 102 pictures in all. Each variant gets a fresh canvas and
// its own random source, and the finished SVG text goes into the result with its number, category
// and title.
std::vector<PictureInfo> AllPictures() {
    // 13 flowers, 13 mandalas, 13 animals, 13 houses, 13 vehicles, 13 food, 12 sea life, 12 seasonal.
    const std::vector<Motif> motifs = {
        {"Flowers", "Flower", SingleFlower, 4},
        {"Flowers", "Bouquet", Bouquet, 3},
        {"Flowers", "Garden", Garden, 3},
        {"Flowers", "Sunflower", Sunflower, 3},
        {"Mandalas", "Mandala", Mandala, 13},
        {"Animals", "Butterfly", Butterfly, 3},
        {"Animals", "Owl", Owl, 2},
        {"Animals", "Cat", Cat, 2},
        {"Animals", "Ladybug", Ladybug, 2},
        {"Animals", "Snail", Snail, 1},
        {"Animals", "Bird", Bird, 2},
        {"Animals", "Turtle", Turtle, 1},
        {"Houses", "House", House, 5},
        {"Houses", "Castle", Castle, 3},
        {"Houses", "Lighthouse", Lighthouse, 2},
        {"Houses", "Village", Village, 3},
        {"Vehicles", "Car", Car, 2},
        {"Vehicles", "Bus", Bus, 2},
        {"Vehicles", "Train", Train, 2},
        {"Vehicles", "Sailboat", Sailboat, 2},
        {"Vehicles", "Rocket", Rocket, 2},
        {"Vehicles", "Balloon", Balloon, 2},
        {"Vehicles", "Truck", Truck, 1},
        {"Food", "Cupcake", Cupcake, 2},
        {"Food", "Ice cream", IceCream, 2},
        {"Food", "Pizza", Pizza, 2},
        {"Food", "Donut", Donut, 2},
        {"Food", "Cake", Cake, 2},
        {"Food", "Fruit bowl", FruitBowl, 1},
        {"Food", "Watermelon", Watermelon, 1},
        {"Food", "Lollipops", Lollipops, 1},
        {"Sea life", "Fish", Fish, 2},
        {"Sea life", "Jellyfish", Jellyfish, 2},
        {"Sea life", "Octopus", Octopus, 2},
        {"Sea life", "Starfish", Starfish, 2},
        {"Sea life", "Crab", Crab, 2},
        {"Sea life", "Whale", Whale, 1},
        {"Sea life", "Reef", Reef, 1},
        {"Seasonal", "Snowman", Snowman, 2},
        {"Seasonal", "Christmas tree", ChristmasTree, 2},
        {"Seasonal", "Pumpkin", Pumpkin, 2},
        {"Seasonal", "Easter eggs", EasterEggs, 1},
        {"Seasonal", "Gifts", Gifts, 1},
        {"Seasonal", "Kite", Kite, 1},
        {"Seasonal", "Umbrella", Umbrella, 1},
        {"Seasonal", "Snowflake", Snowflake, 1},
        {"Seasonal", "Hearts", Hearts, 1},
    };
    std::vector<PictureInfo> out;
    // Numbers start at 1 and run on across motifs. Because the number also feeds the seed,
    // inserting a row or adding a variant in the middle of the table renumbers and changes the
    // random choices of all later pictures; appending at the end leaves the earlier ones alone.
    int number = 1;
    for (const Motif& m : motifs)
        for (int v = 0; v < m.variants; ++v) {
            SvgCanvas canvas;
            // A separate source per picture, so extra random calls in one motif cannot disturb
            // another. Picture 1 is seeded with 7919 + 17 = 7936.
            Rng rng(uint64_t(number) * 7919u + 17u);
            m.draw(canvas, rng, v);
            PictureInfo p;
            p.number = number;
            p.category = m.category;
            // The suffix counts from 1 and appears when there are several variants: "Flower 1" to
            // "Flower 4", but plain "Snail".
            p.title = std::string(m.title) + (m.variants > 1 ? " " + std::to_string(v + 1) : "");
            p.svg = canvas.Document();
            out.push_back(std::move(p));
            ++number;
        }
    return out;
}

}  // namespace picturegen
