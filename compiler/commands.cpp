// Commands: each COMMAND section's header and token lines, and the order the compiler sorts them in.
#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

#include "compiler/compiling.hpp"
#include "compiler/top_level.hpp"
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
constexpr std::size_t kWordListsReadForActors = 398;

/// How far the lines of a command are compiled: after QuitThisCMD, QuitAllCMDs or RedirectTo none, after
/// DoneWithTurn one more.
enum class Reach : std::uint8_t { All, OneMore, None };

bool stopsCommand(const Opcode& opcode) {
    return opcode.name == "QuitThisCMD" || opcode.name == "QuitAllCMDs" || opcode.name == kRedirectTo;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

int wordOf(language::Dictionary& dictionary, const std::string& word) {
    return word.empty() ? 0 : dictionary.enter(word);
}

/// A verdict's message in the compiler's words: those before the colon that says why.
std::string compilerWords(std::string_view message) {
    const std::size_t why = message.find(": ");
    if (why == std::string_view::npos) return std::string(message);
    return std::string(message.substr(0, why)) + ".";
}

/// The header record of a header's text; nothing, with its errors noted, when the compiler refuses it.
std::optional<CommandHeader> headerRecord(Compiling& compiling, Place line, std::string_view text,
                                          bool redirection) {
    Vocabulary& vocabulary = compiling.game.vocabulary;
    language::Dictionary& dictionary = vocabulary.dictionary();
    const language::HeaderReading reading = language::readHeader(text, dictionary);
    for (const language::Verdict& verdict : reading.verdicts) {
        if (verdict.severity == language::Severity::Error)
            compiling.diagnostics().error(line, compilerWords(verdict.message));
    }
    if (reading.refused()) return std::nullopt;
    const language::Header& read = reading.header;
    CommandHeader header;
    header.set(CommandField::Actor, redirection ? -read.actor : read.actor);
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
    CommandCompiler(Compiling& compiling, SourceStream& stream, Command& command, std::string_view block)
        : compiling_(compiling), stream_(stream), command_(command), block_(block) {}

    void compileLine(const Line& source, std::string_view text) {
        const Place line = source.place;
        if (const auto flag = flagLabel(text)) return compileFlagLabel(line, *flag);
        const bool compiled = reach_ != Reach::None;
        std::size_t at = 0;
        for (;;) {
            while (at < text.size() && text[at] == ' ') ++at;
            std::size_t end = at;
            while (end < text.size() && isLetter(text[end])) ++end;
            const std::string_view word = text.substr(at, end - at);
            const Opcode* opcode = language::findOpcode(word);
            if (opcode == nullptr) {
                return compiling_.diagnostics().error(
                    line, "Invalid metacommand token '" + std::string(word) + "'.");
            }
            const language::BodyEntry entry = language::bodyEntry(*opcode);
            judge(line, body_.check(entry));
            body_.add(entry);
            if (compiled) compileToken(line, *opcode, text.substr(end));
            const bool joins = opcode->code == language::kNotCode || opcode->code == language::kOrCode;
            at = end;
            while (at < text.size() && !isLetter(text[at])) ++at;
            if (!joins || at == text.size()) {
                if (compiled) advance(*opcode);
                return;
            }
        }
    }

    void end(Place line) { judge(line, body_.checkEnd()); }

  private:
    // A line that is a flag's label alone: the condition that the flag is on.
    static std::optional<std::string_view> flagLabel(std::string_view text) {
        if (!text.starts_with('[') || !text.ends_with(']') || text.find(']') != text.size() - 1)
            return std::nullopt;
        return text.substr(1, text.size() - 2);
    }

    void compileFlagLabel(Place line, std::string_view name) {
        const Opcode* flagOn = language::findOpcode("FlagON");
        const language::BodyEntry entry = language::bodyEntry(*flagOn);
        judge(line, body_.check(entry));
        body_.add(entry);
        if (reach_ == Reach::None) return;
        command_.tokens.push_back(static_cast<std::int16_t>(flagOn->code));
        const Value value{.kind = Value::Kind::Label, .text = name};
        command_.tokens.push_back(
            static_cast<std::int16_t>(compiling_.valueOf(value, language::operand::Flag, line).value_or(0)));
        advance(*flagOn);
    }

    void compileToken(Place line, const Opcode& opcode, std::string_view arguments) {
        command_.tokens.push_back(static_cast<std::int16_t>(opcode.code));
        if (opcode.name == kRedirectTo) return redirect(line, arguments);
        std::size_t at = 0;
        std::array<std::int16_t, 2> stored = {};
        for (int i = 0; i < opcode.argumentCount(); ++i) {
            const language::OperandTypes types = opcode.types[static_cast<std::size_t>(i)];
            const bool message = (types & language::operand::Message) != 0 && opcode.name != "RandomMessage";
            const Value value = message ? readValue(arguments, at) : readNumberOrLabel(arguments, at);
            std::int64_t number = 0;
            if (value.kind == Value::Kind::Text) {
                const std::string lines[] = {std::string(value.text)};
                number = compiling_.addMessage(lines);
            } else if (value.kind == Value::Kind::None && message) {
                const TextLines lines = readTextLines(stream_, "message");
                number = compiling_.addMessage(lines);
            } else if (value.kind != Value::Kind::None) {
                number = compiling_.valueOf(value, types, line, {}, false).value_or(0);
            }
            at = value.end;
            stored[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(number);
            command_.tokens.push_back(stored[static_cast<std::size_t>(i)]);
        }
        if (opcode.range && stored[0] > stored[1]) {
            compiling_.diagnostics().error(
                line, "First argument of range should be smaller than second: " + std::string(opcode.name));
        }
    }

    void redirect(Place line, std::string_view text) {
        if (text.find('$') != std::string_view::npos) {
            return compiling_.diagnostics().error(
                line, "RedirectTo with $word$: how the compiler stores it is not known here");
        }
        if (auto header = headerRecord(compiling_, line, text, true)) command_.redirects.push_back(*header);
    }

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

    void judge(Place line, const language::Verdict& verdict) {
        if (verdict.severity == language::Severity::Error)
            compiling_.diagnostics().error(line, verdict.message);
        if (verdict.severity == language::Severity::Warning)
            compiling_.diagnostics().warning(line, verdict.message);
    }

    Compiling& compiling_;
    SourceStream& stream_;
    Command& command_;
    std::string_view block_;
    language::CommandBody body_;
    Reach reach_ = Reach::All;
};

}  // namespace

bool opensInlineMessage(std::string_view line) {
    const std::string processed = language::processedLine(line);
    const KeywordSplit split = splitKeyword(processed);
    const Opcode* opcode = language::findOpcode(split.keyword);
    if (opcode == nullptr || opcode->name == "RandomMessage" || opcode->argumentCount() == 0) return false;
    const int last = opcode->argumentCount() - 1;
    if ((opcode->types[static_cast<std::size_t>(last)] & language::operand::Message) == 0) return false;
    std::size_t at = 0;
    for (int i = 0; i < last; ++i) at = readNumberOrLabel(split.rest, at).end;
    return readValue(split.rest, at).kind == Value::Kind::None;
}

std::vector<Compilation::OwnVerb> undeclaredVerbs(Compiling& compiling) {
    const language::Dictionary& dictionary = compiling.game.vocabulary.dictionary();
    std::vector<Compilation::OwnVerb> verbs;
    for (const auto& [header, place] : compiling.headers) {
        if (header.find('$') != std::string::npos) continue;
        const language::HeaderReading reading = language::readHeader(header, dictionary);
        const std::string& verb = reading.header.verb;
        if (!reading.header.ownVerb || dictionary.knows(verb) ||
            std::ranges::find(verbs, verb, &Compilation::OwnVerb::word) != verbs.end())
            continue;
        verbs.push_back({.word = verb,
                         .file = compiling.reading.fileNames[static_cast<std::size_t>(place.file)],
                         .line = place.line});
    }
    return verbs;
}

bool opensText(std::string_view rest) {
    return readValue(rest).kind == Value::Kind::None;
}

void readCommand(Compiling& compiling, SourceStream& stream, const Line& opening, std::string_view text,
                 const TopLevelKeyword& keyword) {
    auto header = headerRecord(compiling, opening.place, text, false);
    Command command{.header = header.value_or(CommandHeader{}),
                    .actor = header && header->get(CommandField::Actor) > 1};
    if (compiling.hasAfter) {
        command.tokens.push_back(static_cast<std::int16_t>(
            language::findOpcode(keyword.kind == TopLevel::After ? "AfterCommand" : "BeforeCommand")->code));
    }
    CommandCompiler compiler(compiling, stream, command, keyword.block);
    stream.open(keyword.block);
    Place end = opening.place;
    while (auto line = stream.next()) {
        end = line->place;
        if (closesBlock(stream, *line, keyword.block)) break;
        if (isSilent(line->text)) continue;
        const std::string processed = language::processedLine(line->text);
        compiler.compileLine(*line, language::trimmed(processed));
    }
    stream.close();
    compiler.end(end);
    if (header) compiling.game.commands.push_back(std::move(command));
}

CommandBlocks commandBlocks(Compiling& compiling) {
    std::vector<Command>& commands = compiling.game.commands;
    const auto key = [](const Command& command) {
        return command.actor ? kActorSortKey
                             : static_cast<std::int16_t>(command.header.get(CommandField::Verb));
    };
    const bool spokenTo = std::ranges::any_of(commands, &Command::actor);
    if (spokenTo && compiling.game.vocabulary.wordLists().size() > kWordListsReadForActors) {
        compiling.diagnostics().add(Severity::Error,
                                    "a command spoken to a creature, in a game of more than " +
                                        std::to_string(kWordListsReadForActors) +
                                        " word-list entries: where the compiler sorts it is not known");
    }
    std::vector<std::size_t> order(commands.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return key(commands[i]); });
    CommandBlocks blocks;
    for (const std::size_t i : order) {
        Command& command = commands[i];
        const auto offset = static_cast<std::int64_t>(blocks.tokens.size());
        command.header.set(CommandField::TokenOffset, offset);
        command.header.set(CommandField::TokenCount, static_cast<std::int64_t>(command.tokens.size()));
        blocks.headers += command.header.bytes();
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
