#include "commands/token_entry.hpp"

#include <optional>
#include <string>
#include <string_view>

#include "commands/command_screens.hpp"
#include "commands/token_list.hpp"
#include "commands/tokens.hpp"
#include "kit/dialogue.hpp"

namespace commands {
namespace {

using kit::Rect;
using kit::SchemeColour;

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

class TokenDialogue {
  public:
    TokenDialogue(kit::Kit& kit, kit::DisplayScheme scheme, const Token& token, int cellsFree)
        : kit_(kit), scheme_(scheme), token_(token), cellsFree_(cellsFree), line_(token.name) {}

    /// Asks the token's questions and returns its line, or nothing when the token is given up: it
    /// does not fit in the command (with NOT, when NOT is asked for), or an answer is left empty.
    std::optional<EnteredLine> run() {
        int cells = token_.cells();
        if (cells > cellsFree_) return refuseAsFull();
        if (token_.condition && askNot()) {
            ++cells;  // NOT is a token of its own
            if (cells > cellsFree_) return refuseAsFull();
            line_ = std::string(kNot) + line_;
        }
        for (int i = 0; i < token_.argumentCount(); ++i) {
            const auto answer = askArgument(token_.arguments[static_cast<std::size_t>(i)]);
            if (answer.empty()) return std::nullopt;
            line_ += ' ';
            line_ += answer;
        }
        return EnteredLine{.text = line_, .cells = cells};
    }

  private:
    bool askNot() {
        drawQuestionScreen();
        return kit::askKeyAnswer(kit_, kNotQuestion, kKeyFraming) == kYes;
    }

    kit::Answer askArgument(ArgumentKind kind) {
        const auto& info = argumentKind(kind);
        for (;;) {
            drawQuestionScreen();
            auto answer = kit::askAnswer(kit_, {info.question, info.hint}, kArgumentFraming);
            switch (checkArgument(kind, answer)) {
                case ArgumentCheck::Taken:
                case ArgumentCheck::Empty:
                    return answer;
                case ArgumentCheck::NotWholeNumber:
                    notice(kNotWholeNumber, info.takes);
                    break;
                case ArgumentCheck::OutOfRange:
                    notice(std::string(kOutOfRange) + std::string(info.name) + ".", info.takes);
                    break;
            }
        }
    }

    // The screen of every question, drawn again for each: the token and the line so far, then a blank
    // line, after which the question goes.
    void drawQuestionScreen() {
        kit::drawScreen(kit_, scheme_, kQuestionPanel, kQuestionText);
        kit_.writeBlankLine();
        for (const auto& headline : tokenHeadline(token_, kQuestionWidth)) kit_.writeLine(headline);
        kit_.writeBlankLine();
        kit_.writeLine(std::string(kLineSoFar) + line_);
        kit_.writeBlankLine();
    }

    void notice(std::string_view first, std::string_view second) {
        const std::string_view lines[] = {"", first, second, "", kPressAKey};
        kit::showNotice(kit_, scheme_, {.panel = kNoticePanel, .textArea = kMiddleText, .lines = lines});
    }

    std::nullopt_t refuseAsFull() {
        notice(kCommandFull, kQuitFinishes);
        return std::nullopt;
    }

    kit::Kit& kit_;
    kit::DisplayScheme scheme_;
    const Token& token_;
    int cellsFree_;
    std::string line_;
};

}  // namespace

void TokenEntry::run(std::uint8_t key) {
    const Category* category = categoryForKey(key);
    if (category == nullptr) return;
    const Token* token = chooseToken(kit_, scheme_, *category, cellsUsed_);
    if (token == nullptr) return;
    const auto entered = TokenDialogue(kit_, scheme_, *token, kCommandCells - cellsUsed_).run();
    if (!entered) return;
    kit_.writeFileLine(file_, entered->text);
    cellsUsed_ += entered->cells;
}

}  // namespace commands
