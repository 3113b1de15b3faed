#include "editors/message_editor.hpp"

#include "kit/kit.hpp"
#include "language/objects.hpp"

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

constexpr language::ObjectKind kKind = language::ObjectKind::Message;

constexpr Prompt kNumberPrompt{" What is the message number? (1-199)"};

constexpr std::string_view kInstructions[] = {
    " Please enter the message you wish to use.",
    " Press * to enter a new line of text.",
    " Press + to finish editing the message.",
};

}  // namespace

void runMessageEditor(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme) {
    ui.drawScreen(scheme, kPanel, kTextArea);
    ui.writeBlankLine();

    const kit::Answer number = ui.askUntil(kit::isObjectNumber, kNumberPrompt);
    kit::ObjectFile file = files.open(language::objectFileName(kKind, number));
    file.writeLine(language::openingLine(kKind, number));

    ui.writeBlankLine();
    for (const std::string_view line : kInstructions) ui.writeLine(line);
    ui.writeBlankLine();
    ui.enterTextBlock(file, '*', '+', false);

    ui.writeSpacerLine();
    file.writeLine(language::objectKind(kKind).closing);
    file.close();
}

}  // namespace editors
