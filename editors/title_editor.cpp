/*
 * Lets the user type the title screen's lines and writes them to the title's fixed file. Both
 * entry points run the same dialogue and differ only in the old lines they pass, which are absent
 * for a new title. The instructions get a panel of their own, so they stay in view while text is
 * entered below.
 */
#include "editors/title_editor.hpp"

#include <optional>
#include <string>
#include <vector>

#include "kit/kit.hpp"
#include "language/objects.hpp"
#include "old_files/old_object.hpp"

namespace editors {

namespace {

using kit::Panel;

constexpr Panel kInstructionPanel{
    .area = {9, 4, 69, 5},
    .background = kit::roles::kGreenPanel,
    .text = kit::roles::kPanelText,
};
constexpr Panel kTextPanel{
    .area = {9, 9, 69, 19},
    .background = kit::roles::kBluePanel,
    .text = kit::roles::kPanelText,
};
// One cell inside kTextPanel on each side: 9 + 1 and 9 + 1, 69 - 1 and 19 - 1.
constexpr kit::Rect kTextArea{10, 10, 68, 18};

constexpr std::string_view kAddInstruction = " Press * to enter a new line of text.";
// The second instruction fills the two-line panel, so a line end after it would scroll the first away.
constexpr std::string_view kFinishInstruction = " Press + when you are finished creating the title.";

void runTitle(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme,
              const std::optional<std::vector<std::string>>& old) {
    ui.clearScreen(kit::roles::kScreen.in(scheme));
    ui.drawPanel(scheme, kInstructionPanel);
    ui.writeLine(kAddInstruction);
    ui.writeText(kFinishInstruction);
    ui.drawPanel(scheme, kTextPanel);
    ui.openTextArea(kTextArea);

    kit::ObjectFile file = files.open(language::objectKind(language::ObjectKind::Title).fixedName);
    ui.enterTextBlock(file, '*', '+', false, old);
    ui.writeBlankLine();
    file.close();
}

}  // namespace

void runTitleEditor(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme) {
    runTitle(ui, files, scheme, std::nullopt);
}

void reviseTitle(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme) {
    // The argument is evaluated first, so the old title is read before runTitle clears the screen
    // and opens the file.
    runTitle(ui, files, scheme, old_files::readOldTitle(ui, files, scheme));
}

}  // namespace editors
