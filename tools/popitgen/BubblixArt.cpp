// Stickers are small pictures (stripes, dots, hearts, swirls …) spread once over the toy, their
// motifs small enough that every bubble shows one or more; surfaces pair a colour texture with a
// gloss (metal shines hard, velvet hardly at all).
#include "BubblixArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include <nlohmann/json.hpp>

namespace popitgen {
namespace {

// Computes sticker and surface pictures from formulas, with no image files as input. Paint calls a
// colour function once per pixel with (u, v) and stores the result as bytes; for stickers that
// function is a case of StickerAt, for surfaces an entry of the table in Surfaces. The same table
// holds the gloss values that SurfaceJson writes, so one index ties a texture to its description.
// Irregular patterns come from a fixed hash of the cell coordinates, not from a random generator,
// so no pixel depends on the order of painting.
constexpr float kPi = 3.14159265358979f;

// Channels run from 0 to 1 and the defaults make opaque white, which White() relies on.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    // Takes 0xRRGGBB: 0xff7aa8 becomes 255, 122 and 168 over 255, about 1, 0.48 and 0.66.
    static Color Hex(uint32_t rgb) {
        return {float((rgb >> 16) & 255) / 255, float((rgb >> 8) & 255) / 255, float(rgb & 255) / 255, 1};
    }
    static Color White() { return {}; }
};

// Hue is counted in turns and wraps. The + 10 lifts negative hues above zero, because fmod keeps
// the sign; the swirl sticker passes values down to about -0.5. For h = 0.5, s = 0.6, v = 1 the
// sector is 3 and the result is (0.4, 1, 1), a light cyan.
Color Hsv(float h, float s, float v) {
    h = std::fmod(h + 10, 1.0f) * 6;
    int i = int(h);
    float f = h - float(i), p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i % 6) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

// The clamp lets callers overshoot, as the ocean sticker does with n + v * 0.3. The result is
// opaque whatever alpha the inputs had.
Color Mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Gives the same value in 0..1, both ends included, for the same three inputs. The arithmetic is
// unsigned, so overflow wraps in a defined way. A different s gives a different pattern on the
// same cells.
float Hash(int x, int y, int s) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(s) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float(h & 0xffff) / 65535.0f;
}

// Blends the hashes of the four surrounding grid corners, so neighbouring points get similar
// values.
float Noise(float x, float y, int s) {
    int ix = int(std::floor(x)), iy = int(std::floor(y));
    float fx = x - float(ix), fy = y - float(iy);
    // Eases the blend so its slope is zero at cell borders, which hides the grid lines: 0.25
    // becomes about 0.156, while 0, 0.5 and 1 stay put.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    float a = Hash(ix, iy, s), b = Hash(ix + 1, iy, s), c = Hash(ix, iy + 1, s), d = Hash(ix + 1, iy + 1, s);
    // Blends along x on the edges at iy and iy + 1, then between those two results along y.
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Adds four noise layers, each twice as fine and half as strong as the one before. The weights sum
// to 0.9375, so results stay below 1, which matters when choosing thresholds. Layers use seeds s
// to s + 3, so calls that should look unrelated need seeds at least 4 apart.
float Fbm(float x, float y, int s) {
    float v = 0, amp = 0.5f;
    for (int o = 0; o < 4; ++o, x *= 2, y *= 2, amp /= 2) v += amp * Noise(x, y, s + o);
    return v;
}

// Tests the sign of a heart-shaped curve, negative inside, for a cell running from -1 to 1 with y
// up. The factor 1.2 shrinks the heart and the 0.25 moves it down. At the centre the value is
// about -0.013, so inside; at (1, 1) it is clearly positive.
bool InHeart(float x, float y) {
    x *= 1.2f;
    y = y * 1.2f + 0.25f;
    float a = x * x + y * y - 0.3f;
    return a * a * a - x * x * y * y * y < 0;
}

// Sticker i's colour at (u, v), both 0..1.
Color StickerAt(int i, float u, float v) {
    // Coordinates around the centre: x and y in -1..1, r up to about 1.41 in the corners, a from
    // -pi to pi.
    float x = u * 2 - 1, y = v * 2 - 1, r = std::sqrt(x * x + y * y), a = std::atan2(y, x);
    switch (i) {
        case 0:
            // Stops at 0.85 of a turn, so the top does not come back to the red of the bottom.
            return Hsv(v * 0.85f, 0.6f, 1);  // rainbow
        case 1:
            return std::fmod(u * 8 + v * 8, 2.0f) < 1 ? Color::Hex(0xff7aa8) : Color::Hex(0xffffff);  // candy
        case 2: {  // galaxy
            float n = Fbm(u * 5, v * 5, 7);
            Color c = Mix(Color::Hex(0x1b1250), Color::Hex(0x7a3cff), n);
            // Splits the picture into 90 x 90 cells and turns roughly 1.5 in 100 of them white.
            return Hash(int(u * 90), int(v * 90), 3) > 0.985f ? Color::White() : c;
        }
        case 3: {  // polka dots
            // fmod repeats a 0..1 cell ten times and the - 0.5 centres it; the limit 0.07 is a
            // squared radius, about 0.26 of a cell.
            float fx = std::fmod(u * 10, 1.0f) - 0.5f, fy = std::fmod(v * 10, 1.0f) - 0.5f;
            return fx * fx + fy * fy < 0.07f ? Color::Hex(0xffffff) : Color::Hex(0x38c7f0);
        }
        case 4: {  // hearts
            float fx = std::fmod(u * 7, 1.0f) * 2 - 1, fy = std::fmod(v * 7, 1.0f) * 2 - 1;
            return InHeart(fx, fy) ? Color::Hex(0xff3d6e) : Color::Hex(0xffd6e4);
        }
        case 5:
            return Hsv(a / (2 * kPi) + r * 0.6f, 0.55f, 1);  // swirl
        case 6: {                                            // watermelon
            // v runs upwards, so these two bands lie along the bottom edge.
            if (v < 0.12f) return Color::Hex(0x2f9e44);
            if (v < 0.18f) return Color::Hex(0xd8f5a2);
            float fx = std::fmod(u * 6, 1.0f) - 0.5f, fy = std::fmod(v * 4, 1.0f) - 0.5f;
            // The factor 4 on x makes the seed half as wide as it is high, measured in cell units.
            return (fx * fx * 4 + fy * fy < 0.02f) ? Color::Hex(0x2b2b2b) : Color::Hex(0xff5c70);
        }
        case 7:
            return Mix(Color::Hex(0xffb347), Color::Hex(0xff4e8a), v);  // sunset
        case 8: {                                                       // leopard
            float n = Noise(u * 9, v * 9, 11);
            // Noise changes smoothly, so the 0.62 to 0.72 band forms a brown rim around each dark
            // spot. The higher threshold must be tested first.
            if (n > 0.72f) return Color::Hex(0x3b2410);
            if (n > 0.62f) return Color::Hex(0x8a5a1c);
            return Color::Hex(0xf2c46d);
        }
        case 9: {  // checks
            bool c = (int(u * 8) + int(v * 8)) % 2 == 0;
            return c ? Color::Hex(0x6ad46a) : Color::Hex(0xfff7b0);
        }
        case 10: {  // stars
            float fx = std::fmod(u * 7, 1.0f) * 2 - 1, fy = std::fmod(v * 7, 1.0f) * 2 - 1;
            float rr = std::sqrt(fx * fx + fy * fy), aa = std::atan2(fy, fx);
            // The outline radius swings with the angle between 0.35 and 0.7, with five tips and
            // one pointing straight up. Squaring narrows the tips: halfway it is 0.4375, not
            // 0.525.
            float edge = 0.35f + 0.35f * std::pow(0.5f + 0.5f * std::cos(5 * (aa - kPi / 2)), 2.0f);
            return rr < edge ? Color::Hex(0xffe14d) : Color::Hex(0x3253c7);
        }
        case 11:
            return std::fmod(v * 10 + 0.25f * std::sin(u * 12), 1.0f) < 0.5f ? Color::Hex(0x48b7ff)
                                                                             : Color::Hex(0xbff0ff);  // waves
        case 12: {  // confetti
            float h = Hash(int(u * 24), int(v * 24), 5);
            // The hue uses a second seed. Reusing h, which is above 0.6 here, would leave out the
            // hues below that.
            return h > 0.6f ? Hsv(Hash(int(u * 24), int(v * 24), 9), 0.7f, 1) : Color::Hex(0xfdf6ff);
        }
        case 13: {  // plaid
            float a1 = std::fmod(u * 6, 1.0f) < 0.3f ? 1.0f : 0.0f,
                  b1 = std::fmod(v * 6, 1.0f) < 0.3f ? 1.0f : 0.0f;
            // Mixes in no dark outside the bands, 0.25 on one band and 0.5 where two cross.
            return Mix(Color::Hex(0xd94848), Color::Hex(0x5a1f1f), 0.25f * (a1 + b1));
        }
        case 14:
            return Hsv(r * 1.4f, 0.5f, 1);  // rainbow rings
        case 15: {                          // ocean
            float n = Fbm(u * 4, v * 4, 17);
            return Mix(Color::Hex(0x0a4f8a), Color::Hex(0x48e0d8), n + v * 0.3f);
        }
        case 16:
            return std::fmod(u * 10 + v * 10, 1.0f) < 0.5f ? Color::Hex(0xffd23f)
                                                           : Color::Hex(0x2b2b2b);  // bee
        case 17: {                                                                  // flowers
            float fx = std::fmod(u * 6, 1.0f) * 2 - 1, fy = std::fmod(v * 6, 1.0f) * 2 - 1;
            float rr = std::sqrt(fx * fx + fy * fy), aa = std::atan2(fy, fx);
            // The centre disc is tested before the petals, whose edge swings between 0.3 and 0.8
            // and would otherwise cover it.
            if (rr < 0.22f) return Color::Hex(0xffd23f);
            if (rr < 0.55f + 0.25f * std::cos(5 * aa)) return Color::Hex(0xffffff);
            return Color::Hex(0x9ee29e);
        }
        case 18:
            // Taking |x| mirrors the slanted stripes about the middle, so they meet there in a V.
            return std::fmod(std::abs(x) * 6 + v * 6, 1.0f) < 0.5f ? Color::Hex(0xb06cff)
                                                                   : Color::Hex(0xffe0ff);  // zigzag
        default:
            // Also serves any index without a case of its own.
            return Mix(Color::Hex(0xffc6ff), Color::Hex(0x9ad8ff), u * 0.6f + v * 0.4f);  // unicorn
    }
}

// One row of the table: the three gloss numbers go into the JSON, and the function gives the
// texture colour at (u, v).
struct Surface {
    const char* name;
    float specular, shininess, ambient;
    std::function<Color(float, float)> at;
};

// Built on the first call and kept, so the returned reference stays valid. An entry's position is
// its index and its texture's file name, so inserting in the middle renumbers those after it.
const std::vector<Surface>& Surfaces() {
    static const std::vector<Surface> all = {
        {"pearl", 0.5f, 30, 0.6f,
         [](float u, float v) { return Mix(Color::Hex(0xfff6f0), Color::Hex(0xe6ddff), u * v); }},
        {"gold", 0.9f, 40, 0.45f,
         [](float u, float v) {
             // 0.5 + 0.5 * sin maps the wave from -1..1 to the 0..1 that Mix expects.
             return Mix(Color::Hex(0xb8860b), Color::Hex(0xffe27a), 0.5f + 0.5f * std::sin((u + v) * 9));
         }},
        {"marble", 0.45f, 28, 0.55f,
         [](float u, float v) {
             // The noise bends the stripes, and abs(sin) touches zero in sharp creases, which
             // become thin dark veins.
             float n = std::abs(std::sin((u * 3 + Fbm(u * 4, v * 4, 21) * 4) * kPi));
             return Mix(Color::Hex(0x8c8c9a), Color::Hex(0xf7f7fa), n);
         }},
        {"silver", 0.95f, 50, 0.45f,
         [](float u, float v) {
             return Mix(Color::Hex(0x8e99a8), Color::Hex(0xf2f5f8), 0.5f + 0.5f * std::sin(v * 14 + u * 3));
         }},
        {"jelly", 0.7f, 20, 0.6f,
         [](float u, float v) {
             return Mix(Color::Hex(0x3ee0a8), Color::Hex(0x9bffdd), Fbm(u * 3, v * 3, 31));
         }},
        {"glitter", 0.8f, 35, 0.5f,
         [](float u, float v) {
             float h = Hash(int(u * 120), int(v * 120), 41);
             // Cells that are not white have h at most 0.8 and reuse it as their shade.
             return h > 0.8f ? Color::White() : Mix(Color::Hex(0xd63ad6), Color::Hex(0xff8ae0), h);
         }},
        {"wood", 0.2f, 10, 0.5f,
         [](float u, float v) {
             // fmod climbs to 1 and drops back to 0, and that jump draws the hard edge of each
             // ring.
             float n = std::fmod((u * 8 + Fbm(u * 2, v * 6, 51) * 3), 1.0f);
             return Mix(Color::Hex(0x8a5a2b), Color::Hex(0xd9a066), n);
         }},
        {"velvet", 0.05f, 6, 0.55f,
         [](float u, float v) {
             return Mix(Color::Hex(0x6b1039), Color::Hex(0xa8245f), Fbm(u * 6, v * 6, 61));
         }},
        {"chrome", 1.0f, 60, 0.4f,
         [](float, float v) {
             return Mix(Color::Hex(0x3b4250), Color::Hex(0xffffff), std::abs(std::sin(v * 7)));
         }},
        {"neon", 0.6f, 18, 0.9f, [](float u, float v) { return Hsv(u * 0.5f + v * 0.5f, 0.8f, 1); }},
        {"ice", 0.75f, 36, 0.6f,
         [](float u, float v) {
             return Mix(Color::Hex(0xa8e6ff), Color::Hex(0xffffff), Fbm(u * 5, v * 5, 71));
         }},
        {"lava", 0.3f, 12, 0.65f,
         [](float u, float v) {
             float n = Fbm(u * 4, v * 4, 81);
             // Both ranges are stretched to fill their gradients: below 0.55 the mix reaches 0.99
             // just before the switch, above it starts at 0 and is full at 0.8.
             return n > 0.55f ? Mix(Color::Hex(0xff9b1a), Color::Hex(0xffe14d), (n - 0.55f) * 4)
                              : Mix(Color::Hex(0x2a0a0a), Color::Hex(0xb3200e), n * 1.8f);
         }},
        {"denim", 0.1f, 8, 0.5f,
         [](float u, float v) {
             return Mix(Color::Hex(0x2c4f8a), Color::Hex(0x4a74b8), 0.5f + 0.5f * std::sin((u + v) * 120));
         }},
        {"rose gold", 0.85f, 40, 0.5f,
         [](float u, float v) {
             return Mix(Color::Hex(0xc98a7a), Color::Hex(0xffd6c9), 0.5f + 0.5f * std::sin(u * 8 - v * 5));
         }},
        {"camouflage", 0.15f, 8, 0.5f,
         [](float u, float v) {
             float n = Fbm(u * 4, v * 4, 91);
             return n > 0.6f ? Color::Hex(0x3d4a26) : n > 0.45f ? Color::Hex(0x6b7a3a) : Color::Hex(0xa3a06a);
         }},
        {"candy glass", 0.8f, 30, 0.65f,
         [](float u, float v) {
             return Mix(Color::Hex(0xff5c8a), Color::Hex(0xffb3c9), 0.5f + 0.5f * std::sin((u - v) * 20));
         }},
        {"bronze", 0.7f, 30, 0.45f,
         [](float u, float v) {
             return Mix(Color::Hex(0x6e3f1a), Color::Hex(0xd08a4a), Fbm(u * 3, v * 8, 101));
         }},
        {"aurora", 0.4f, 16, 0.7f,
         [](float u, float v) { return Hsv(0.35f + 0.3f * Fbm(u * 2, v * 3, 111), 0.6f, 0.5f + 0.5f * v); }},
        {"carbon", 0.6f, 30, 0.4f,
         [](float u, float v) {
             return (int(u * 40) + int(v * 40)) % 2 ? Color::Hex(0x2a2a2e) : Color::Hex(0x4a4a52);
         }},
        {"opal", 0.65f, 26, 0.65f,
         [](float u, float v) { return Hsv(Fbm(u * 3, v * 3, 121) * 1.5f, 0.35f, 1); }},
    };
    return all;
}

// Returns a square picture of size * size pixels, 4 bytes each.
Picture Paint(int size, const std::function<Color(float, float)>& at) {
    Picture p{size, size, std::vector<std::uint8_t>(size_t(size * size * 4))};
    auto byte = [](float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    // PNG rows run top down; the texture's v runs up.
    for (int row = 0; row < size; ++row)
        for (int x = 0; x < size; ++x) {
            // Samples pixel centres, so u and v stay strictly between 0 and 1 and a cell index
            // such as int(u * 8) never reaches 8. With size 4, row 0 gets v = 0.875 and row 3 gets
            // 0.125.
            Color c = at((float(x) + 0.5f) / float(size), (float(size - 1 - row) + 0.5f) / float(size));
            std::uint8_t* px = &p.rgba[size_t((row * size + x) * 4)];
            // Each channel is clamped and then rounded, so 0.5 is stored as 128.
            px[0] = byte(c.r), px[1] = byte(c.g), px[2] = byte(c.b), px[3] = byte(c.a);
        }
    return p;
}

}  // namespace

Picture StickerPicture(int i) {
    return Paint(kStickerSize, [i](float u, float v) { return StickerAt(i, u, v); });
}

// The index is not checked here or in SurfaceJson, so it must be below the table's size.
Picture SurfacePicture(int i) { return Paint(kSurfaceSize, Surfaces()[size_t(i)].at); }

std::string SurfaceJson(int i) {
    const Surface& s = Surfaces()[size_t(i)];
    // Rounds in double to three decimals; 0.45f converted directly would print as 0.449999988 and
    // more digits.
    auto num = [](float v) { return std::round(double(v) * 1e3) / 1e3; };
    // The ordered type keeps the keys in this order, where plain json would sort them by name.
    nlohmann::ordered_json j = {{"name", s.name},
                                {"specular", num(s.specular)},
                                {"shininess", num(s.shininess)},
                                {"ambient", num(s.ambient)},
                                {"texture", std::to_string(i) + ".png"}};
    return j.dump(2) + "\n";
}

}  // namespace popitgen
