#include "compiler/source.hpp"

#include <algorithm>
#include <array>

#include "language/words.hpp"

namespace compiler {
namespace {

constexpr std::array<std::string_view, 4> kFileNames = {"GAME.DAT", "GAME.CMD", "GAME.MSG", "GAME.TTL"};

// The keywords that open a section, which runs to the next line beginning with END_.
constexpr std::string_view kSectionKeywords[] = {
    "VERB",       "ROOM",       "NOUN",       "CREATURE",   "MESSAGE",        "COMMAND",
    "ROOM_DESCR", "HELP",       "SPECIAL",    "NOUN_DESCR", "TEXT",           "PUSH_DESCR",
    "PULL_DESCR", "TURN_DESCR", "PLAY_DESCR", "TALK",       "CREATURE_DESCR", "ASK",
};

constexpr int kTabStop = 8;

bool isCommentCharacter(char c) {
    return c == '!' || c == ';' || c == '*' || c == '>';
}

std::string expandedTabs(std::string_view text) {
    if (text.find('\t') == std::string_view::npos) return std::string(text);
    std::string expanded;
    for (const char c : text) {
        if (c != '\t') {
            expanded += c;
            continue;
        }
        do expanded += ' ';
        while (expanded.size() % kTabStop != 0);
    }
    return expanded;
}

// True when the character at `at` stands inside quotes or brackets, where a comment cannot begin.
class Protected {
  public:
    explicit Protected(std::string_view line) : firstQuote_(line.find('"')), lastQuote_(line.rfind('"')) {}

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

std::string_view fileName(SourceFile file) {
    return kFileNames[static_cast<std::size_t>(file)];
}

void appendLines(std::vector<SourceLine>& lines, std::string_view bytes, SourceFile file) {
    int number = 0;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view text = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (text.ends_with('\r')) text.remove_suffix(1);
        lines.push_back({.text = expandedTabs(text), .file = file, .number = ++number});
    }
}

bool isSilent(std::string_view line) {
    const std::string_view text = language::trimmed(line);
    return text.empty() || isCommentCharacter(text.front());
}

bool endsSection(std::string_view line) {
    const std::string_view text = language::trimmed(line);
    return text.size() >= 4 && language::sameWord(text.substr(0, 4), "END_");
}

std::string processed(std::string_view line) {
    const auto plain = [](char c) { return !isCommentCharacter(c) && c != '(' && c != '[' && c != '"'; };
    if (std::ranges::all_of(line, plain)) return std::string(line);
    std::string result;
    Protected inside(line);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inside.at(i, c)) {
            result += c;
            continue;
        }
        if (c == '(' && i + 1 < line.size() && line[i + 1] == '*') {
            const std::size_t close = line.find("*)", i + 2);
            if (close != std::string_view::npos) {
                result += ' ';
                i = close + 1;
                continue;
            }
        }
        if (isCommentCharacter(c)) break;
        result += c;
    }
    return result;
}

KeywordLine keywordLine(std::string_view line) {
    const std::string_view text = language::trimmed(line);
    const std::size_t end = std::min(text.find(' '), text.size());
    std::string keyword(text.substr(0, end));
    std::ranges::transform(keyword, keyword.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return {.keyword = std::move(keyword), .rest = std::string(language::trimmed(text.substr(end)))};
}

std::vector<Directive> directives(const std::vector<SourceLine>& lines) {
    std::vector<Directive> found;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (isSilent(lines[i].text)) continue;
        Directive directive{.keyword = keywordLine(processed(lines[i].text)).keyword, .line = i, .end = i};
        directive.section =
            std::ranges::find(kSectionKeywords, directive.keyword) != std::end(kSectionKeywords);
        if (directive.section) {
            std::size_t end = i + 1;
            while (end < lines.size() && !endsSection(lines[end].text)) ++end;
            directive.end = end;
            directive.closed = end < lines.size();
            i = end;
        }
        found.push_back(std::move(directive));
    }
    return found;
}

}  // namespace compiler
