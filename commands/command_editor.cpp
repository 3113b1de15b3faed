#include "commands/command_editor.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/category_menu.hpp"
#include "commands/command_screens.hpp"
#include "commands/token_entry.hpp"
#include "kit/kit.hpp"
#include "language/objects.hpp"
#include "language/source_reading.hpp"
#include "old_files/old_object.hpp"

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

// Without this filter these codes would reach runTokenEntry as if they were a choice of category.
bool onlyRedraws(std::uint8_t key) {
    return std::ranges::find(kRedrawKeys, key) != std::end(kRedrawKeys);
}

// The lines of a command's body that its questions write.
bool asksFor(std::string_view line) {
    return line.starts_with(kLocationKeyword) || line == kEndOfTurn || writesTokenLine(line);
}

/// The location, asked again until its answer holds a digit: without one the game stops at the command
/// with "GAME ERROR: Invalid argument to metacommand token."
kit::Answer askLocation(kit::Kit& ui, const std::optional<std::string>& old) {
    for (;;) {
        kit::Answer location = ui.askAnswer(kLocationQuestion, kAfterABlankLine, old);
        if (language::readNumberRun(location)) return location;
    }
}

void runCommand(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme, bool revising) {
    const bool flat = scheme == kit::DisplayScheme::Monochrome;
    const auto drawQuestionScreen = [&] {
        ui.drawScreen(scheme, flat ? kFlatQuestionPanel : kQuestionPanel, kMiddleText);
    };
    drawQuestionScreen();

    const kit::Answer number = ui.askUntil(kit::isObjectNumber, kNumberQuestion, kAfterTwoBlankLines);
    const std::string fileName = language::objectFileName(kKind, number);
    std::optional<old_files::OldObject> old;
    if (revising)
        old = old_files::readOldObject(ui, files, scheme, kKind, number, asksFor, drawQuestionScreen);
    std::optional<std::string> oldText;
    if (old) oldText = old->number;
    const kit::Answer commandText = ui.askAnswer(kCommandQuestion, kAfterTwoBlankLines, oldText);

    auto file = files.open(fileName);
    file.writeLine("");
    file.writeLine(language::openingLine(kKind, commandText));

    kit::OldLines body = old ? std::move(old->body) : kit::OldLines();
    std::optional<std::string> oldLocation;
    if (auto taken = body.take(kit::startsWith(kLocationKeyword))) {
        file.writeLines(taken->passed);
        oldLocation = taken->line.substr(kLocationKeyword.size());
    }
    file.writeKeywordLine(kLocationKeyword, askLocation(ui, oldLocation));

    CommandSoFar command = startCommand();
    if (old) {
        std::vector<std::string> lines = body.takeRest();
        // The old body's last line is the end of its turn, which the editor writes itself.
        if (!lines.empty() && lines.back() == kEndOfTurn) lines.pop_back();
        kit::OldLines tokens(std::move(lines));
        offerOldLines(ui, scheme, file, command, tokens);
    }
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
    if (old) file.writeLines(old->after.takeRest());
    file.close();
}

}  // namespace

void runCommandEditor(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme) {
    runCommand(ui, files, scheme, false);
}

void reviseCommand(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme) {
    runCommand(ui, files, scheme, true);
}

}  // namespace commands
