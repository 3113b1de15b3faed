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
#include "language/tokens.hpp"
#include "language/words.hpp"

namespace compiler {
namespace {

using language::Opcode;

constexpr std::string_view kRedirectTo = "RedirectTo";
// A header spoken to a creature sorts by the entry 398 of the table of word lists (measured), and past
// the end of a smaller table by what the compiler reads there: this, in every game tried.
constexpr std::int16_t kActorSortKey = 28520;
constexpr std::size_t kWordListsReadForActors = 398;
// Tokens of AGT's versions before this compiler's, each refused; BeforeCommand and AfterCommand, of
// version 1.83; the time tokens of 1.83 (TimePlus to SetMinutesToVariable).
constexpr std::string_view kNoLongerSupported[] = {"FailMessage", "FailStdMessage", "ErrMessage",
                                                   "ErrStdMessage"};
constexpr int kBeforeCommand = 110;
constexpr int kAfterCommand = 111;
constexpr int kOncePerTurn = 123;
constexpr int kFirstTimeToken = 1106;
constexpr int kLastTimeToken = 1113;
// The game header of a game that they switched to 1.83 (measured): the dialect of Master's Edition 1.6.
constexpr int kMastersDialect = 16000;

// The bits of a token's code that make it read its first or its second argument from the variable
// that the argument names.
constexpr std::int16_t kReadsVariable[] = {0x2000, 0x0800};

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

// The word that a header stores for a part: 0 for ANY, or under VERSION MAGX -1 for a part that the
// header ends before.
int wordOf(language::Dictionary& dictionary, const std::optional<std::string>& word, bool magx) {
    if (!word) return magx ? -1 : 0;
    return word->empty() ? 0 : dictionary.enter(*word);
}

/// The header record of a header's text; nothing, with what the compiler says of it, when the compiler
/// refuses it. A word that is no verb becomes one all the same.
std::optional<CommandHeader> headerRecord(Compiling& compiling, Place line, std::string_view text,
                                          bool redirection) {
    Vocabulary& vocabulary = compiling.game.vocabulary;
    language::Dictionary& dictionary = vocabulary.dictionary();
    const bool magx = compiling.settings.dialect == Dialect::Magx;
    const language::HeaderDialect dialect{
        .magx = magx, .redirection = redirection, .label = [&](std::string_view name) -> std::optional<long> {
            // Checked as the object it names, not counted in the signature.
            constexpr language::OperandTypes kObject = language::operand::Noun | language::operand::Creature;
            const auto number =
                compiling.labelNumber({.kind = Value::Kind::Label, .text = name}, kObject, line);
            if (!number) return std::nullopt;
            const auto stored = compiling.checked(*number, kObject, line, false);
            if (!stored) return std::nullopt;
            return static_cast<long>(*stored);
        }};
    const language::HeaderReading reading = language::readHeader(text, dictionary, dialect);
    for (const language::Verdict& said : reading.said) {
        if (said.severity == language::Severity::Error) compiling.diagnostics().error(line, said.message);
        if (said.severity == language::Severity::Warning) compiling.diagnostics().warning(line, said.message);
        if (said.severity == language::Severity::Note) compiling.diagnostics().note(line, said.message);
    }
    const language::Header& read = reading.header;
    std::string verb = read.verb;
    if (read.ownVerb && dictionary.knows(read.verb))
        verb = dictionary.verbWord(vocabulary.makeVerb(read.verb));
    // A number that the header names is a word of the game's from then on, the header refused or not.
    for (const auto& word : {read.noun, read.object}) {
        if (word && language::wholeNumber(*word)) dictionary.enter(*word);
    }
    if (reading.refused()) return std::nullopt;
    CommandHeader header;
    header.set(CommandField::Actor, redirection ? -read.actor : read.actor);
    header.set(CommandField::Verb, verb.empty() ? 0 : dictionary.enter(verb));
    header.set(CommandField::Noun, wordOf(dictionary, read.noun, magx));
    header.set(CommandField::Object, wordOf(dictionary, read.object, magx));
    header.set(CommandField::Preposition, wordOf(dictionary, read.preposition, magx));
    if (magx) {
        header.set(CommandField::NounAdjective,
                   wordOf(dictionary, read.noun ? std::optional(read.nounAdjective) : std::nullopt, magx));
        header.set(
            CommandField::ObjectAdjective,
            wordOf(dictionary, read.object ? std::optional(read.objectAdjective) : std::nullopt, magx));
        header.set(CommandField::NounObject, read.nounNumber);
        header.set(CommandField::ObjectObject, read.objectNumber);
    }
    return header;
}

/// Compiles the token lines of one command.
class CommandCompiler {
  public:
    CommandCompiler(Compiling& compiling, SourceStream& stream, Command& command, std::string_view block)
        : compiling_(compiling), stream_(stream), command_(command), block_(block) {}

    void compileLine(const Line& source, std::string_view text) {
        const Place line = source.place;
        const bool compiled = reach_ != Reach::None;
        if (!compiled && !std::exchange(toldUnreached_, true))
            compiling_.diagnostics().warning(line, "Metacommand token never reached.");
        if (const auto flag = flagLabel(text)) return compileFlagLabel(line, *flag);
        std::size_t at = 0;
        for (;;) {
            while (at < text.size() && text[at] == ' ') ++at;
            std::size_t end = at;
            while (end < text.size() && isLetter(text[end])) ++end;
            const std::string_view word = text.substr(at, end - at);
            const Opcode* opcode = language::findOpcode(word);
            // A line that never runs is passed over where its token is none of AGT's.
            if (opcode == nullptr && !compiled) return;
            if (opcode == nullptr) {
                return compiling_.diagnostics().error(
                    line, "Invalid metacommand token '" + std::string(word) + "'.");
            }
            const language::BodyEntry entry = language::bodyEntry(*opcode);
            judge(line, body_.check(entry));
            judgeDialect(line, *opcode, compiled);
            if (!compiled && opcode->name == kRedirectTo) ++compiling_.game.unreachedRedirects;
            body_.add(entry);
            afterCondition_ = entry.kind == language::BodyEntry::Kind::Condition;
            if (compiled) compileToken(line, *opcode, text.substr(end));
            const bool joins = opcode->code == language::kNotCode || opcode->code == language::kOrCode;
            at = end;
            while (at < text.size() && !isLetter(text[at]) && text[at] != '[') ++at;
            // NOT or OR before a flag's label: the condition that the flag is on.
            if (joins && at < text.size() && text[at] == '[')
                return compileFlagLabel(line, *flagLabel(text.substr(at)));
            if (!joins || at == text.size()) {
                if (compiled) advance(*opcode);
                return;
            }
        }
    }

    void end(Place line) { judge(line, body_.checkEnd()); }

  private:
    // A line that begins with a label, a flag's: the condition that the flag is on; the rest of the line
    // is passed over.
    static std::optional<Value> flagLabel(std::string_view text) {
        if (!text.starts_with('[')) return std::nullopt;
        return readValue(text);
    }

    void compileFlagLabel(Place line, const Value& value) {
        const Opcode* flagOn = language::findOpcode("FlagON");
        const language::BodyEntry entry = language::bodyEntry(*flagOn);
        judge(line, body_.check(entry));
        body_.add(entry);
        if (reach_ == Reach::None) return;
        command_.tokens.push_back(static_cast<std::int16_t>(flagOn->code));
        command_.tokens.push_back(static_cast<std::int16_t>(
            compiling_.labelNumber(value, language::operand::Flag, line).value_or(0)));
        advance(*flagOn);
    }

    void compileToken(Place line, const Opcode& opcode, std::string_view arguments) {
        const std::size_t codeAt = command_.tokens.size();
        command_.tokens.push_back(static_cast<std::int16_t>(opcode.code));
        if (opcode.name == kRedirectTo) return redirect(line, arguments);
        std::size_t at = 0;
        std::array<std::int16_t, 2> stored = {};
        bool unstorable = false;  // told once for the token
        for (std::size_t i = 0; i < static_cast<std::size_t>(opcode.argumentCount()); ++i) {
            const language::OperandTypes types = opcode.types[i];
            const bool message = (types & language::operand::Message) != 0 &&
                                 (types & language::operand::Variable) == 0 && opcode.name != "RandomMessage";
            const Value value = message ? readValue(arguments, at) : readNumberOrLabel(arguments, at);
            // Under VERSION MAGX a word or quote there is told, and what follows it read as an operand
            // (none, or a text, is an error).
            const bool unread = magxExtraText(compiling_, line, arguments.substr(at), message);
            std::int64_t number = 0;
            const bool text = value.kind == Value::Kind::Text || value.kind == Value::Kind::OpenText;
            if (unread && (value.kind == Value::Kind::None || text)) {
                compiling_.diagnostics().error(line, "Do not recognize operand ''.");
            } else if (value.kind == Value::Kind::Text) {
                const std::string lines[] = {std::string(value.text)};
                number = compiling_.addMessage(lines);
            } else if (value.kind == Value::Kind::OpenText) {
                compiling_.diagnostics().error(line, "No end-quote found.");
            } else if (value.kind == Value::Kind::None && message &&
                       language::trimmed(arguments.substr(at)).empty()) {
                // Nothing more on the line: the message is the text of the lines below.
                const TextLines lines = readTextLines(stream_, "message");
                number = compiling_.addMessage(lines);
            } else if (value.kind == Value::Kind::None) {
                compiling_.diagnostics().warning(line, "Expected number or label, found nothing.");
            } else if (value.kind == Value::Kind::Label && readsVariable(value, types)) {
                command_.tokens[codeAt] =
                    static_cast<std::int16_t>(command_.tokens[codeAt] | kReadsVariable[i]);
                number = compiling_.labelNumber(value, language::operand::Variable, line).value_or(0);
            } else if (value.kind == Value::Kind::Label || value.kind == Value::Kind::OpenLabel) {
                number = compiling_.labelNumber(value, types, line).value_or(0);
            } else if (value.kind != Value::Kind::None) {
                const auto taken = compiling_.valueOf(value, types, line);
                if (!taken && value.kind == Value::Kind::Number && !std::exchange(unstorable, true)) {
                    compiling_.diagnostics().error(line,
                                                   std::string(opcode.name) +
                                                       ": an argument of a kind whose values this compiler "
                                                       "cannot store (a string, an attribute ...)");
                }
                number = taken.value_or(0);
            }
            at = value.end;
            stored[i] = static_cast<std::int16_t>(number);
            command_.tokens.push_back(stored[i]);
        }
        if (opcode.range && stored[0] > stored[1]) {
            compiling_.diagnostics().error(
                line, "First argument of range should be smaller than second: " + std::string(opcode.name));
        }
    }

    // A variable's label where the argument takes no variable: the token reads the variable's value.
    bool readsVariable(const Value& value, language::OperandTypes types) const {
        const LabelEntry* label = compiling_.labels.find(value.text);
        return label != nullptr && label->kind == language::operand::Variable &&
               (types & language::operand::Variable) == 0;
    }

    void redirect(Place line, std::string_view text) {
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

    // What the compiler makes of tokens that belong to other versions of AGT: of a token that never runs
    // it says nothing, and a BeforeCommand or AfterCommand switches the game all the same.
    void judgeDialect(Place line, const Opcode& opcode, bool compiled) {
        Settings& settings = compiling_.settings;
        const bool beforeOrAfter = opcode.code == kBeforeCommand || opcode.code == kAfterCommand;
        if (beforeOrAfter && settings.dialect == Dialect::Default) settings.switchedTo183 = true;
        if (!compiled) return;
        const std::string name(opcode.name);
        if (std::ranges::find(kNoLongerSupported, opcode.name) != std::end(kNoLongerSupported)) {
            if (!afterCondition_)
                compiling_.diagnostics().error(line, name + " must come after conditional token.");
            compiling_.diagnostics().error(line, "Token '" + name + "' is no longer supported.");
        }
        const bool v183 = settings.dialect == Dialect::V183 || settings.told183;
        if (beforeOrAfter) {
            if (settings.dialect == Dialect::Default && !settings.told183) {
                settings.told183 = true;
                compiling_.diagnostics().note(line, "Found " + name + "; switching to VERSION 1.83.");
            } else if (!v183) {
                compiling_.diagnostics().warning(
                    line, "BeforeCommand and AfterCommand require VERSION 1.83 in order to work.");
            }
        }
        if (opcode.code == kOncePerTurn && !settings.fixMultinoun) {
            settings.fixMultinoun = true;
            if (settings.dialect != Dialect::Default && settings.dialect != Dialect::Magx)
                compiling_.diagnostics().note(line, "OncePerTurn found; turning on FIX_MULTINOUN.");
        }
        if (opcode.code >= kFirstTimeToken && opcode.code <= kLastTimeToken && !v183) {
            compiling_.diagnostics().warning(
                line, "This time command is 1.83-specific, but you are not compiling it as a 1.83 game.");
        }
    }

    // The order of a command's tokens, judged in the compiler's words: the verdict's before its colon.
    void judge(Place line, const language::Verdict& verdict) {
        const std::string said = verdict.message.substr(0, verdict.message.find(": ")) + ".";
        if (verdict.severity == language::Severity::Error) compiling_.diagnostics().error(line, said);
        if (verdict.severity == language::Severity::Warning) compiling_.diagnostics().warning(line, said);
    }

    Compiling& compiling_;
    SourceStream& stream_;
    Command& command_;
    std::string_view block_;
    language::CommandBody body_;
    Reach reach_ = Reach::All;
    bool toldUnreached_ = false;  ///< the compiler tells only the first line that never runs
    bool afterCondition_ = false;
};

}  // namespace

bool opensInlineMessage(std::string_view line) {
    const std::string processed = language::processedLine(line);
    const KeywordSplit split = splitKeyword(processed);
    const Opcode* opcode = language::findOpcode(split.keyword);
    // The first pass knows only a token of one argument, a message, with nothing after it.
    return opcode != nullptr && opcode->argumentCount() == 1 &&
           opcode->types[0] == language::operand::Message && split.rest.empty();
}

void finishCommandsHeader(Compiling& compiling) {
    GameHeader& header = compiling.game.header;
    // FIX_MULTINOUN, the option at the header's AND.
    if (compiling.settings.fixMultinoun) header.set(HeaderField::And, 0);
    if (!compiling.settings.switchedTo183) return;
    header.set(HeaderField::Dialect, kMastersDialect);
    header.set(HeaderField::RoomTitle, 2);
    header.set(HeaderField::TwoCycle, 1);
    header.set(HeaderField::BoxTitle, compiling.settings.titleBox.value_or(false) ? 1 : 0);
}

namespace {

// The text after the line's keyword when it is one of `keywords` (compared without case), the blanks
// before the keyword and after it passed over.
std::optional<std::string_view> afterKeyword(std::string_view line,
                                             std::span<const std::string_view> keywords) {
    std::size_t start = 0;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
    line.remove_prefix(start);
    for (const std::string_view keyword : keywords) {
        if (line.size() < keyword.size() || !language::sameWord(line.substr(0, keyword.size()), keyword))
            continue;
        std::string_view rest = line.substr(keyword.size());
        if (!rest.empty() && rest.front() != ' ' && rest.front() != '\t') continue;
        return language::trimmed(rest);
    }
    return std::nullopt;
}

}  // namespace

std::vector<Compilation::OwnVerb> undeclaredVerbs(const Compiling& compiling,
                                                  const language::Dictionary& dictionary) {
    std::vector<Compilation::OwnVerb> verbs;
    for (const auto& [header, place] : compiling.headers) {
        // A header with a NUL in it is refused (Format code found outside of quote.): its verb is none.
        if (header.find('$') != std::string::npos || header.find(kNulAsRead) != std::string::npos) continue;
        const language::Header read = language::readHeaderVerb(header, dictionary);
        const std::string& verb = read.verb;
        if (!read.ownVerb || dictionary.knows(verb) ||
            std::ranges::find(verbs, verb, &Compilation::OwnVerb::word) != verbs.end())
            continue;
        verbs.push_back({.word = verb,
                         .file = compiling.reading.fileNames[static_cast<std::size_t>(place.file)],
                         .line = place.line});
    }
    return verbs;
}

std::vector<Compilation::OwnVerb> guessedOwnVerbs(const Source& source) {
    constexpr std::string_view kHeaderKeywords[] = {"COMMAND", "RedirectTo"};
    const language::Dictionary builtIn = language::Dictionary::builtIn();
    std::vector<Compilation::OwnVerb> verbs;
    for (const SourceFile& file : source.files) {
        const std::string_view bytes = file.bytes;
        std::size_t start = 0;
        while (start < bytes.size()) {
            std::size_t end = start;
            while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
            const std::string_view line = bytes.substr(start, end - start);
            start = end + 1;
            // Most lines begin with neither keyword's letter.
            const char first = line.empty() ? ' ' : static_cast<char>(line.front() | 0x20);
            if (first != 'c' && first != 'r' && first != ' ' && first != '\t') continue;
            auto header = afterKeyword(line, kHeaderKeywords);
            if (!header || header->find('$') != std::string_view::npos) continue;
            // The verb: the first word after a creature spoken to, an article passed over.
            if (const std::size_t comma = header->find(','); comma != std::string_view::npos)
                header->remove_prefix(comma + 1);
            const auto words = language::wordsOf(*header);
            const auto verb = std::ranges::find_if_not(words, language::isArticle);
            if (verb == words.end()) continue;
            std::string word = language::lowerCase(*verb);
            if (word == "any" || builtIn.knows(word) ||
                std::ranges::find(verbs, word, &Compilation::OwnVerb::word) != verbs.end())
                continue;
            verbs.push_back({.word = std::move(word)});
        }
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
    // The game's commands, their headers given their places in the blocks as they are written, and an
    // empty one for each RedirectTo that never runs.
    std::vector<Command>& commands = compiling.game.commands;
    const std::size_t written = commands.size();
    commands.resize(written + static_cast<std::size_t>(compiling.game.unreachedRedirects));
    const auto lists = compiling.game.vocabulary.wordLists();
    const std::int16_t actorKey =
        lists.size() > kWordListsReadForActors ? lists[kWordListsReadForActors] : kActorSortKey;
    const auto key = [&](const Command& command) {
        return command.actor ? actorKey : static_cast<std::int16_t>(command.header.get(CommandField::Verb));
    };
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
    commands.resize(written);
    return blocks;
}

}  // namespace compiler
