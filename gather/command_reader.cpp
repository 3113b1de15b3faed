/*
 * Reads the file of one command into its fragment and reports what the compiler would refuse or
 * misread. The header line is taken first, then each line up to the first END_ line goes through
 * one TokenLines, which keeps the body read so far and its cells. Every entry is judged against
 * that body before it joins it, so lines must be read in their order. What depends on the whole
 * game, such as the header, redirected commands and the ends of ranges, is stored in the fragment
 * for later.
 */
#include "gather/command_reader.hpp"

#include <algorithm>
#include <span>
#include <string>

#include "gather/fragment_reader.hpp"
#include "language/command_body.hpp"
#include "language/opcodes.hpp"

namespace gather {
namespace {

using Kind = language::BodyEntry::Kind;
using Words = std::span<const std::string_view>;

constexpr std::string_view kNot = "NOT";
constexpr std::string_view kDoneWithTurn = "DoneWithTurn";
constexpr std::string_view kEnd = "END_COMMAND";

/// The tokens of later AGT versions whose two arguments are the ends of a range, as those of the classic
/// set that say so.

std::string argumentsWord(int count) {
    return std::to_string(count) + (count == 1 ? " argument" : " arguments");
}

/// Reads the token lines of a command, between its header and END_COMMAND: their arguments, their cells
/// and their order, which the compiler's ordering rules judge.
class TokenLines {
  public:
    TokenLines(FragmentReader& reader, Fragment& fragment) : reader_(reader), fragment_(fragment) {}

    /// Reads one line that the compiler does not skip, as it reads it (without its comment).
    void read(const SourceLine& line) {
        // The words are views into this text, so it must live until the line is read; what the
        // fragment keeps of them is copied into strings.
        const std::string processed = processedLine(line.text);
        reader_.checkLabel(line, processed);
        const auto words = wordsOf(processed);
        if (words.empty()) return;
        // NOT stands on the line of its condition or on a line of its own before it.
        const auto nots =
            std::ranges::find_if(words, [](std::string_view word) { return !sameWord(word, kNot); });
        // Each leading NOT is an entry and a cell of its own, so NOT NOT before a condition adds
        // two. On a line with nothing but NOT the rest is empty, and the NOT waits in the body for
        // the next line's token.
        for (auto word = words.begin(); word != nots; ++word) add(line, {.kind = Kind::Not}, 1);
        const Words rest(nots, words.end());
        if (!rest.empty()) readToken(line, rest);
    }

    /// Judges the end of the command at the END_ line that closes it.
    void end(const SourceLine& line) {
        reader_.readClosing(line, "the command", kEnd, "");
        // Only here can the rules see that nothing follows, as with a NOT or OR left without its
        // condition.
        judge(line, body_.checkEnd());
        // A command with exactly kCommandCells cells still fits; the warning starts at one more.
        if (cells_ > language::kCommandCells) {
            reader_.warning(line.number, "the command holds " + std::to_string(cells_) +
                                             " cells: the classic AGT compiler takes at most " +
                                             std::to_string(language::kCommandCells));
        }
    }

  private:
    void readToken(const SourceLine& line, Words words) {
        // Has a kind of entry of its own, so it is handled before the tables are searched.
        if (sameWord(words[0], kDoneWithTurn)) {
            add(line, {.kind = Kind::DoneWithTurn}, 1);
            if (words.size() > 1)
                reader_.warning(line.number, "DoneWithTurn takes no argument: the compiler ignores the rest");
            return;
        }
        // The classic table is searched first, so a token that stood in both would be read as a
        // classic one. A word in neither is an error and adds no entry and no cells.
        if (const language::Token* token = language::findToken(words[0]))
            return readClassic(line, *token, words);
        if (const language::Opcode* opcode = language::findOpcode(words[0]))
            return readLater(line, *opcode, words);
        reader_.error(line.number,
                      "Invalid metacommand token: " + quoted(words[0]) + " is none of AGT's tokens");
    }

    void readClassic(const SourceLine& line, const language::Token& token, Words words) {
        add(line, language::bodyEntry(token), token.cells());
        // The rest of the line is a command and not a list of arguments, as after RedirectTo, so
        // it is kept whole and neither counted nor checked as references.
        if (token.arguments[0] == language::ArgumentKind::CommandText) {
            fragment_.redirects.push_back({.line = line.number, .text = joinedWords(words.subspan(1))});
            return;
        }
        const Words given = words.subspan(1);
        countArguments(line, token.name, token.argumentCount(), language::argumentNames(token), given);
        // The smaller count is the limit: of two arguments wanted, a line giving one has only that
        // one checked, and a line giving three has its third left out, as the compiler ignores it.
        for (std::size_t i = 0; i < std::min(static_cast<std::size_t>(token.argumentCount()), given.size());
             ++i) {
            reader_.refer(line.number, token.name, token.arguments[i], given[i]);
        }
        if (token.range) keepRange(line, token.name, given);
    }

    // A token that the compiler knows beyond the classic set: its arguments are counted, and a range's
    // ends kept for the game to judge.
    void readLater(const SourceLine& line, const language::Opcode& opcode, Words words) {
        const std::string name(opcode.name);
        reader_.warning(line.number,
                        name +
                            " is a token of later AGT versions: the classic AGT compiler does not "
                            "know it, so the game is no game for it");
        // One cell for the token and one for each argument it should have, whatever the line
        // gives: a token with two arguments takes 3.
        add(line, language::bodyEntry(opcode), 1 + opcode.argumentCount());
        const Words given = words.subspan(1);
        countArguments(line, opcode.name, opcode.argumentCount(), "", given);
        if (opcode.range) keepRange(line, opcode.name, given);
    }

    void countArguments(const SourceLine& line, std::string_view token, int count, const std::string& names,
                        Words given) {
        const auto wanted = static_cast<std::size_t>(count);
        if (given.size() == wanted) return;
        const std::string takes = std::string(token) + " takes " + argumentsWord(count) +
                                  (names.empty() ? "" : " (" + names + ")") + ", the line gives " +
                                  std::to_string(given.size());
        reader_.warning(line.number, given.size() < wanted
                                         ? "Expected number or label, found nothing: " + takes
                                         : takes + ": the compiler ignores the rest");
    }

    void keepRange(const SourceLine& line, std::string_view token, Words given) {
        // A range needs both ends; with fewer there is nothing to compare.
        if (given.size() < 2) return;
        // The ends stay as text, because the value stored for an end can depend on which objects
        // the game has. RandomMessage 1 150 keeps "1" and "150", and without message 150 the
        // second end becomes 0.
        fragment_.ranges.push_back({.line = line.number,
                                    .token = std::string(token),
                                    .ends = {std::string(given[0]), std::string(given[1])}});
    }

    void add(const SourceLine& line, const language::BodyEntry& entry, int cells) {
        // Checked before it is added, so that the entry is judged against what stands before it.
        // It is added even when the verdict is bad, so that the next line is judged by its true
        // neighbour.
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
    while (!reader.atEnd() && reader.atSkippedLine()) reader.advance();
    if (reader.atEnd()) {
        return reader.warning(fragment.lines.empty() ? 0 : 1,
                              "the file holds no command: it gives the game nothing");
    }
    const std::string processed = processedLine(reader.current().text);
    const KeywordLine header = keywordLine(processed);
    if (sameWord(header.keyword, "COMMAND")) {
        // The value is copied because it is a view into the processed line. Only a COMMAND line is
        // stepped over: any other first line stays current and is read again below as a token
        // line, or as the closing line when it begins with END_.
        fragment.header = CommandHeader{.line = reader.current().number, .text = std::string(header.value)};
        reader.advance();
    } else {
        reader.error(reader.current().number,
                     "the command should begin with COMMAND and its verb, not " +
                         quoted(reader.current().text) +
                         ": the compiler reads no command here, and takes its lines for stray lines");
    }
    TokenLines tokens(reader, fragment);
    for (; !reader.atEnd(); reader.advance()) {
        if (reader.atSkippedLine()) continue;
        // Any END_ line closes the command, whatever its name; readClosing is given END_COMMAND to
        // compare it with.
        if (!endWord(reader.current().text)) {
            tokens.read(reader.current());
            continue;
        }
        tokens.end(reader.current());
        // Steps past the closing line, so that only what comes after it is read as trailing lines.
        reader.advance();
        return reader.readTrailingLines(kEnd);
    }
    // Reached only when no END_ line was found. tokens.end() has not run then, so neither the end
    // of the body nor the number of cells is judged.
    reader.error(reader.lastLine(), "the command is not closed with END_COMMAND" + reader.readsOn());
}

}  // namespace gather
