#include "commands/token_entry.hpp"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "commands/command_screens.hpp"
#include "commands/token_list.hpp"
#include "commands/tokens.hpp"

namespace commands {
namespace {

using kit::Rect;
using kit::SchemeColour;

// The token's questions: the token in full and its line so far, then one question at a time.
constexpr Rect kQuestionPanel{4, 6, 76, 17};
constexpr Rect kQuestionText{5, 7, 75, 16};
constexpr SchemeColour kQuestionBackground = kit::roles::kBluePanel;
constexpr SchemeColour kQuestionForeground = kit::roles::kPanelText;
constexpr std::size_t kQuestionWidth = 70;

constexpr std::string_view kLineSoFar = " The line so far: ";
constexpr std::string_view kNotQuestion = " Reverse this condition with NOT? (y/n)";
constexpr std::uint8_t kYes = 'y';
constexpr std::string_view kNot = "NOT ";

// The designer's notice, in the middle panel.
constexpr SchemeColour kNoticeBackground = kit::roles::kRedPanel;
constexpr SchemeColour kNoticeForeground = kit::roles::kPanelText;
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
        kit_.writeLine(kNotQuestion);
        return kit_.askKey() == kYes;
    }

    kit::Answer askArgument(ArgumentKind kind) {
        const auto& info = argumentKind(kind);
        for (;;) {
            drawQuestionScreen();
            kit_.writeLine(info.question);
            if (!info.hint.empty()) kit_.writeLine(info.hint);
            kit_.writeText(" ");
            auto answer = kit_.askLine();
            switch (checkArgument(kind, answer)) {
                case ArgumentCheck::Taken:
                case ArgumentCheck::Empty:
                    return answer;
                case ArgumentCheck::NotWholeNumber:
                    notice({kNotWholeNumber, info.takes});
                    break;
                case ArgumentCheck::OutOfRange:
                    notice({std::string(kOutOfRange) + std::string(info.name) + ".", info.takes});
                    break;
            }
        }
    }

    // The screen of every question, drawn again for each: the token and the line so far, then a blank
    // line, after which the question goes.
    void drawQuestionScreen() {
        kit_.clearScreen(kit::roles::kScreen.in(scheme_));
        kit_.drawPanel(kQuestionPanel, kQuestionBackground.in(scheme_), kQuestionForeground.in(scheme_));
        kit_.openTextArea(kQuestionText);
        kit_.writeBlankLine();
        for (const auto& headline : tokenHeadline(token_, kQuestionWidth)) kit_.writeLine(headline);
        kit_.writeBlankLine();
        kit_.writeLine(std::string(kLineSoFar) + line_);
        kit_.writeBlankLine();
    }

    void notice(std::initializer_list<std::string_view> lines) {
        kit_.clearScreen(kit::roles::kScreen.in(scheme_));
        kit_.drawPanel(kMiddlePanel, kNoticeBackground.in(scheme_), kNoticeForeground.in(scheme_));
        kit_.openTextArea(kMiddleText);
        kit_.writeBlankLine();
        for (const auto line : lines) kit_.writeLine(line);
        kit_.writeBlankLine();
        kit_.writeLine(kPressAKey);
        kit_.askKey();  // any key goes on
    }

    std::nullopt_t refuseAsFull() {
        notice({kCommandFull, kQuitFinishes});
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
