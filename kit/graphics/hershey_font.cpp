/*
 * Turns the text of a .jhf file into a stroked font. loadJhfFont reads the whole file, parseJhf
 * cuts it into records, glyphFrom decodes each record into edges and strokes, and fromGlyphs keeps
 * the glyphs for the printable characters and measures their common height. A failure at any step
 * comes back as an empty optional, so a caller gets a complete font or none.
 */
#include "kit/graphics/hershey_font.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

namespace kit {
namespace {

constexpr char kOrigin = 'R';
constexpr std::string_view kPenUp = " R";
constexpr std::size_t kNumberColumns = 5;
constexpr std::size_t kCountColumns = 3;

bool isLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// Blanks may stand before the number but not after it: "  9" is 9, while "9  " is refused. Zero is
// refused too, because glyphFrom reads the first pair unconditionally.
std::optional<std::size_t> pairCount(std::string_view columns) {
    const std::size_t first = columns.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    std::size_t value = 0;
    const auto* end = columns.data() + columns.size();
    const auto [stop, error] = std::from_chars(columns.data() + first, end, value);
    if (error != std::errc{} || stop != end || value == 0) return std::nullopt;
    return value;
}

// "MWRFRT" gives the edges -5 and 5 and one stroke from (0, -12) to (0, 2). The list starts with
// one empty stroke so that back() has something to add to.
Glyph glyphFrom(std::string_view pairs) {
    Glyph glyph{.left = pairs[0] - kOrigin, .right = pairs[1] - kOrigin, .strokes = {{}}};
    for (std::size_t at = 2; at + 1 < pairs.size(); at += 2) {
        const std::string_view pair = pairs.substr(at, 2);
        if (pair == kPenUp) {
            glyph.strokes.emplace_back();
        } else {
            glyph.strokes.back().push_back({pair[0] - kOrigin, pair[1] - kOrigin});
        }
    }
    // A glyph with edges alone, or a pen lift at either end, leaves empty strokes, and drawing
    // takes the first point of each stroke.
    std::erase_if(glyph.strokes, [](const auto& stroke) { return stroke.empty(); });
    return glyph;
}

}  // namespace

std::optional<StrokeFont> StrokeFont::fromGlyphs(std::vector<Glyph> glyphs) {
    if (glyphs.size() < kGlyphs) return std::nullopt;
    glyphs.resize(kGlyphs);
    return StrokeFont(std::move(glyphs));
}

StrokeFont::StrokeFont(std::vector<Glyph> glyphs) : glyphs_(std::move(glyphs)) {
    // The limits start reversed, so that the first point replaces both; if they are still reversed
    // at the end, no glyph had a point.
    top_ = std::numeric_limits<int>::max();
    bottom_ = std::numeric_limits<int>::min();
    for (const auto& glyph : glyphs_) {
        for (const auto& stroke : glyph.strokes) {
            for (const FontPoint point : stroke) {
                top_ = std::min(top_, point.y);
                bottom_ = std::max(bottom_, point.y);
            }
        }
    }
    if (top_ > bottom_) top_ = bottom_ = 0;
}

const Glyph& StrokeFont::glyph(char c) const {
    // Without the cast a character above 127 could be negative where char is signed. 'A' is 65 and
    // so takes index 33.
    const int code = static_cast<unsigned char>(c);
    const int shown = code >= kFirst && code <= kLast ? code : '?';
    return glyphs_[static_cast<std::size_t>(shown - kFirst)];
}

std::optional<std::vector<Glyph>> parseJhf(std::string_view text) {
    std::vector<Glyph> glyphs;
    std::size_t at = 0;
    for (;;) {
        while (at < text.size() && isLineEnd(text[at])) ++at;
        if (at == text.size()) return glyphs;
        // The glyph number is skipped unread, since glyphs are taken by their order in the file.
        if (text.size() - at < kNumberColumns + kCountColumns) return std::nullopt;
        const auto pairs = pairCount(text.substr(at + kNumberColumns, kCountColumns));
        if (!pairs) return std::nullopt;
        at += kNumberColumns + kCountColumns;
        std::string record;
        // Only line ends are dropped from a record. Blanks count, as they are half of the pen-up
        // pair, so a count of 12 needs 24 characters.
        while (record.size() < 2 * *pairs && at < text.size()) {
            const char c = text[at++];
            if (!isLineEnd(c)) record += c;
        }
        if (record.size() < 2 * *pairs) return std::nullopt;
        glyphs.push_back(glyphFrom(record));
    }
}

namespace {

std::optional<std::string> fileText(const std::filesystem::path& file) {
    std::error_code error;
    // The error code keeps a missing file from throwing, and a directory is turned away before it
    // is opened.
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    try {
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad()) return std::nullopt;
        return text;
    } catch (const std::ios_base::failure&) {
        // The library reports some read errors by throwing, whatever the stream's exception mask.
        return std::nullopt;
    }
}

}  // namespace

std::optional<StrokeFont> loadJhfFont(const std::filesystem::path& file) {
    const auto text = fileText(file);
    if (!text) return std::nullopt;
    auto glyphs = parseJhf(*text);
    if (!glyphs) return std::nullopt;
    return StrokeFont::fromGlyphs(std::move(*glyphs));
}

}  // namespace kit
