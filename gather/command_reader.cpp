#include "gather/command_reader.hpp"

#include <algorithm>
#include <span>
#include <string>

#include "gather/fragment_reader.hpp"
#include "language/command_body.hpp"

namespace gather {
namespace {

using Kind = language::BodyEntry::Kind;
using Words = std::span<const std::string_view>;

constexpr std::string_view kNot = "NOT";
constexpr std::string_view kDoneWithTurn = "DoneWithTurn";
constexpr std::string_view kEnd = "END_COMMAND";

std::string argumentsWord(int count) {
    return std::to_string(count) + (count == 1 ? " argument" : " arguments");
}

/// Reads the token lines of a command, between its header and END_COMMAND: their arguments, their cells
/// and their order, which the compiler's ordering rules judge.
class TokenLines {
  public:
    TokenLines(FragmentReader& reader, Fragment& fragment) : reader_(reader), fragment_(fragment) {}

    /// Reads one line; false when it is the closing END_COMMAND.
    bool read(const SourceLine& line) {
        const auto words = wordsOf(line.text);
        if (words.empty()) return true;
        if (words.size() == 1 && sameWord(words[0], kEnd)) return false;
        // NOT stands on the line of its condition or on a line of its own before it.
        const auto nots =
            std::ranges::find_if(words, [](std::string_view word) { return !sameWord(word, kNot); });
        for (auto word = words.begin(); word != nots; ++word) add(line, {.kind = Kind::Not}, 1);
        const Words rest(nots, words.end());
        if (!rest.empty()) readToken(line, rest);
        return true;
    }

    /// Judges the end of the command at its END_COMMAND line.
    void end(const SourceLine& line) {
        judge(line, body_.checkEnd());
        if (cells_ > language::kCommandCells) {
            reader_.warning(line.number, "the command holds " + std::to_string(cells_) +
                                             " cells: the classic AGT compiler takes at most " +
                                             std::to_string(language::kCommandCells));
        }
    }

  private:
    void readToken(const SourceLine& line, Words words) {
        if (sameWord(words[0], kDoneWithTurn)) {
            add(line, {.kind = Kind::DoneWithTurn}, 1);
            if (words.size() > 1)
                reader_.warning(line.number, "DoneWithTurn takes no argument: the compiler ignores the rest");
            return;
        }
        const language::Token* token = language::findToken(words[0]);
        if (token == nullptr) {
            return reader_.error(
                line.number, "Invalid metacommand token: " + quoted(words[0]) + " is none of AGT's tokens");
        }
        add(line, language::bodyEntry(*token), token->cells());
        if (token->arguments[0] == language::ArgumentKind::CommandText) {
            fragment_.redirects.push_back({.line = line.number, .text = joinedWords(words.subspan(1))});
            return;
        }
        readArguments(line, *token, words.subspan(1));
    }

    void readArguments(const SourceLine& line, const language::Token& token, Words given) {
        const std::string name(token.name);
        const auto count = static_cast<std::size_t>(token.argumentCount());
        if (given.size() != count) {
            const std::string takes = name + " takes " + argumentsWord(token.argumentCount()) +
                                      (count > 0 ? " (" + language::argumentNames(token) + ")" : "") +
                                      ", the line gives " + std::to_string(given.size());
            reader_.warning(line.number, given.size() < count
                                             ? "Expected number or label, found nothing: " + takes
                                             : takes + ": the compiler ignores the rest");
        }
        for (std::size_t i = 0; i < std::min(count, given.size()); ++i) {
            reader_.refer(line.number, name, token.arguments[i], given[i]);
        }
        if (given.size() >= 2) judge(line, language::checkRange(token, given[0], given[1]));
    }

    void add(const SourceLine& line, const language::BodyEntry& entry, int cells) {
        judge(line, body_.check(entry));
        body_.add(entry);
        cells_ += cells;
    }

    void judge(const SourceLine& line, const language::Verdict& verdict) {
        if (verdict.severity != Severity::None)
            reader_.report(line.number, verdict.severity, verdict.message);
    }

    FragmentReader& reader_;
    Fragment& fragment_;
    language::CommandBody body_;
    int cells_ = 0;
};

}  // namespace

void readCommand(Fragment& fragment, std::string_view bytes) {
    FragmentReader reader(fragment, bytes, "command");
    while (!reader.atEnd() && trimmed(reader.current().text).empty()) reader.advance();
    if (reader.atEnd()) {
        return reader.warning(reader.empty() ? 0 : 1, "the file holds no command: it gives the game nothing");
    }
    const KeywordLine header = keywordLine(reader.current().text);
    if (sameWord(header.keyword, "COMMAND")) {
        fragment.header = CommandHeader{.line = reader.current().number, .text = std::string(header.value)};
        reader.advance();
    } else {
        reader.error(reader.current().number, "the command should begin with COMMAND and its verb, not " +
                                                  quoted(reader.current().text));
    }
    TokenLines tokens(reader, fragment);
    for (; !reader.atEnd(); reader.advance()) {
        if (tokens.read(reader.current())) continue;
        tokens.end(reader.current());
        reader.advance();
        return reader.readTrailingLines(kEnd);
    }
    reader.error(reader.lastLine(), "the command is not closed with END_COMMAND: the file ends first");
}

}  // namespace gather
