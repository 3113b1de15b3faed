/*
 * Applies the compiler's reading rules to one piece of text at a time and keeps nothing between
 * calls. The tests for comment, silent and END_ lines look only at the start of a line, while
 * processedLine scans it character by character with a Protected made for that one call. The view
 * that endWord returns points into the caller's line, which must outlive it.
 */
#include "language/source_reading.hpp"

#include <algorithm>

#include "language/words.hpp"

namespace language {
namespace {

constexpr int kTabStop = 8;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// True when the character at `index` stands inside quotes or brackets, where a comment cannot begin.
class Protected {
  public:
    // With no quote both places are npos, and with a single one they are equal, so an unpaired
    // quote protects nothing.
    explicit Protected(std::string_view line) : firstQuote_(line.find('"')), lastQuote_(line.rfind('"')) {}

    // Call it in rising order of index, as it counts the brackets on the way; a ] without its [ is
    // passed over.
    bool at(std::size_t index, char c) {
        if (c == '[') ++brackets_;
        if (c == ']' && brackets_ > 0) --brackets_;
        const bool quoted =
            firstQuote_ != std::string_view::npos && index > firstQuote_ && index < lastQuote_;
        return quoted || brackets_ > 0;
    }

  private:
    std::size_t firstQuote_;
    std::size_t lastQuote_;
    int brackets_ = 0;
};

}  // namespace

bool isCommentCharacter(char c) {
    return c == '!' || c == ';' || c == '*' || c == '>';
}

bool isCommentLine(std::string_view line) {
    const std::string_view text = trimmed(line);
    return !text.empty() && isCommentCharacter(text.front());
}

bool isSilentLine(std::string_view line) {
    return trimmed(line).empty() || isCommentLine(line);
}

std::optional<std::string_view> endWord(std::string_view line) {
    const std::string_view word = firstWord(line);
    // A bare END_ passes too, so a caller may take substr(4) of the word and get at worst an empty
    // text.
    if (word.size() < 4 || !sameWord(word.substr(0, 4), "END_")) return std::nullopt;
    return word;
}

std::string processedLine(std::string_view line) {
    // Most lines hold none of the characters that the rules turn on.
    const auto special = [](char c) { return isCommentCharacter(c) || c == '(' || c == '[' || c == '"'; };
    if (std::ranges::none_of(line, special)) return std::string(line);
    std::string result;
    Protected inside(line);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inside.at(i, c)) {
            result += c;
            continue;
        }
        if (c == '(' && i + 1 < line.size() && line[i + 1] == '*') {
            // The search starts after the star, which so cannot serve both ends: "(*)" is no
            // closed comment, and the line is cut at that star, leaving "(".
            const std::size_t close = line.find("*)", i + 2);
            if (close != std::string_view::npos) {
                result += ' ';
                // This is the place of the closing parenthesis, and the loop's own step goes past
                // it: "a(*b*)c" gives "a c".
                i = close + 1;
                continue;
            }
        }
        if (isCommentCharacter(c)) break;
        result += c;
    }
    return result;
}

std::string expandedTabs(std::string_view text) {
    if (text.find('\t') == std::string_view::npos) return std::string(text);
    std::string expanded;
    for (const char c : text) {
        if (c != '\t') {
            expanded += c;
            continue;
        }
        // A tab adds at least one space, so at column 8 it goes on to 16; after "ab" it adds six.
        do expanded += ' ';
        while (expanded.size() % kTabStop != 0);
    }
    return expanded;
}

std::optional<NumberRun> readNumberRun(std::string_view text, std::size_t from) {
    std::size_t at = from;
    while (at < text.size() && !isDigit(text[at])) ++at;
    if (at >= text.size()) return std::nullopt;
    NumberRun run{.begin = at, .end = at};
    std::uint32_t value = 0;
    for (; run.end < text.size() && isDigit(text[run.end]); ++run.end) {
        const std::uint32_t digit = static_cast<std::uint32_t>(text[run.end] - '0');
        // Tested before the multiplication, which may wrap: 2147483647 still fits, while
        // 2147483648 sets the flag. Once set it stays set, though the wrapped value may look small
        // again.
        run.large = run.large || value > (0x7fffffffU - digit) / 10;
        value = value * 10 + digit;
    }
    run.value = static_cast<std::int32_t>(value);
    return run;
}

}  // namespace language
