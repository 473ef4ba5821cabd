// PNG chunks, zlib streams and row filters for 8-bit RGBA.
#include "PngRgba.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace pinpics {
namespace {

// Encodes RGBA pixels as PNG and decodes them again. Encoding puts a filter byte before each row,
// compresses all rows as one zlib stream and wraps it in chunks after the signature. Decoding
// walks the chunks, checks their CRCs and collects the compressed data, then inflates it and
// undoes the filters once the size is known and accepted. A decoding failure is reported through
// the error text, so callers look at that before the other fields.
constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Bounds the memory a header can ask for: 4096 x 4096 pixels at 4 bytes is 64 MiB, plus one filter
// byte per row.
constexpr int kMaxSide = 4096;

// PNG stores integers with the high byte first, so 13 is written as 00 00 00 0D on any machine.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.insert(out.end(), {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                           static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
}

// The bytes are widened to unsigned before the shift; as plain int, a first byte of 0x80 or more
// would be shifted into the sign bit. The caller must make sure four bytes are readable.
std::uint32_t GetU32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The length field counts the data alone, so an empty chunk still takes 12 bytes: length, type and
// CRC.
void PutChunk(std::vector<std::uint8_t>& out, const char type[5], const std::vector<std::uint8_t>& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    // An index rather than a pointer, because the inserts below may move the buffer.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers the type and the data.
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
    PutU32(out, static_cast<std::uint32_t>(crc));
}

// Returns the neighbour closest to a + b - c, with ties going to a, then b. For a = 10, b = 20, c
// = 12 the estimate is 18, the distances are 8, 2 and 6, and b is returned. The tie order is part
// of the PNG format, so changing it would corrupt decoded rows.
int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Undoes the row filters in place; `raw` holds height rows of 1 filter byte + stride bytes.
bool Unfilter(std::vector<std::uint8_t>& raw, int width, int height, std::vector<std::uint8_t>& rgba) {
    const std::size_t stride = static_cast<std::size_t>(width) * 4u;
    rgba.assign(stride * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t filter = raw[static_cast<std::size_t>(y) * (stride + 1)];
        const std::uint8_t* in = &raw[static_cast<std::size_t>(y) * (stride + 1) + 1];
        std::uint8_t* row = &rgba[static_cast<std::size_t>(y) * stride];
        // Points into the output, at the row already rebuilt, which is why rows must be handled
        // from the top down. The first row has none above it and uses zeros.
        const std::uint8_t* up = y > 0 ? row - stride : nullptr;
        for (std::size_t i = 0; i < stride; ++i) {
            // Four bytes back is the same channel of the pixel to the left. It is read from the
            // rebuilt row, not from the filtered input.
            const int a = i >= 4 ? row[i - 4] : 0;
            const int b = up ? up[i] : 0;
            const int c = (up && i >= 4) ? up[i - 4] : 0;
            int predicted = 0;
            switch (filter) {
                case 0:
                    predicted = 0;
                    break;
                case 1:
                    predicted = a;
                    break;
                case 2:
                    predicted = b;
                    break;
                case 3:
                    // The sum is an int, so 200 and 100 average to 150 instead of wrapping first.
                    predicted = (a + b) / 2;
                    break;
                case 4:
                    predicted = Paeth(a, b, c);
                    break;
                default:
                    return false;
            }
            // The cast keeps the result modulo 256, as the filters require: 250 + 10 becomes 4.
            row[i] = static_cast<std::uint8_t>(in[i] + predicted);
        }
    }
    return true;
}

}  // namespace

// The pixel vector must hold at least width * height * 4 bytes, since rows are copied by offset.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
    const std::size_t stride = static_cast<std::size_t>(width) * 4u;
    std::vector<std::uint8_t> raw;
    raw.reserve((stride + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // filter "None": the pictures are tiny, smaller files are not worth a choice
        const auto* row = rgba.data() + static_cast<std::size_t>(y) * stride;
        raw.insert(raw.end(), row, row + stride);
    }
    // Goes in as the buffer's capacity, large enough for the worst case, and comes back as the
    // bytes used; the resize then cuts off the unused tail.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9);
    packed.resize(packedSize);

    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(width));
    PutU32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // depth 8, RGBA, deflate, adaptive filters, no interlace

    std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

DecodedPng DecodePng(const std::vector<std::uint8_t>& file) {
    DecodedPng result;
    if (file.size() < kSignature.size() ||
        std::memcmp(file.data(), kSignature.data(), kSignature.size()) != 0) {
        result.error = "not a PNG file";
        return result;
    }
    std::vector<std::uint8_t> packed;
    bool haveHeader = false, ended = false;
    std::size_t at = kSignature.size();
    while (!ended) {
        // 12 is the size of a chunk without data. The subtraction cannot wrap, because the checks
        // here and below keep the position within the file.
        if (file.size() - at < 12) {
            result.error = "file ends inside a chunk";
            return result;
        }
        const std::uint32_t length = GetU32(&file[at]);
        // Compared by subtraction, so a huge length cannot overflow a sum. In a 100-byte file, the
        // chunk at 8 may hold up to 80 bytes.
        if (length > file.size() - at - 12) {
            result.error = "chunk runs past the end of the file";
            return result;
        }
        const std::uint8_t* type = &file[at + 4];
        const std::uint8_t* data = type + 4;
        const uLong crc = crc32(0L, type, static_cast<uInt>(4 + length));
        if (crc != GetU32(data + length)) {
            result.error = "chunk CRC mismatch";
            return result;
        }
        if (std::memcmp(type, "IHDR", 4) == 0 && length == 13) {
            // Clamped to 4097 before the cast, so a huge value cannot turn negative and still
            // fails the size check after the loop.
            result.width = static_cast<int>(std::min<std::uint32_t>(GetU32(data), kMaxSide + 1));
            result.height = static_cast<int>(std::min<std::uint32_t>(GetU32(data + 4), kMaxSide + 1));
            if (data[8] != 8 || data[9] != 6 || data[10] != 0 || data[11] != 0 || data[12] != 0) {
                result.error = "only 8-bit RGBA, non-interlaced PNGs are read";
                return result;
            }
            haveHeader = true;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // A PNG may split its pixel stream over several chunks at arbitrary points, so the
            // pieces are joined before inflating.
            packed.insert(packed.end(), data, data + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
        }
        at += 12 + length;
    }
    if (!haveHeader || result.width <= 0 || result.height <= 0 || result.width > kMaxSide ||
        result.height > kMaxSide) {
        result.error = "missing or unsupported picture size";
        return result;
    }
    const std::size_t stride = static_cast<std::size_t>(result.width) * 4u;
    std::vector<std::uint8_t> raw((stride + 1) * static_cast<std::size_t>(result.height));
    uLongf rawSize = static_cast<uLongf>(raw.size());
    // The size passes in as capacity and returns as the count written. A longer stream fails in
    // uncompress, a shorter one fails the comparison; a 2 x 2 picture needs exactly (8 + 1) * 2 =
    // 18 bytes.
    if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        rawSize != raw.size()) {
        result.error = "pixel data does not inflate to the picture size";
        return result;
    }
    if (!Unfilter(raw, result.width, result.height, result.rgba)) {
        result.error = "unknown row filter";
        // Rows before the bad one were already written. Width and height stay set.
        result.rgba.clear();
    }
    return result;
}

}  // namespace pinpics
