// The shape rasteriser on the kinds of shapes a scene's first frame waits for, each beside its
// floor in the same run: a texture of the same size allocated and filled with one colour.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/media/render/ShapeDef.h"
#include "engine/media/render/Sprite.h"
#include "engine/media/render/Texture.h"
#include "tests/support/KitButtonShape.h"

namespace {

using eng::Color;
using eng::ShapeDef;

// The argument is the shape's index in kNames, whatever the order of the cases here. Index 5, the
// coin, has no case of its own and falls to default, as would a number outside 0 to 5.
ShapeDef Shape(int which) {
    switch (which) {
        case 0:
            return testsupport::KitButtonShape(300, 120, 40);
        case 3: {
            // Circle supplies the size and colour, then kind is overwritten, so the star keeps
            // each field of the circle that is not set below.
            ShapeDef d = ShapeDef::Circle(140, Color(1, 0.85f, 0.1f));
            d.kind = eng::ShapeKind::Star;
            d.cornerRadius = 6;
            d.outlineWidth = 5;
            d.outlineColor = Color(0.6f, 0.3f, 0, 1);
            d.bevelWidth = 6;
            d.shadowBlur = 10;
            return d;
        }
        case 1: {
            ShapeDef d = testsupport::KitButtonShape(130, 130, -1);  // a round icon button
            d.kind = eng::ShapeKind::Circle;
            return d;
        }
        case 2: {
            ShapeDef d = ShapeDef::RoundedRect(900, 1200, 44, Color(0.95f, 0.92f, 0.85f));
            d.fill = eng::ShapeFill::VerticalGradient;
            d.color2 = Color(0.85f, 0.8f, 0.72f);
            d.outlineWidth = 6;
            d.outlineColor = Color(0.4f, 0.3f, 0.2f);
            d.shadowBlur = 24;
            d.shadowOffset = {0, -14};
            return d;
        }
        case 4: {
            ShapeDef d = ShapeDef::RoundedRect(364, 304, 40, Color(0.97f, 0.95f, 0.9f));  // a card
            d.outlineWidth = 6;
            d.outlineColor = Color(1, 1, 1, 0.8f);
            return d;
        }
        default: {
            ShapeDef d = ShapeDef::Circle(174, Color(1, 0.85f, 0.3f));  // a coin
            d.fill = eng::ShapeFill::RadialGradient;
            d.color2 = Color(0.8f, 0.5f, 0.1f);
            d.gradientCenter = {-0.3f, 0.35f};
            d.outlineWidth = 13.5f;
            d.outlineColor = Color(0.6f, 0.35f, 0.05f);
            d.bevelWidth = 15;
            d.gloss = 0.4f;
            d.shadowBlur = 6;
            d.shadowOffset = {0, -4};
            return d;
        }
    }
}

// Indexed by the benchmark argument, so entry 3 must name what Shape(3) returns. A new shape needs
// a case, a name here and a wider DenseRange on both benchmarks; a range past the array would read
// beyond its end.
const char* kNames[] = {"kit button 300x120", "round icon button 130", "panel 900x1200",
                        "star 140",           "card 364x304",          "coin 174"};

// The description is built once before the loop, so only rasterising it is timed.
void BM_RasterizeShape(benchmark::State& state) {
    const ShapeDef d = Shape(int(state.range(0)));
    // The result is a temporary, so releasing it falls within the timed pass too.
    for (auto _ : state) benchmark::DoNotOptimize(eng::RasterizeShape(d));
    // One more run after the timing, to read the real texture size for the counter.
    auto s = eng::RasterizeShape(d);
    state.counters["texels"] = double(s->texture->width()) * s->texture->height();
    state.SetLabel(kNames[state.range(0)]);
}
BENCHMARK(BM_RasterizeShape)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// The floor: the same texture allocated and every texel written.
void BM_Floor_FillTexture(benchmark::State& state) {
    // Rasterised once, outside the timing, only to learn the size the floor's texture must have.
    auto s = eng::RasterizeShape(Shape(int(state.range(0))));
    const int w = s->texture->width(), h = s->texture->height();
    for (auto _ : state) {
        // Made anew on each pass, so the floor includes allocating and freeing as well as filling.
        auto t = std::make_shared<eng::Texture>(w, h);
        std::vector<uint8_t>& px = t->mutablePixels();
        std::fill(px.begin(), px.end(), uint8_t(200));
        benchmark::DoNotOptimize(px.data());
    }
    state.SetLabel(kNames[state.range(0)]);
}
// Same range as the benchmark above, so each argument pairs a shape with its own floor.
BENCHMARK(BM_Floor_FillTexture)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
