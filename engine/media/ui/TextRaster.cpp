// SDL_ttf text rendering with a font cache, greedy word wrap and size guards.
#include "engine/media/ui/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Textures beyond this many pixels a side are refused by some GPU back ends; text is cut to fit.
constexpr int kMaxTextureSide = 4096;

// Open fonts, by file, size and outline. Each holds a FreeType face and its shaping tables (a few
// hundred KB), and labels ask for many sizes, so only the most recently used few stay open; one
// closed reopens from its file in about a millisecond when asked for again.
class FontCache {
public:
    static constexpr size_t kMaxOpen = 12;  // at least 2: a call holds a fill and an outline font
    ~FontCache() {
        // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
        for (auto& [k, f] : fonts_)
            if (f.font) TTF_CloseFont(f.font);
        if (inited_) TTF_Quit();
    }
    // The cache keeps ownership, and a later Get may close the font to make room, so callers use
    // the pointer within their own call and do not store it. Null means the font could not be
    // opened.
    TTF_Font* Get(const std::string& path, int size, int outline) {
        // The outline is a setting of the open font itself, so each outline width needs a font of
        // its own.
        auto key = std::make_tuple(path, size, outline);
        auto it = fonts_.find(key);
        if (it != fonts_.end()) {
            it->second.lastUse = ++clock_;
            return it->second.font;
        }
        if (failed_.count(key)) return nullptr;
        if (!inited_) {
            if (TTF_Init() != 0) {
                failed_.insert(key);
                LogOnce(Str("cannot start SDL_ttf: ", TTF_GetError()));
                return nullptr;
            }
            inited_ = true;
        }
        TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), size);
        if (!f) {
            failed_.insert(key);
            LogOnce(Str("cannot open font \"", path, "\": ",
                        path.empty() ? "no font installed" : TTF_GetError(), "; its labels draw nothing"));
            return nullptr;
        }
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(f, outline);
        // Room is made before the new font goes in, so it cannot be the one closed. A fill font
        // fetched just before its outline font has the newest use and stays open too.
        if (fonts_.size() >= kMaxOpen) CloseLeastRecent();
        fonts_[key] = {f, ++clock_};
        return f;
    }

private:
    struct Open {
        TTF_Font* font = nullptr;
        uint64_t lastUse = 0;
    };
    void CloseLeastRecent() {
        auto victim = fonts_.begin();
        for (auto it = fonts_.begin(); it != fonts_.end(); ++it)
            if (it->second.lastUse < victim->second.lastUse) victim = it;
        TTF_CloseFont(victim->second.font);
        fonts_.erase(victim);
    }
    void LogOnce(const std::string& msg) {
        // Failures are remembered per size and outline, but the message names just the path and
        // reason, so a missing font asked for in ten sizes is logged once.
        if (logged_.insert(msg).second) Log::Error(msg);
    }
    std::map<std::tuple<std::string, int, int>, Open> fonts_;
    std::set<std::tuple<std::string, int, int>> failed_;  // tried once: asking again gives nothing
    std::set<std::string> logged_;
    uint64_t clock_ = 0;
    bool inited_ = false;
};

FontCache& Fonts() {
    static FontCache cache;
    return cache;
}

// Byte length of the first `chars` characters of valid UTF-8 starting at `from`.
size_t Utf8Bytes(const std::string& s, size_t from, int chars) {
    size_t i = from;
    while (i < s.size() && chars > 0) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length: 0xC3 starts two bytes, 0xE2 three and 0xF0 four. That
        // holds for the output of SanitizeUtf8, not for raw input.
        i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        --chars;
    }
    return std::min(i, s.size()) - from;
}

int RunWidth(TTF_Font* f, const std::string& s) {
    if (s.empty()) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(f, s.c_str(), &w, &h);
    return w;
}

// The widest digit's advance: the cell every digit gets in tabular mode.
int DigitCell(TTF_Font* f) {
    int cell = 0;
    for (Uint32 c = '0'; c <= '9'; ++c) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
        // A digit the font cannot measure is passed over and does not affect the cell.
        if (TTF_GlyphMetrics32(f, c, &minx, &maxx, &miny, &maxy, &adv) == 0) cell = std::max(cell, adv);
    }
    return cell;
}

// A line cut into runs of other characters and single digits (tabular mode only).
struct Piece {
    std::string text;
    bool digit;
};
// "Lv 12!" becomes "Lv ", "1", "2" and "!". Going byte by byte is fine in UTF-8, since the bytes
// of longer characters are 0x80 or above and cannot look like a digit.
std::vector<Piece> Pieces(const std::string& line, bool tabular) {
    std::vector<Piece> out;
    for (char ch : line) {
        bool d = tabular && ch >= '0' && ch <= '9';
        if (d || out.empty() || out.back().digit)
            out.push_back({std::string(1, ch), d});
        else
            out.back().text += ch;
    }
    return out;
}

// Has to add up widths just as RasterizeText advances its pen, or right-aligned and centred lines
// would be misplaced.
int TextWidth(TTF_Font* f, const std::string& s, bool tabular) {
    if (!tabular || s.find_first_of("0123456789") == std::string::npos) return RunWidth(f, s);
    int cell = DigitCell(f), w = 0;
    for (const Piece& p : Pieces(s, true)) w += p.digit ? cell : RunWidth(f, p.text);
    return w;
}

// Cuts `s` to the longest prefix narrower than `width` (at least one character).
size_t FitPrefix(TTF_Font* f, const std::string& s, size_t from, int width) {
    int extent = 0, count = 0;
    TTF_MeasureUTF8(f, s.c_str() + from, std::max(1, width), &extent, &count);
    // SDL_ttf counts characters, so the count is turned into bytes. Taking at least one keeps the
    // word-breaking loop moving even when the width is too small for any glyph.
    size_t bytes = Utf8Bytes(s, from, std::max(1, count));
    return bytes == 0 ? s.size() - from : bytes;
}

struct Lines {
    std::vector<std::string> lines;
    int maxWidth = 0;
};

// Splits at newlines first, then fills each line with words up to the wrap width. Once maxLines is
// reached the rest of the text is dropped.
Lines BreakLines(TTF_Font* f, const std::string& text, float wrap, size_t maxLines, int maxWidth,
                 bool tabular) {
    Lines out;
    auto push = [&](std::string line) {
        if (out.lines.size() >= maxLines) return;
        int w = TextWidth(f, line, tabular);
        if (w > maxWidth) {
            // Too wide even for one texture: cut it and mark the cut.
            static const std::string kEllipsis = "\xE2\x80\xA6";
            size_t keep = FitPrefix(f, line, 0, maxWidth - TextWidth(f, kEllipsis, tabular));
            line = line.substr(0, keep) + kEllipsis;
            // Measured again because FitPrefix goes by plain glyph widths, while tabular digits
            // take a whole cell each.
            w = TextWidth(f, line, tabular);
        }
        out.maxWidth = std::max(out.maxWidth, w);
        out.lines.push_back(std::move(line));
    };
    size_t start = 0;
    // The <= lets a closing newline count: "a\n" gives "a" and an empty line. After the last
    // paragraph start is size + 1, which ends the loop.
    while (start <= text.size() && out.lines.size() < maxLines) {
        size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        start = nl == std::string::npos ? text.size() + 1 : nl + 1;
        if (wrap <= 0) {
            push(para);
            continue;
        }
        int limit = std::max(1, int(wrap));
        std::string line;
        size_t i = 0;
        while (i < para.size() && out.lines.size() < maxLines) {
            size_t sp = para.find(' ', i);
            // Two spaces in a row yield an empty word, which keeps the second space within a line.
            // At the start of a line the empty word adds nothing, so leading spaces disappear.
            std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
            i = sp == std::string::npos ? para.size() : sp + 1;
            std::string candidate = line.empty() ? word : line + " " + word;
            if (TextWidth(f, candidate, tabular) <= limit) {
                line = std::move(candidate);
                continue;
            }
            if (!line.empty()) push(std::move(line));
            line.clear();
            // A word wider than the line is broken between characters.
            size_t at = 0;
            while (out.lines.size() < maxLines) {
                size_t n = FitPrefix(f, word, at, limit);
                if (at + n >= word.size()) break;  // the rest fits on one line
                push(word.substr(at, n));
                at += n;
            }
            // The tail of a broken word starts the next line, where following words may still join
            // it.
            line = word.substr(std::min(at, word.size()));
        }
        // Runs for an empty paragraph too, so a blank line keeps its height.
        push(std::move(line));
    }
    return out;
}

bool IsBlank(const std::string& s) { return s.find_first_not_of(" \n") == std::string::npos; }

// Copies the coverage of a rendered line into a white RGBA buffer (keeping the larger alpha).
void BlitAlpha(SDL_Surface* src, std::vector<uint8_t>& dst, int dstW, int dstH, int x, int y) {
    if (!src) return;
    // Fixes the byte order to R, G, B, A, so alpha is at byte 3 whatever format SDL_ttf returned.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (!s) return;
    SDL_LockSurface(s);
    for (int j = 0; j < s->h; ++j) {
        int ty = y + j;
        if (ty < 0 || ty >= dstH) continue;
        // A surface's rows may be padded, so they are stepped by pitch and not by width times 4.
        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + size_t(j) * s->pitch;
        for (int i = 0; i < s->w; ++i) {
            int tx = x + i;
            if (tx < 0 || tx >= dstW) continue;
            uint8_t a = row[i * 4 + 3];
            uint8_t& d = dst[(size_t(ty) * dstW + tx) * 4 + 3];
            // Neighbouring pieces can overlap, above all in the outline, and plain copying would
            // let the clear edge of one erase the other.
            d = std::max(d, a);
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
}

}  // namespace

// Makes the valid UTF-8 that Utf8Bytes relies on. Newlines stay, a tab becomes one space and other
// control characters are dropped.
std::string SanitizeUtf8(const std::string& in) {
    static const char kReplacement[] = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(in.size());
    size_t i = 0, n = in.size();
    // Checks the end of the string as well, so a sequence cut off there counts as invalid.
    auto cont = [&](size_t k) { return k < n && (static_cast<unsigned char>(in[k]) & 0xC0) == 0x80; };
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(in[i]);
        if (c < 0x80) {
            if (c == '\n')
                out += '\n';
            else if (c == '\t')
                out += ' ';
            else if (c >= 0x20 && c != 0x7F)
                out += char(c);
            ++i;
            continue;
        }
        size_t len = 0;
        bool ok = false;
        // 0xC0 and 0xC1 could only start overlong forms of ASCII, so they are left to the
        // replacement branch.
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            ok = cont(i + 1);
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            unsigned char c1 = i + 1 < n ? static_cast<unsigned char>(in[i + 1]) : 0;
            // After 0xE0 a second byte below 0xA0 is an overlong form, and after 0xED one above
            // 0x9F is a surrogate. Neither is valid UTF-8.
            ok = cont(i + 1) && cont(i + 2) && !(c == 0xE0 && c1 < 0xA0) && !(c == 0xED && c1 > 0x9F);
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            unsigned char c1 = i + 1 < n ? static_cast<unsigned char>(in[i + 1]) : 0;
            // Likewise 0xF0 needs 0x90 or more to not be overlong, and 0xF4 with more than 0x8F
            // would pass U+10FFFF.
            ok = cont(i + 1) && cont(i + 2) && cont(i + 3) && !(c == 0xF0 && c1 < 0x90) &&
                 !(c == 0xF4 && c1 > 0x8F);
        }
        if (ok) {
            out.append(in, i, len);
            i += len;
        } else {
            out += kReplacement;
            // Moves on by one byte, so a good character right after a bad byte survives: 0xC3
            // followed by "b" gives the mark and then "b".
            ++i;
        }
    }
    return out;
}

namespace {
// The lookup is kept: the default font is asked for by every label.
struct FontLookup {
    std::string folder;
    std::string path;
    bool done = false;
};
FontLookup& Lookup() {
    static FontLookup lookup;
    return lookup;
}
}  // namespace

void SetDefaultFontFolder(const std::string& folder) {
    Lookup().folder = folder;
    // Makes the next DefaultFontPath search again with the new folder.
    Lookup().done = false;
}

// The first existing candidate wins, with the set folder ahead of the system ones. An empty result
// is remembered as well, and FontCache reports it as no font installed.
const std::string& DefaultFontPath() {
    FontLookup& l = Lookup();
    if (l.done) return l.path;
    l.done = true;
    l.path.clear();
    std::vector<std::string> candidates;
    if (!l.folder.empty())
        for (const char* name : {"Comfortaa-Bold.ttf", "DejaVuSans-Bold.ttf"})
            candidates.push_back(l.folder + "/" + name);
    candidates.push_back("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf");
    candidates.push_back("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    for (const std::string& p : candidates) {
        // With an error code, exists does not throw on a file system error and the candidate is
        // simply passed over.
        std::error_code ec;
        if (std::filesystem::exists(p, ec)) {
            l.path = p;
            break;
        }
    }
    return l.path;
}

// False means there is no font, while blank text is a success with size 0. The outline just widens
// the result, so no outline font is opened here.
bool MeasureText(const std::string& raw, const TextRasterDef& def, float& width, float& height) {
    width = height = 0;
    TTF_Font* f =
        Fonts().Get(def.font.empty() ? DefaultFontPath() : def.font, std::clamp(def.pixelSize, 1, 1024), 0);
    if (!f) return false;
    std::string text = SanitizeUtf8(raw);
    if (IsBlank(text)) return true;
    int step = std::max(1, int(std::lround(TTF_FontLineSkip(f) * def.lineSpacing)));
    // With a font height of 48 and a step of 50 this allows (4096 - 48) / 50 + 1 = 81 lines, which
    // take 80 * 50 + 48 = 4048 pixels.
    size_t maxLines = size_t(std::max(1, (kMaxTextureSide - TTF_FontHeight(f)) / step + 1));
    Lines lines = BreakLines(f, text, def.wrapWidth, maxLines, kMaxTextureSide, def.tabularDigits);
    width = float(lines.maxWidth + 2 * def.outline);
    // The last line takes the font's height and not a step: three lines at step 50, height 48 and
    // outline 2 make 100 + 48 + 4 = 152.
    height = float((int(lines.lines.size()) - 1) * step + TTF_FontHeight(f) + 2 * def.outline);
    return true;
}

TextRaster RasterizeText(const std::string& raw, const TextRasterDef& def) {
    TextRaster out;
    const std::string& path = def.font.empty() ? DefaultFontPath() : def.font;
    int size = std::clamp(def.pixelSize, 1, 1024);
    int o = std::clamp(def.outline, 0, size);
    TTF_Font* f = Fonts().Get(path, size, 0);
    if (!f) return out;
    // If the outline font cannot be opened, fo is null and the text is drawn with its fill alone.
    TTF_Font* fo = o > 0 ? Fonts().Get(path, size, o) : nullptr;
    std::string text = SanitizeUtf8(raw);
    if (IsBlank(text)) return out;

    int step = std::max(1, int(std::lround(TTF_FontLineSkip(f) * def.lineSpacing)));
    int fh = TTF_FontHeight(f);
    size_t maxLines = size_t(std::max(1, (kMaxTextureSide - fh - 2 * o) / step + 1));
    Lines lines = BreakLines(f, text, def.wrapWidth, maxLines, kMaxTextureSide - 2 * o, def.tabularDigits);
    if (lines.lines.empty() || lines.maxWidth <= 0) return out;

    int W = lines.maxWidth + 2 * o, H = (int(lines.lines.size()) - 1) * step + fh + 2 * o;
    // White everywhere with alpha cleared below, so BlitAlpha has just the alpha to write. The
    // outline layer is copied after the clearing and starts out equally clear.
    std::vector<uint8_t> fill(size_t(W) * H * 4, 255), outline;
    for (size_t i = 3; i < fill.size(); i += 4) fill[i] = 0;
    if (fo) outline = fill;
    SDL_Color white{255, 255, 255, 255};
    for (size_t li = 0; li < lines.lines.size(); ++li) {
        const std::string& line = lines.lines[li];
        if (IsBlank(line)) continue;
        int lw = TextWidth(f, line, def.tabularDigits);
        int x = def.align == TextAlign::Left    ? 0
                : def.align == TextAlign::Right ? lines.maxWidth - lw
                                                : (lines.maxWidth - lw) / 2;
        int y = int(li) * step;
        bool tabular = def.tabularDigits && line.find_first_of("0123456789") != std::string::npos;
        // A line without tabular digits is rendered as one piece, which keeps the font's kerning
        // across it.
        std::vector<Piece> pieces = tabular ? Pieces(line, true) : std::vector<Piece>{{line, false}};
        int cell = tabular ? DigitCell(f) : 0;
        int pen = x;
        for (const Piece& piece : pieces) {
            int w = RunWidth(f, piece.text);
            // In a cell of 20 a "1" that is 12 wide is drawn 4 further right, and the pen still
            // moves 20, so "11" takes as much room as "88".
            int at = piece.digit ? pen + (cell - w) / 2 : pen;  // digits centred in their cell
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, piece.text.c_str(), white)) {
                // The outline font's glyphs are larger by o on every side, so the outline goes at
                // the pen itself and the fill is shifted by o to sit in its middle.
                BlitAlpha(s, fill, W, H, at + o, y + o);
                SDL_FreeSurface(s);
            }
            if (fo)
                if (SDL_Surface* s = TTF_RenderUTF8_Blended(fo, piece.text.c_str(), white)) {
                    BlitAlpha(s, outline, W, H, at, y);
                    SDL_FreeSurface(s);
                }
            pen += piece.digit ? cell : w;
        }
    }
    out.fill = Texture::FromRGBA(W, H, std::move(fill));
    if (fo) out.outline = Texture::FromRGBA(W, H, std::move(outline));
    // The size includes the outline on both sides, which Text takes into account when it aligns
    // the quad.
    out.width = W;
    out.height = H;
    out.lineCount = int(lines.lines.size());
    return out;
}

}  // namespace eng
