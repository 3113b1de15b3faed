#include "commands/token_entry.hpp"

#include <optional>
#include <string>
#include <string_view>

#include "commands/command_screens.hpp"
#include "commands/token_list.hpp"
#include "kit/dialogue.hpp"
#include "language/tokens.hpp"

namespace commands {
namespace {

using kit::Rect;
using language::ArgumentCheck;
using language::ArgumentKind;
using language::argumentKind;
using language::Category;
using language::categoryForKey;
using language::checkArgument;
using language::kCommandCells;
using language::Token;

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

// The designer's notice, in the middle panel.
constexpr kit::Panel kNoticePanel{.area = kMiddlePanel, .background = kit::roles::kRedPanel};
constexpr std::string_view kPressAKey = "Press a key to continue.";

constexpr std::string_view kCommandFull = "This command is full: it holds at most 30 cells.";
constexpr std::string_view kQuitFinishes = "Press q in the menu to finish it.";
constexpr std::string_view kNotWholeNumber = "That is not a whole number.";
constexpr std::string_view kOutOfRange = "That number is outside the range of ";

// A token's line as entered, and the cells it takes.
struct EnteredLine {
    std::string text;
    int cells = 0;
};

// The screen of every question, drawn again for each: the token and its line so far, then a blank line,
// after which the question goes.
void drawQuestionScreen(kit::Kit& kit, kit::DisplayScheme scheme, const Token& token, std::string_view line) {
    kit::drawScreen(kit, scheme, kQuestionPanel, kQuestionText);
    kit.writeBlankLine();
    for (const auto& headline : tokenHeadline(token, kQuestionWidth)) kit.writeLine(headline);
    kit.writeBlankLine();
    kit.writeLine(std::string(kLineSoFar) + std::string(line));
    kit.writeBlankLine();
}

void showNotice(kit::Kit& kit, kit::DisplayScheme scheme, std::string_view first, std::string_view second) {
    const std::string_view lines[] = {"", first, second, "", kPressAKey};
    kit::showNotice(kit, scheme, {.panel = kNoticePanel, .textArea = kMiddleText, .lines = lines});
}

std::nullopt_t refuseAsFull(kit::Kit& kit, kit::DisplayScheme scheme) {
    showNotice(kit, scheme, kCommandFull, kQuitFinishes);
    return std::nullopt;
}

bool askNot(kit::Kit& kit, kit::DisplayScheme scheme, const Token& token, std::string_view line) {
    drawQuestionScreen(kit, scheme, token, line);
    return kit::askKeyAnswer(kit, kNotQuestion, kKeyFraming) == kYes;
}

kit::Answer askArgument(kit::Kit& kit, kit::DisplayScheme scheme, const Token& token, std::string_view line,
                        ArgumentKind kind) {
    const auto& info = argumentKind(kind);
    for (;;) {
        drawQuestionScreen(kit, scheme, token, line);
        auto answer = kit::askAnswer(kit, {info.question, info.hint}, kArgumentFraming);
        switch (checkArgument(kind, answer)) {
            case ArgumentCheck::Taken:
            case ArgumentCheck::Empty:
                return answer;
            case ArgumentCheck::NotWholeNumber:
                showNotice(kit, scheme, kNotWholeNumber, info.takes);
                break;
            case ArgumentCheck::OutOfRange:
                showNotice(kit, scheme, std::string(kOutOfRange) + std::string(info.name) + ".", info.takes);
                break;
        }
    }
}

/// Asks the token's questions and returns its line, or nothing when the token is given up: it does not
/// fit in the command (with NOT, when NOT is asked for), or an answer is left empty.
std::optional<EnteredLine> enterLine(kit::Kit& kit, kit::DisplayScheme scheme, const Token& token,
                                     int cellsFree) {
    int cells = token.cells();
    if (cells > cellsFree) return refuseAsFull(kit, scheme);
    std::string line(token.name);
    if (token.condition && askNot(kit, scheme, token, line)) {
        ++cells;  // NOT is a token of its own
        if (cells > cellsFree) return refuseAsFull(kit, scheme);
        line = std::string(kNot) + line;
    }
    for (int i = 0; i < token.argumentCount(); ++i) {
        const auto kind = token.arguments[static_cast<std::size_t>(i)];
        const auto answer = askArgument(kit, scheme, token, line, kind);
        if (answer.empty()) return std::nullopt;
        line += ' ';
        line += answer;
    }
    return EnteredLine{.text = line, .cells = cells};
}

}  // namespace

void runTokenEntry(kit::Kit& kit, kit::DisplayScheme scheme, kit::ObjectFile& file, int& cellsUsed,
                   std::uint8_t key) {
    const Category* category = categoryForKey(key);
    if (category == nullptr) return;
    const Token* token = chooseToken(kit, scheme, *category, cellsUsed);
    if (token == nullptr) return;
    const auto entered = enterLine(kit, scheme, *token, kCommandCells - cellsUsed);
    if (!entered) return;
    kit.writeFileLine(file, entered->text);
    cellsUsed += entered->cells;
}

}  // namespace commands
