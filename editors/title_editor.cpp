#include "editors/title_editor.hpp"

#include "kit/dialogue.hpp"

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
constexpr kit::Rect kTextArea{10, 10, 68, 18};

constexpr std::string_view kAddInstruction = " Press * to enter a new line of text.";
// The second instruction fills the two-line panel, so a line end after it would scroll the first away.
constexpr std::string_view kFinishInstruction = " Press + when you are finished creating the title.";

constexpr std::string_view kFileName = "game.ttl";

}  // namespace

void runTitleEditor(kit::Kit& kit, kit::DisplayScheme scheme) {
    kit.clearScreen(kit::roles::kScreen.in(scheme));
    kit::drawPanel(kit, scheme, kInstructionPanel);
    kit.writeLine(kAddInstruction);
    kit.writeText(kFinishInstruction);
    kit::drawPanel(kit, scheme, kTextPanel);
    kit.openTextArea(kTextArea);

    kit::ObjectFile file = kit.openObjectFile(kFileName);
    kit.enterTextBlock(file, '*', '+', false);
    kit.writeBlankLine();
    kit.closeObjectFile(file);
}

}  // namespace editors
