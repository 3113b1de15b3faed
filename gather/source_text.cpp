/*
 * Splits the bytes of an object file into lines, reads keywords and numbers from them, and makes
 * text fit to show in findings. The lines, keywords and digits returned are views into the
 * caller's text, which must outlive them; shown, quoted and printable build new strings. shown
 * takes code page 437 and printable takes UTF-8, so they are not interchangeable, though both
 * write control characters through escaped.
 */
#include "gather/source_text.hpp"

#include <algorithm>
#include <cstdint>

#include "kit/cp437.hpp"

namespace gather {
namespace {

// Numbers are held here after each digit, so the next step reaches at most 10,000,000,009, which a
// 64-bit long holds however many digits follow.
constexpr long kHuge = 1'000'000'000;
constexpr std::size_t kShownCharacters = 60;
constexpr std::string_view kCutMark = "…";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The parameter is unsigned on purpose: as negative signed chars, bytes from 0x80 up would pass
// for controls.
bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

// A control character as a finding writes it: \t, \r, \n, or \x and two hexadecimal digits.
std::string escaped(unsigned char c) {
    if (c == '\t') return "\\t";
    if (c == '\r') return "\\r";
    if (c == '\n') return "\\n";
    constexpr std::string_view kHex = "0123456789abcdef";
    // The high half of the byte comes first: 0x1b gives "\x1b".
    return std::string("\\x") + kHex[c >> 4] + kHex[c & 0xf];
}

// The length of the UTF-8 character that begins the text, 0 when it begins none or a C1 control.
std::size_t utf8Length(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead >= 0xf0 && lead < 0xf5 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xc0) != 0x80) return 0;
    }
    // U+0080 to U+009F are written 0xc2 0x80 to 0xc2 0x9f; 0xc2 0xa0 is the first pair past them.
    const bool c1 = lead == 0xc2 && static_cast<unsigned char>(text[1]) < 0xa0;
    return c1 ? 0 : length;
}

}  // namespace

bool endsLinesWithCrAlone(std::string_view bytes) {
    return bytes.find('\n') == std::string_view::npos && bytes.find('\r') != std::string_view::npos;
}

std::vector<SourceLine> splitLines(std::string_view bytes) {
    const char end = endsLinesWithCrAlone(bytes) ? '\r' : '\n';
    std::vector<SourceLine> lines;
    int number = 0;
    while (!bytes.empty()) {
        const auto at = bytes.find(end);
        std::string_view text = bytes.substr(0, at);
        // Without a further line end the rest is consumed and the loop stops. "a\n" gives one
        // line, "a\n\n" gives two, the second empty.
        bytes.remove_prefix(at == std::string_view::npos ? bytes.size() : at + 1);
        // A CR before the LF, or at the very end of the bytes, is part of the line end.
        if (end == '\n' && text.ends_with('\r')) text.remove_suffix(1);
        lines.push_back({.number = ++number, .text = text});
    }
    return lines;
}

std::string shown(std::string_view text) {
    std::string result;
    std::size_t characters = 0;
    for (const char c : text) {
        // Checked before a 61st character is added, so a text of exactly 60 gets no mark. An
        // escape such as \x1b counts as one character.
        if (characters == kShownCharacters) return result + std::string(kCutMark);
        const auto code = static_cast<unsigned char>(c);
        if (isControl(code)) {
            result += escaped(code);
        } else if (code >= 0x80) {
            result += kit::utf8FromTypedCp437(std::string_view(&c, 1));
        } else {
            result += c;
        }
        ++characters;
    }
    return result;
}

std::string quoted(std::string_view text) {
    return "\"" + shown(text) + "\"";
}

std::string printable(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const auto code = static_cast<unsigned char>(text.front());
        const std::size_t length = code < 0x80 ? 1 : utf8Length(text);
        if (length == 0 || isControl(code)) {
            result += escaped(code);
            // Only one byte is dropped, so reading resumes at the next one and a whole character
            // after a broken one is kept.
            text.remove_prefix(1);
        } else {
            result += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    return result;
}

KeywordLine keywordLine(std::string_view text) {
    text = trimmed(text);
    // The text must be trimmed first: the value is cut off by the keyword's length, counted from
    // the start.
    const std::string_view keyword = language::firstWord(text);
    return {.keyword = keyword, .value = trimmed(text.substr(keyword.size()))};
}

std::optional<long> digitsNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    long value = 0;
    for (const char c : text) {
        if (!isDigit(c)) return std::nullopt;
        value = std::min(value * 10 + (c - '0'), kHuge);
    }
    return value;
}

std::optional<ReadNumber> compilerNumber(std::string_view text) {
    const auto run = language::readNumberRun(text);
    if (!run) return std::nullopt;
    // `stored` comes from the run itself, not from the held `value`, so the limit below does not
    // alter it.
    ReadNumber number{.digits = text.substr(run->begin, run->end - run->begin),
                      .stored = run->stored(),
                      .asWritten = run->begin == 0 && run->end == text.size()};
    for (const char c : number.digits) number.value = std::min(number.value * 10 + (c - '0'), kHuge);
    return number;
}

}  // namespace gather
