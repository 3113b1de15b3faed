#include "commands/token_entry.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_screens.hpp"
#include "commands/token_list.hpp"
#include "kit/kit.hpp"
#include "kit/word_lines.hpp"
#include "language/dictionary.hpp"
#include "language/header_grammar.hpp"
#include "language/opcodes.hpp"
#include "language/words.hpp"

namespace commands {
namespace {

using kit::Rect;
using language::ArgumentCheck;
using language::ArgumentKind;
using language::argumentKind;
using language::BodyEntry;
using language::Category;
using language::categoryForKey;
using language::checkArgument;
using language::CommandBody;
using language::kCommandCells;
using language::Severity;
using language::Token;
using language::Verdict;

// The token's questions: the token in full and its line so far, then one question at a time.
constexpr kit::Panel kQuestionPanel{.area = {4, 6, 76, 17}, .background = kit::roles::kBluePanel};
constexpr Rect kQuestionText{5, 7, 75, 16};
constexpr std::size_t kQuestionWidth = 70;
// Each question goes below the empty line of the screen; an argument is typed after a single space.
constexpr kit::Framing kKeyFraming{.blankLinesBefore = 0};
constexpr kit::Framing kArgumentFraming{.blankLinesBefore = 0, .mark = " "};

constexpr std::string_view kLineSoFar = " The line so far: ";
constexpr kit::Prompt kNotQuestion{" Reverse this condition with NOT? (y/n)"};
constexpr std::uint8_t kYes = 'y';
constexpr std::string_view kNot = "NOT ";
constexpr std::string_view kOr = "OR";
constexpr std::string_view kLocationToken = "AtLocation";

// The designer's notice, in the middle panel. Its lines stop one column short of the text area, which
// a full line would scroll.
constexpr kit::Panel kNoticePanel{.area = kMiddlePanel, .background = kit::roles::kRedPanel};
constexpr std::string_view kPressAKey = "Press a key to continue.";
constexpr std::size_t kNoticeWidth = 58;

constexpr std::string_view kCommandFull = "This command is full: it holds at most 30 cells.";
constexpr std::string_view kQuitFinishes = "Press q in the menu to finish it.";
constexpr std::string_view kNotWholeNumber = "That is not a whole number.";
constexpr std::string_view kOutOfRange = "That number is outside the range of ";
constexpr std::string_view kOrAfterACondition = "OR stands only between two conditions: choose it";
constexpr std::string_view kOrStraightAfter = "straight after a condition.";
constexpr std::string_view kOrWaitsAlready = "An OR is waiting for its condition already.";
constexpr std::string_view kOrWaitsForACondition = "No action can follow an OR: it waits for a condition.";
constexpr std::string_view kChooseACondition = "Choose a condition, or press q in the menu to drop the OR.";
constexpr std::string_view kLowRangeEnd = "A range runs from low to high: this end is below ";
constexpr std::string_view kGiveAtLeast = "Give a number from ";

// At q with an OR waiting: d drops it, any other key goes back to the menu.
constexpr kit::Prompt kOrWaitsAtTheEnd{
    "An OR is still waiting for the condition after it.",
    "Press d to drop the OR and finish the command, or any",
    "other key to go back to the menu and add the condition.",
};
constexpr std::uint8_t kDropTheOr = 'd';

// A token's line as entered, the cells it takes, and the body with it.
struct EnteredLine {
    std::string text;
    int cells = 0;
    CommandBody body;
};

// The screen of every question, drawn again for each: the token and its line so far, then a blank line,
// after which the question goes.
void drawQuestionScreen(kit::Kit& ui, kit::DisplayScheme scheme, const Token& token, std::string_view line) {
    ui.drawScreen(scheme, kQuestionPanel, kQuestionText);
    ui.writeBlankLine();
    for (const auto& headline : tokenHeadline(token, kQuestionWidth)) ui.writeLine(headline);
    ui.writeBlankLine();
    ui.writeLine(std::string(kLineSoFar) + std::string(line));
    ui.writeBlankLine();
}

void showNotice(kit::Kit& ui, kit::DisplayScheme scheme, std::string_view first, std::string_view second) {
    const std::string_view lines[] = {"", first, second, "", kPressAKey};
    ui.showNotice(scheme, {.panel = kNoticePanel, .textArea = kMiddleText, .lines = lines});
}

// A verdict of the compiler in a notice, in two lines at most, begun with a capital.
void showVerdict(kit::Kit& ui, kit::DisplayScheme scheme, const Verdict& verdict) {
    std::string message = verdict.message;
    if (!message.empty()) {
        message[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(message[0])));
    }
    auto lines = kit::wordLines(message, kNoticeWidth);
    lines.resize(2);
    showNotice(ui, scheme, lines[0], lines[1]);
}

std::nullopt_t refuseAsFull(kit::Kit& ui, kit::DisplayScheme scheme) {
    showNotice(ui, scheme, kCommandFull, kQuitFinishes);
    return std::nullopt;
}

// The body with the waiting OR, NOT when `reversed`, and the token added; or the verdict on the first
// of them that the compiler would not take as written, an error or a warning alike.
struct BodyWithToken {
    CommandBody body;
    Verdict verdict;
};

BodyWithToken withToken(const CommandSoFar& command, const Token& token, bool reversed) {
    BodyWithToken result{.body = command.body, .verdict = {}};
    std::vector<BodyEntry> entries;
    if (command.orWaiting) entries.push_back({.kind = BodyEntry::Kind::Or});
    if (reversed) entries.push_back({.kind = BodyEntry::Kind::Not});
    entries.push_back(language::bodyEntry(token));
    for (const auto& entry : entries) {
        result.verdict = result.body.check(entry);
        if (result.verdict.severity != Severity::None) return result;
        result.body.add(entry);
    }
    return result;
}

std::nullopt_t refuseOutOfOrder(kit::Kit& ui, kit::DisplayScheme scheme, const CommandSoFar& command,
                                const Verdict& verdict) {
    if (command.orWaiting) {
        showNotice(ui, scheme, kOrWaitsForACondition, kChooseACondition);
    } else {
        showVerdict(ui, scheme, verdict);
    }
    return std::nullopt;
}

/// A line of an old command's body (--edit) that the token entry writes: a token of the categories, NOT
/// before a condition, and its arguments.
struct OldTokenLine {
    const Token* token = nullptr;
    bool reversed = false;
    std::vector<std::string> answers = {};
};

bool askNot(kit::Kit& ui, kit::DisplayScheme scheme, const Token& token, std::string_view line,
            const OldTokenLine* old) {
    drawQuestionScreen(ui, scheme, token, line);
    std::optional<kit::OldKey> oldKey;
    if (old) oldKey = kit::OldKey{static_cast<std::uint8_t>(old->reversed ? kYes : 'n')};
    return ui.askKeyAnswer(kNotQuestion, kKeyFraming, oldKey) == kYes;
}

// Shows a notice when the compiler would still refuse a taken answer (the second end of a range below
// the first, or a command it cannot read, whatever the game holds) and returns true; false when it would
// take it.
bool noticeIfCompilerRefuses(kit::Kit& ui, kit::DisplayScheme scheme, const Token& token, ArgumentKind kind,
                             std::string_view firstEnd, std::string_view answer) {
    if (!firstEnd.empty() && language::checkRange(token, firstEnd, answer).severity == Severity::Error) {
        showNotice(ui, scheme, std::string(kLowRangeEnd) + std::string(firstEnd) + ".",
                   std::string(kGiveAtLeast) + std::string(firstEnd) + " up.");
        return true;
    }
    if (kind != ArgumentKind::CommandText) return false;
    for (const auto& verdict : language::checkHeader(answer, language::Dictionary::open())) {
        if (verdict.severity == Severity::Error) {
            showVerdict(ui, scheme, verdict);
            return true;
        }
    }
    return false;
}

// Asks one argument until an answer is taken or left empty, each time with its old answer in the line
// when there is one; `firstEnd` is the argument before it when the two are the ends of a range.
kit::Answer askArgument(kit::Kit& ui, kit::DisplayScheme scheme, const Token& token, std::string_view line,
                        ArgumentKind kind, std::string_view firstEnd, const std::optional<std::string>& old) {
    const auto& info = argumentKind(kind);
    for (;;) {
        drawQuestionScreen(ui, scheme, token, line);
        auto answer = ui.askAnswer({info.question, info.hint}, kArgumentFraming, old);
        switch (checkArgument(kind, answer)) {
            case ArgumentCheck::Taken:
                if (!noticeIfCompilerRefuses(ui, scheme, token, kind, firstEnd, answer)) return answer;
                break;
            case ArgumentCheck::Empty:
                return answer;
            case ArgumentCheck::NotWholeNumber:
                showNotice(ui, scheme, kNotWholeNumber, info.takes);
                break;
            case ArgumentCheck::OutOfRange:
                showNotice(ui, scheme, std::string(kOutOfRange) + std::string(info.name) + ".", info.takes);
                break;
        }
    }
}

/// The token's place in the command, with NOT when `reversed`: its line so far, its cells and the body
/// with it; nothing, after a notice, when it does not fit or cannot stand where it would go.
std::optional<EnteredLine> placeToken(kit::Kit& ui, kit::DisplayScheme scheme, const Token& token,
                                      const CommandSoFar& command, bool reversed) {
    const int cells = token.cells() + (reversed ? 1 : 0);  // NOT is a token of its own
    if (cells > kCommandCells - command.cellsUsed) return refuseAsFull(ui, scheme);
    const auto placed = withToken(command, token, reversed);
    if (placed.verdict.severity != Severity::None) {
        return refuseOutOfOrder(ui, scheme, command, placed.verdict);
    }
    return EnteredLine{.text = (reversed ? std::string(kNot) : "") + std::string(token.name),
                       .cells = cells,
                       .body = placed.body};
}

/// Asks the token's questions, each with its old answer when there is one, and returns its line, or
/// nothing when the token is given up: it does not fit in the command (with NOT, when NOT is asked for),
/// it cannot stand where it would go, or an answer is left empty.
std::optional<EnteredLine> enterLine(kit::Kit& ui, kit::DisplayScheme scheme, const Token& token,
                                     const CommandSoFar& command, const OldTokenLine* old) {
    if (token.cells() > kCommandCells - command.cellsUsed) return refuseAsFull(ui, scheme);
    const bool reversed = token.condition && askNot(ui, scheme, token, token.name, old);
    auto entered = placeToken(ui, scheme, token, command, reversed);
    if (!entered) return std::nullopt;
    std::vector<kit::Answer> answers;
    for (int i = 0; i < token.argumentCount(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        const std::string_view firstEnd = token.range && i == 1 ? std::string_view(answers[0]) : "";
        std::optional<std::string> was;
        if (old) was = old->answers[at];
        answers.push_back(askArgument(ui, scheme, token, entered->text, token.arguments[at], firstEnd, was));
        if (answers.back().empty()) return std::nullopt;
        entered->text += ' ';
        entered->text += answers.back();
    }
    return entered;
}

// OR is held back until the condition after it: it is refused where no condition stands before it or
// where it would leave no cell for a condition, and otherwise waits, its cell counted.
void holdOr(kit::Kit& ui, kit::DisplayScheme scheme, CommandSoFar& command) {
    constexpr BodyEntry kOrEntry{.kind = BodyEntry::Kind::Or};
    CommandBody body = command.body;
    if (command.orWaiting) body.add(kOrEntry);
    if (body.check(kOrEntry).severity != Severity::None) {
        if (command.orWaiting) return showNotice(ui, scheme, kOrWaitsAlready, kChooseACondition);
        return showNotice(ui, scheme, kOrAfterACondition, kOrStraightAfter);
    }
    constexpr int kOrAndACondition = 2;
    if (command.cellsUsed + kOrAndACondition > kCommandCells) {
        refuseAsFull(ui, scheme);
        return;
    }
    command.orWaiting = true;
    ++command.cellsUsed;
}

// The line goes into the command: after the waiting OR, which the compiler reads before its condition.
void writeLine(kit::ObjectFile& file, CommandSoFar& command, const EnteredLine& entered) {
    if (command.orWaiting) file.writeLine(kOr);
    file.writeLine(entered.text);
    command.body = entered.body;
    command.orWaiting = false;
    command.cellsUsed += entered.cells;
}

/// The token's entry from its questions (each with its old answer, when there is one) to its line.
void enterToken(kit::Kit& ui, kit::DisplayScheme scheme, kit::ObjectFile& file, CommandSoFar& command,
                const Token& token, const OldTokenLine* old) {
    if (language::bodyEntry(token).kind == BodyEntry::Kind::Or) return holdOr(ui, scheme, command);
    if (const auto entered = enterLine(ui, scheme, token, command, old)) writeLine(file, command, *entered);
}

/// The line read as a token of the categories, as the token entry writes it; nothing for another line.
std::optional<OldTokenLine> readTokenLine(std::string_view line) {
    OldTokenLine read;
    std::string_view rest = line;
    if (rest.starts_with(kNot)) {
        read.reversed = true;
        rest.remove_prefix(kNot.size());
    }
    const std::string_view name = rest.substr(0, rest.find(' '));
    read.token = language::findToken(name);
    if (read.token == nullptr || read.token->name != name || (read.reversed && !read.token->condition)) {
        return std::nullopt;
    }
    rest.remove_prefix(name.size());
    for (int i = 0; i < read.token->argumentCount(); ++i) {
        if (!rest.starts_with(' ')) return std::nullopt;
        rest.remove_prefix(1);
        // A command's text is the rest of the line; every other argument ends at a space.
        const bool last = read.token->arguments[static_cast<std::size_t>(i)] == ArgumentKind::CommandText;
        const std::size_t end = last ? rest.size() : std::min(rest.find(' '), rest.size());
        if (end == 0) return std::nullopt;
        read.answers.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end);
    }
    if (!rest.empty()) return std::nullopt;
    return read;
}

/// A line of the old body that is no token of the categories, kept as it stands: what the compiler makes
/// of it goes into the command, when it is a token that it knows.
void keepOtherLine(kit::ObjectFile& file, CommandSoFar& command, const std::string& line) {
    file.writeLine(line);
    for (const std::string_view word : language::wordsOf(line)) {
        const language::Opcode* opcode = language::findOpcode(word);
        if (opcode == nullptr) return;
        command.body.add(language::bodyEntry(*opcode));
        command.cellsUsed += 1 + opcode->argumentCount();
        if (opcode->code != language::kNotCode) return;
    }
}

// An old line's question, below the token and the line: Enter keeps it, c asks its questions again with
// their old answers, d leaves it out, k keeps it and every line after it.
constexpr kit::Prompt kOldLineQuestion{
    " Enter keeps this line of the old command, c changes it,",
    " d leaves it out, k keeps it and every line after it.",
};
constexpr std::uint8_t kKeepIt = '\r';
constexpr std::uint8_t kChangeIt = 'c';
constexpr std::uint8_t kLeaveItOut = 'd';
constexpr std::uint8_t kKeepTheRest = 'k';

std::uint8_t askAboutOldLine(kit::Kit& ui, kit::DisplayScheme scheme, const Token& token,
                             std::string_view line) {
    for (;;) {
        drawQuestionScreen(ui, scheme, token, line);
        const std::uint8_t key = ui.askKeyAnswer(kOldLineQuestion, kKeyFraming);
        if (key == kKeepIt || key == kChangeIt || key == kLeaveItOut || key == kKeepTheRest) return key;
    }
}

// A kept line is the old file's: it goes in as it stands, what the compiler makes of it added to the body,
// so that the tokens entered after it are held against it.
void keepTokenLine(kit::ObjectFile& file, CommandSoFar& command, const OldTokenLine& old,
                   const std::string& line) {
    EnteredLine kept{
        .text = line, .cells = old.token->cells() + (old.reversed ? 1 : 0), .body = command.body};
    if (command.orWaiting) kept.body.add({.kind = BodyEntry::Kind::Or});
    if (old.reversed) kept.body.add({.kind = BodyEntry::Kind::Not});
    kept.body.add(language::bodyEntry(*old.token));
    writeLine(file, command, kept);
}

}  // namespace

bool writesTokenLine(std::string_view line) {
    return readTokenLine(line).has_value();
}

void offerOldLines(kit::Kit& ui, kit::DisplayScheme scheme, kit::ObjectFile& file, CommandSoFar& command,
                   kit::OldLines& old) {
    bool keepingTheRest = false;
    while (const auto line = old.takeNext(kit::startsWith(""))) {
        const auto tokenLine = readTokenLine(*line);
        if (!tokenLine) {
            keepOtherLine(file, command, *line);
            continue;
        }
        const std::uint8_t key =
            keepingTheRest ? kKeepIt : askAboutOldLine(ui, scheme, *tokenLine->token, *line);
        keepingTheRest = keepingTheRest || key == kKeepTheRest;
        if (key == kChangeIt) {
            enterToken(ui, scheme, file, command, *tokenLine->token, &*tokenLine);
        } else if (key != kLeaveItOut) {
            keepTokenLine(file, command, *tokenLine, *line);
        }
    }
}

CommandSoFar startCommand() {
    CommandSoFar command;
    command.body.add(language::bodyEntry(*language::findToken(kLocationToken)));
    return command;
}

void runTokenEntry(kit::Kit& ui, kit::DisplayScheme scheme, kit::ObjectFile& file, CommandSoFar& command,
                   std::uint8_t key) {
    const Category* category = categoryForKey(key);
    if (category == nullptr) return;
    if (command.body.ended()) {
        return showNotice(ui, scheme,
                          "Nothing after " + std::string(command.body.stoppedBy()->name) + " can run.",
                          kQuitFinishes);
    }
    const Token* token = chooseToken(ui, scheme, *category, command.cellsUsed);
    if (token != nullptr) enterToken(ui, scheme, file, command, *token, nullptr);
}

bool settleWaitingOr(kit::Kit& ui, kit::DisplayScheme scheme, CommandSoFar& command) {
    if (!command.orWaiting) return true;
    ui.drawScreen(scheme, kNoticePanel, kMiddleText);
    if (ui.askKeyAnswer(kOrWaitsAtTheEnd) != kDropTheOr) return false;
    command.orWaiting = false;
    --command.cellsUsed;
    return true;
}

}  // namespace commands
