#include "commands/command_editor.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "commands/category_menu.hpp"
#include "commands/command_screens.hpp"
#include "commands/token_entry.hpp"
#include "commands/tokens.hpp"

namespace commands {
namespace {

using kit::SchemeColour;

// The question screen, in the middle panel. In the monochrome scheme the panel has no shadow.
constexpr SchemeColour kQuestionBackground = kit::roles::kBluePanel;
constexpr SchemeColour kText = kit::roles::kPanelText;

constexpr std::string_view kNumberQuestion = " What is this command number? (1-199).";
constexpr std::string_view kCommandQuestion = " Please enter the command to be queried.";
constexpr std::string_view kLocationQuestion[] = {
    " Please enter the location at which this command ",
    " is effective.",
};

constexpr std::string_view kFileExtension = ".cmd";
constexpr std::string_view kCommandKeyword = "COMMAND ";
constexpr std::string_view kLocationKeyword = "Atlocation ";
constexpr std::string_view kEndOfTurn = "donewithturn";
constexpr std::string_view kEndKeyword = "END_COMMAND";

constexpr std::uint8_t kQuit = 'q';
// Keys that only draw the category menu again: 0 is the first code of a key without a character.
constexpr std::uint8_t kRedrawKeys[] = {0, 1, 255};

void drawQuestionScreen(kit::Kit& kit, kit::DisplayScheme scheme) {
    kit.clearScreen(kit::roles::kScreen.in(scheme));
    if (scheme == kit::DisplayScheme::Monochrome) {
        kit.setForeground(kText.in(scheme));
        kit.clearArea(kMiddlePanel, kQuestionBackground.in(scheme));
    } else {
        kit.drawPanel(kMiddlePanel, kQuestionBackground.in(scheme), kText.in(scheme));
    }
    kit.openTextArea(kMiddleText);
}

// The answer follows a single space on the line below its question.
kit::Answer askAfterSpace(kit::Kit& kit) {
    kit.writeText(" ");
    return kit.askLine();
}

bool onlyRedraws(std::uint8_t key) {
    return std::ranges::find(kRedrawKeys, key) != std::end(kRedrawKeys);
}

}  // namespace

void CommandEditor::run() {
    drawQuestionScreen(kit_, scheme_);

    kit::Answer number;
    do {
        kit_.writeBlankLine();
        kit_.writeBlankLine();
        kit_.writeLine(kNumberQuestion);
        number = askAfterSpace(kit_);
    } while (!kit::sortsAfterZero(number));
    const std::string fileName = number + std::string(kFileExtension);

    kit_.writeBlankLine();
    kit_.writeBlankLine();
    kit_.writeLine(kCommandQuestion);
    const kit::Answer commandText = askAfterSpace(kit_);

    auto file = kit_.openObjectFile(fileName);
    kit_.writeFileLine(file, "");
    kit_.writeKeywordLine(file, kCommandKeyword, commandText);

    kit_.writeBlankLine();
    for (const auto line : kLocationQuestion) kit_.writeLine(line);
    const kit::Answer location = askAfterSpace(kit_);
    kit_.writeKeywordLine(file, kLocationKeyword, location);

    int cellsUsed = kFixedCells;
    TokenEntry tokenEntry(kit_, scheme_, file, cellsUsed);
    for (;;) {
        drawCategoryMenu(kit_, scheme_);
        kit_.setForeground(kText.in(scheme_));
        const auto key = kit_.askKey();
        if (key == kQuit) break;
        if (!onlyRedraws(key)) tokenEntry.run(key);
    }

    kit_.writeFileLine(file, kEndOfTurn);
    kit_.writeFileLine(file, kEndKeyword);
    kit_.closeObjectFile(file);
}

}  // namespace commands
