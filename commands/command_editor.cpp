#include "commands/command_editor.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "commands/category_menu.hpp"
#include "commands/command_screens.hpp"
#include "commands/token_entry.hpp"
#include "kit/kit.hpp"
#include "language/objects.hpp"

namespace commands {
namespace {

using kit::SchemeColour;

// The question screen, in the middle panel. In the monochrome scheme the panel has no shadow.
constexpr kit::Panel kQuestionPanel{.area = kMiddlePanel, .background = kit::roles::kBluePanel};
constexpr kit::Panel kFlatQuestionPanel{
    .area = kMiddlePanel, .background = kit::roles::kBluePanel, .shadow = false};
constexpr SchemeColour kText = kit::roles::kPanelText;

// Each answer follows a single space on the line below its question.
constexpr kit::Framing kAfterTwoBlankLines{.blankLinesBefore = 2, .mark = " "};
constexpr kit::Framing kAfterABlankLine{.blankLinesBefore = 1, .mark = " "};

constexpr kit::Prompt kNumberQuestion{" What is this command number? (1-199)."};
constexpr kit::Prompt kCommandQuestion{" Please enter the command to be queried."};
constexpr kit::Prompt kLocationQuestion{
    " Please enter the location at which this command ",
    " is effective.",
};

constexpr language::ObjectKind kKind = language::ObjectKind::Command;
constexpr std::string_view kLocationKeyword = "Atlocation ";
constexpr std::string_view kEndOfTurn = "donewithturn";

constexpr std::uint8_t kQuit = 'q';
// Keys that only draw the category menu again: 0 is the first code of a key without a character.
constexpr std::uint8_t kRedrawKeys[] = {0, 1, 255};

bool onlyRedraws(std::uint8_t key) {
    return std::ranges::find(kRedrawKeys, key) != std::end(kRedrawKeys);
}

}  // namespace

void runCommandEditor(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme) {
    const bool flat = scheme == kit::DisplayScheme::Monochrome;
    ui.drawScreen(scheme, flat ? kFlatQuestionPanel : kQuestionPanel, kMiddleText);

    const kit::Answer number = ui.askUntil(kit::isObjectNumber, kNumberQuestion, kAfterTwoBlankLines);
    const std::string fileName = language::objectFileName(kKind, number);
    const kit::Answer commandText = ui.askAnswer(kCommandQuestion, kAfterTwoBlankLines);

    auto file = files.open(fileName);
    file.writeLine("");
    file.writeLine(language::openingLine(kKind, commandText));

    const kit::Answer location = ui.askAnswer(kLocationQuestion, kAfterABlankLine);
    file.writeKeywordLine(kLocationKeyword, location);

    CommandSoFar command = startCommand();
    for (;;) {
        drawCategoryMenu(ui, scheme);
        ui.setForeground(kText.in(scheme));
        const auto key = ui.askKey();
        if (key == kQuit) {
            if (settleWaitingOr(ui, scheme, command)) break;
        } else if (!onlyRedraws(key)) {
            runTokenEntry(ui, scheme, file, command, key);
        }
    }

    file.writeLine(kEndOfTurn);
    file.writeLine(language::objectKind(kKind).closing);
    file.close();
}

}  // namespace commands
