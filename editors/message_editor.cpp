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

void MessageEditor::run() {
    drawScreen(kit_, scheme_, kPanel, kTextArea);
    kit_.writeBlankLine();

    const kit::Answer number = askNumber(kit_, kNumberPrompt);
    kit::ObjectFile file = kit_.openObjectFile(number + ".mes");
    kit_.writeKeywordLine(file, "MESSAGE ", number);

    kit_.writeBlankLine();
    for (const std::string_view line : kInstructions) kit_.writeLine(line);
    kit_.writeBlankLine();
    kit_.enterTextBlock(file, '*', '+', false);

    kit_.writeSpacerLine();
    kit_.writeFileLine(file, "END_MESSAGE");
    kit_.closeObjectFile(file);
}

}  // namespace editors
