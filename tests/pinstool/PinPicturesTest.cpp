// The tool's own pictures: well-formed art, a stable generator, committed PNGs that match it, usable pins.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "PinPictures.h"
#include "PngRgba.h"
#include "pinstool/rules/PinExtraction.h"

namespace {

// Stream buffer iterators skip no whitespace and binary mode translates no line ends, so the bytes
// arrive as stored. A file that cannot be opened gives an empty vector, which DecodePng answers
// with an error.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint8_t AlphaAt(const pinpics::Picture& p, int x, int row) {
    return p.rgba[static_cast<std::size_t>((row * p.width + x) * 4 + 3)];
}

TEST(PinPics_Art, PicturesAreSmallNumberedAndStandOnAClearBackground) {
    const auto pictures = pinpics::AllPictures();
    ASSERT_GE(pictures.size(), 4u);
    std::set<int> numbers;
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        numbers.insert(p.number);
        // Fatal, because with width 0 the corner lookup below would index in front of the buffer.
        ASSERT_GT(p.width, 0) << "ragged row or unknown colour in the art";
        EXPECT_GE(p.width, 8);
        EXPECT_LE(p.width, 24);
        EXPECT_GE(p.height, 8);
        EXPECT_LE(p.height, 24);
        ASSERT_EQ(p.rgba.size(), static_cast<std::size_t>(p.width * p.height * 4));
        EXPECT_EQ(AlphaAt(p, 0, 0) + AlphaAt(p, p.width - 1, 0), 0) << "top corners must be transparent";
        std::size_t opaque = 0;
        // Starts at the first alpha byte and steps one pixel at a time. rgba.size() / 4 is the
        // pixel count, so a 16 x 16 picture must have from 86 to 255 visible pixels out of 256.
        for (std::size_t i = 3; i < p.rgba.size(); i += 4) opaque += p.rgba[i] > 0;
        EXPECT_GT(opaque, p.rgba.size() / 4 / 3) << "too little drawn to make a level";
        EXPECT_LT(opaque, p.rgba.size() / 4) << "no transparent background";
    }
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), static_cast<int>(pictures.size())) << "numbers must run 1..N without gaps";
}

TEST(PinPics_Png, EncodingIsStableAndDecodesToTheSamePixels) {
    for (const auto& p : pinpics::AllPictures()) {
        const auto bytes = pinpics::EncodePng(p.width, p.height, p.rgba);
        EXPECT_EQ(bytes, pinpics::EncodePng(p.width, p.height, p.rgba));
        const pinpics::DecodedPng decoded = pinpics::DecodePng(bytes);
        ASSERT_EQ(decoded.error, "") << p.name;
        EXPECT_EQ(decoded.width, p.width);
        EXPECT_EQ(decoded.height, p.height);
        EXPECT_EQ(decoded.rgba, p.rgba) << p.name;
    }
}

// Compares pixels, not bytes: another zlib may pack the same pixels differently.
TEST(PinPics_Png, CommittedPicturesMatchTheGenerator) {
    for (const auto& p : pinpics::AllPictures()) {
        const auto path = std::filesystem::path(PINSTOOL_IMAGES_DIR) / (std::to_string(p.number) + ".png");
        SCOPED_TRACE(path.string());
        const pinpics::DecodedPng decoded = pinpics::DecodePng(ReadBytes(path));
        ASSERT_EQ(decoded.error, "") << "run pinpics on assets/Images to refresh it";
        EXPECT_EQ(decoded.width, p.width);
        EXPECT_EQ(decoded.height, p.height);
        EXPECT_EQ(decoded.rgba, p.rgba);

        // Decoded rows run from the top down, hence TopFirst. Every pixel with alpha above 0 must
        // become one pin, which the count below compares.
        const pinstool::Rgba8Picture picture{decoded.width, decoded.height, pinstool::RowOrder::TopFirst,
                                             decoded.rgba};
        const pinstool::PinsResult pins = pinstool::ExtractPins(p.number, &picture);
        ASSERT_TRUE(pins.ok()) << pins.error;
        std::size_t opaque = 0;
        for (std::size_t i = 3; i < decoded.rgba.size(); i += 4) opaque += decoded.rgba[i] > 0;
        EXPECT_EQ(pins.pins.size(), opaque);
    }
}

// Rows filtered Sub, Up, Average and Paeth, as image editors write them; the filters are applied here.
TEST(PinPics_Png, DecoderUndoesEveryRowFilter) {
    // Four rows give each of the filters 1 to 4 one row of its own.
    const int width = 3, height = 4, stride = width * 4;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(stride * height));
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>((i * 97 + 13) % 251);
    // Neighbours left of the row or above the picture count as 0, as the PNG filters define them.
    auto at = [&](int row, int i) -> int {
        return row < 0 || i < 0 ? 0 : pixels[static_cast<std::size_t>(row * stride + i)];
    };
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        const int filter = y + 1;
        raw.push_back(static_cast<std::uint8_t>(filter));
        for (int i = 0; i < stride; ++i) {
            // The same channel in the pixel to the left, the one above and the one above left.
            // They come from the unfiltered pixels, which is what a decoder has rebuilt by then.
            const int a = at(y, i - 4), b = at(y - 1, i), c = at(y - 1, i - 4);
            int predicted = filter == 1 ? a : filter == 2 ? b : filter == 3 ? (a + b) / 2 : 0;
            if (filter == 4) {
                // Paeth takes the neighbour nearest to a + b - c, with ties going to a, then b.
                // For byte 4 of the last row a = 242, b = 219, c = 82, so p = 379, the distances
                // are 137, 160 and 297, and a wins.
                const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                predicted = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
            }
            // The cast wraps modulo 256: 5 - 10 is stored as 251, and adding 10 back gives 5
            // again.
            raw.push_back(static_cast<std::uint8_t>(at(y, i) - predicted));
        }
    }
    // Take a real file's chunks and swap in the filtered data.
    auto file = pinpics::EncodePng(width, height, pixels);
    // compressBound gives the worst case for the buffer; compress then overwrites packedSize with
    // the length really used, so the resize must follow it.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    ASSERT_EQ(compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size())), Z_OK);
    packed.resize(packedSize);
    const std::size_t idat = 8 + 25;  // signature, then IHDR of 13 bytes + 12 framing
    // Keeps the signature and IHDR, which already describe a picture of this size, and drops every
    // chunk after them.
    file.resize(idat);
    // PNG stores its integers with the highest byte first.
    auto putU32 = [&](std::uint32_t v) {
        for (int s = 24; s >= 0; s -= 8) file.push_back(static_cast<std::uint8_t>(v >> s));
    };
    putU32(static_cast<std::uint32_t>(packed.size()));
    // An index, not a pointer, since the inserts below may move the buffer.
    const std::size_t typeAt = file.size();
    file.insert(file.end(), {'I', 'D', 'A', 'T'});
    file.insert(file.end(), packed.begin(), packed.end());
    // The CRC covers the type and the data but not the length field, hence 4 + packed.size() from
    // typeAt.
    putU32(static_cast<std::uint32_t>(crc32(0L, file.data() + typeAt, static_cast<uInt>(4 + packed.size()))));
    putU32(0);
    // IEND has no data, so its CRC covers the type alone and is the same in every PNG.
    file.insert(file.end(), {'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82});

    const pinpics::DecodedPng decoded = pinpics::DecodePng(file);
    ASSERT_EQ(decoded.error, "");
    EXPECT_EQ(decoded.rgba, pixels);
}

TEST(PinPics_Png, DamagedFilesAreRefused) {
    const pinpics::Picture heart = pinpics::AllPictures().front();
    const auto good = pinpics::EncodePng(heart.width, heart.height, heart.rgba);
    auto flipped = good;
    // With IDAT right after IHDR, its data starts at 33 + 8 = 41, past its length and type.
    flipped[45] ^= 0x01;  // inside the IDAT data: its CRC no longer matches
    const std::vector<std::uint8_t> cases[] = {
        {},
        std::vector<std::uint8_t>(good.begin(), good.begin() + 8),
        std::vector<std::uint8_t>(good.begin(), good.end() - 20),
        flipped,
        {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0},
    };
    for (const auto& bytes : cases) {
        const pinpics::DecodedPng decoded = pinpics::DecodePng(bytes);
        EXPECT_NE(decoded.error, "") << bytes.size() << " bytes";
        // A refusal must not hand back partly decoded pixels.
        EXPECT_TRUE(decoded.rgba.empty());
    }
}

}  // namespace
