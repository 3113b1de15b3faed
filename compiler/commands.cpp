// Commands: each COMMAND section's header and token lines, and the order the compiler sorts them in.
#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

#include "compiler/game.hpp"
#include "language/command_body.hpp"
#include "language/header_grammar.hpp"
#include "language/source_reading.hpp"
#include "language/words.hpp"

namespace compiler {
namespace {

using language::Opcode;

constexpr std::string_view kRedirectTo = "RedirectTo";
// A header spoken to a creature sorts by what the compiler reads past the end of a small table of word
// lists: this, in every game tried.
constexpr std::int16_t kActorSortKey = 28520;
// Exactly this many word lists still pass in commandBlocks; one more is noted as a problem when a
// command is spoken to a creature.
constexpr std::size_t kWordListsReadForActors = 398;

/// How far the lines of a command are compiled: after QuitThisCMD, QuitAllCMDs or RedirectTo none, after
/// DoneWithTurn one more.
enum class Reach : std::uint8_t { All, OneMore, None };

// DoneWithTurn is not among these because one more line is compiled after it; `advance` handles it
// apart.
bool stopsCommand(const Opcode& opcode) {
    return opcode.name == "QuitThisCMD" || opcode.name == "QuitAllCMDs" || opcode.name == kRedirectTo;
}

// Digits are not letters, so a token's name ends where a number begins. The underscore counts as
// one.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// An absent word is stored as 0 and never entered in the dictionary.
int wordOf(language::Dictionary& dictionary, const std::string& word) {
    return word.empty() ? 0 : dictionary.enter(word);
}

/// The header record of a header's text; nothing, with its errors noted, when the compiler refuses it.
std::optional<CommandHeader> headerRecord(Compiling& compiling, std::size_t line, std::string_view text,
                                          bool redirection) {
    Vocabulary& vocabulary = compiling.game.vocabulary;
    language::Dictionary& dictionary = vocabulary.dictionary();
    const language::HeaderReading reading = language::readHeader(text, dictionary);
    // Every error is noted, not just the first; milder verdicts are dropped.
    for (const language::Verdict& verdict : reading.verdicts) {
        if (verdict.severity == language::Severity::Error) compiling.problem(line, verdict.message);
    }
    if (reading.refused()) return std::nullopt;
    const language::Header& read = reading.header;
    CommandHeader header;
    // The sign tells the two uses apart: actor 5 is stored as 5 in a command's own header and as
    // -5 in a redirection's.
    header.set(CommandField::Actor, redirection ? -read.actor : read.actor);
    // For a verb of the game's own, the record holds the dictionary word that stands for the verb
    // makeVerb returns, not the word the author wrote.
    const std::string verb =
        read.ownVerb ? std::string(dictionary.verbWord(vocabulary.makeVerb(read.verb))) : read.verb;
    header.set(CommandField::Verb, wordOf(dictionary, verb));
    header.set(CommandField::Noun, wordOf(dictionary, read.noun));
    header.set(CommandField::Object, wordOf(dictionary, read.object));
    header.set(CommandField::Preposition, wordOf(dictionary, read.preposition));
    return header;
}

/// Compiles the token lines of one command.
class CommandCompiler {
  public:
    // Keeps references, so both objects must outlive it. One compiler serves one command: `body_`
    // and `reach_` carry over from line to line, so lines must come in source order, with `end`
    // after the last.
    CommandCompiler(Compiling& compiling, Command& command) : compiling_(compiling), command_(command) {}

    void compileLine(std::size_t line, std::string_view text) {
        // Taken once for the whole line, as `reach_` changes only when the line is done. Lines out
        // of reach are still checked for unknown names and wrong order but add nothing to the
        // command.
        const bool compiled = reach_ != Reach::None;
        std::size_t at = 0;
        for (;;) {
            while (at < text.size() && text[at] == ' ') ++at;
            std::size_t end = at;
            while (end < text.size() && isLetter(text[end])) ++end;
            const Opcode* opcode = language::findOpcode(text.substr(at, end - at));
            // The rest of the line is not read and `reach_` stays as it was, so an unknown name
            // does not use up the one line allowed after DoneWithTurn. Tokens already compiled
            // from this line stay.
            if (opcode == nullptr) {
                return compiling_.problem(
                    line, "Invalid metacommand token: " + std::string(text.substr(at, end - at)) +
                              " is none of AGT's tokens");
            }
            const language::BodyEntry entry = language::bodyEntry(*opcode);
            judge(line, body_.check(entry));
            // Added even after an error, so that later tokens are judged with this one in place.
            // The check has to come before it, while the body still ends at the previous token.
            body_.add(entry);
            if (compiled) compileToken(line, *opcode, text.substr(end));
            const bool joins = opcode->code == language::kNotCode || opcode->code == language::kOrCode;
            at = end;
            while (at < text.size() && !isLetter(text[at])) ++at;
            // NOT and OR lead on to the next name, so "OR NOT AtLocation" takes three turns and
            // advances once, for AtLocation. An OR alone on its line ends that line and advances
            // by itself.
            if (!joins || at == text.size()) {
                if (compiled) advance(*opcode);
                return;
            }
        }
    }

    void end(std::size_t line) { judge(line, body_.checkEnd()); }

  private:
    void compileToken(std::size_t line, const Opcode& opcode, std::string_view arguments) {
        // The code comes first, then one number for each argument. RedirectTo stores its code
        // alone here, as its text becomes a header in the command's redirects.
        command_.tokens.push_back(static_cast<std::int16_t>(opcode.code));
        if (opcode.name == kRedirectTo) return redirect(line, arguments);
        std::size_t at = 0;
        std::array<std::int16_t, 2> stored = {};
        bool unstorable = false;  // told once for the token
        for (int i = 0; i < opcode.argumentCount(); ++i) {
            const auto number = language::readNumberRun(arguments, at);
            // `at` moves past each number read, so the next argument is looked for behind it.
            std::int64_t value = 0;
            if (number) {
                at = number->end;
                const auto taken =
                    compiling_.values->take(number->value, opcode.types[static_cast<std::size_t>(i)]);
                // `exchange` runs only when the value was not taken: the first time it returns
                // false and the problem is noted, after that true.
                if (!taken && !std::exchange(unstorable, true)) {
                    compiling_.problem(line, std::string(opcode.name) +
                                                 ": an argument of a kind whose values this "
                                                 "compiler cannot store (a string, an attribute ...)");
                }
                value = taken.value_or(0);
            }
            stored[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(value);
            // A missing or unstorable argument goes in as 0, so that the count of numbers after
            // the code always matches the token's arguments.
            command_.tokens.push_back(stored[static_cast<std::size_t>(i)]);
        }
        // Compares the values as stored, not as written. Equal ends pass: 5 5 is accepted, 7 5 is
        // noted.
        if (opcode.range && stored[0] > stored[1]) {
            compiling_.problem(
                line, "First argument of range should be smaller than second: " + std::string(opcode.name));
        }
    }

    void redirect(std::size_t line, std::string_view text) {
        if (text.find('$') != std::string_view::npos) {
            return compiling_.problem(line,
                                      "RedirectTo with $word$: how the compiler stores it is not known here");
        }
        // A refused header adds no redirect, though RedirectTo's code is already among the tokens.
        if (auto header = headerRecord(compiling_, line, text, true)) command_.redirects.push_back(*header);
    }

    // Called only for compiled lines; with `reach_` at None, the last branch would set it back to
    // All. After DoneWithTurn the next line is compiled and then closes the command, unless it is
    // DoneWithTurn again, which allows another.
    void advance(const Opcode& opcode) {
        const bool oneMore = reach_ == Reach::OneMore;
        if (stopsCommand(opcode)) {
            reach_ = Reach::None;
        } else if (opcode.code == language::kDoneWithTurnCode) {
            reach_ = Reach::OneMore;
        } else {
            reach_ = oneMore ? Reach::None : Reach::All;
        }
    }

    void judge(std::size_t line, const language::Verdict& verdict) {
        if (verdict.severity == language::Severity::Error) compiling_.problem(line, verdict.message);
    }

    Compiling& compiling_;
    Command& command_;
    language::CommandBody body_;
    Reach reach_ = Reach::All;
};

}  // namespace

void readCommand(Compiling& compiling, const Directive& section) {
    const KeywordLine opening = keywordLine(language::processedLine(compiling.text(section.line)));
    auto header = headerRecord(compiling, section.line, opening.rest, false);
    // A refused header drops the whole command, and its token lines are not checked.
    if (!header) return;
    // Actors 0 and 1 do not make a command one spoken to a creature; 2 and up do.
    Command command{.header = *header, .actor = header->get(CommandField::Actor) > 1};
    CommandCompiler compiler(compiling, command);
    for (const auto& [line, text] : keywordLines(compiling, section, section.line + 1)) {
        compiler.compileLine(line, language::trimmed(text));
    }
    compiler.end(section.end);
    // Moved only now, because the compiler writes into `command` through its reference.
    compiling.game.commands.push_back(std::move(command));
}

CommandBlocks commandBlocks(Compiling& compiling) {
    std::vector<Command>& commands = compiling.game.commands;
    // The verb's number is compared as a signed 16-bit value, so 40000 would sort as -25536, ahead
    // of the small numbers.
    const auto key = [](const Command& command) {
        return command.actor ? kActorSortKey
                             : static_cast<std::int16_t>(command.header.get(CommandField::Verb));
    };
    const bool spokenTo = std::ranges::any_of(commands, &Command::actor);
    if (spokenTo && compiling.game.vocabulary.wordLists().size() > kWordListsReadForActors) {
        compiling.problem(SourceFile::Commands,
                          "a command spoken to a creature, in a game of more than " +
                              std::to_string(kWordListsReadForActors) +
                              " word-list entries: where the compiler sorts it is not known");
    }
    std::vector<std::size_t> order(commands.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts positions, so the commands themselves keep their source order. Equal keys keep it too:
    // keys 9, 4, 9 give the order 1, 0, 2.
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return key(commands[i]); });
    CommandBlocks blocks;
    for (const std::size_t i : order) {
        Command& command = commands[i];
        // Taken before this command's tokens are appended, so it is the position of its first one:
        // after a command of 5 tokens, the next starts at 5.
        const auto offset = static_cast<std::int64_t>(blocks.tokens.size());
        command.header.set(CommandField::TokenOffset, offset);
        command.header.set(CommandField::TokenCount, static_cast<std::int64_t>(command.tokens.size()));
        blocks.headers += command.header.bytes();
        // Redirect headers follow directly after their command's own header. Each points just past
        // that command's tokens: with offset 5 and 3 tokens, to 8.
        for (CommandHeader& redirect : command.redirects) {
            redirect.set(CommandField::TokenOffset,
                         offset + static_cast<std::int64_t>(command.tokens.size()));
            blocks.headers += redirect.bytes();
        }
        blocks.tokens.insert(blocks.tokens.end(), command.tokens.begin(), command.tokens.end());
    }
    return blocks;
}

}  // namespace compiler
