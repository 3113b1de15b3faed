#include "editors/message_editor.hpp"

#include "kit/dialogue.hpp"

namespace editors {

namespace {

using kit::Panel;
using kit::Prompt;

constexpr Panel kPanel{
    .area = {10, 8, 70, 18},
    .background = kit::roles::kGreenPanel,
    .text = kit::roles::kPanelText,
};
constexpr kit::Rect kTextArea{11, 9, 69, 17};

constexpr Prompt kNumberPrompt{" What is the message number? (1-199)"};

constexpr std::string_view kInstructions[] = {
    " Please enter the message you wish to use.",
    " Press * to enter a new line of text.",
    " Press + to finish editing the message.",
};

}  // namespace

void runMessageEditor(kit::Kit& kit, kit::DisplayScheme scheme) {
    kit::drawScreen(kit, scheme, kPanel, kTextArea);
    kit.writeBlankLine();

    const kit::Answer number = kit::askNumber(kit, kNumberPrompt);
    kit::ObjectFile file = kit.openObjectFile(number + ".mes");
    kit.writeKeywordLine(file, "MESSAGE ", number);

    kit.writeBlankLine();
    for (const std::string_view line : kInstructions) kit.writeLine(line);
    kit.writeBlankLine();
    kit.enterTextBlock(file, '*', '+', false);

    kit.writeSpacerLine();
    kit.writeFileLine(file, "END_MESSAGE");
    kit.closeObjectFile(file);
}

}  // namespace editors
