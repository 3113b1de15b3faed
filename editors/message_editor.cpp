/*
 * Writes one message as an opening line, the text typed by the user and a closing line. Both
 * public functions call runMessage, and its flag decides whether an old file is read first. The
 * body of that file becomes the text offered for editing, and the lines that stood after it are
 * copied behind the new closing line.
 */
#include "editors/message_editor.hpp"

#include <optional>
#include <string>
#include <vector>

#include "editors/message_questions.hpp"
#include "kit/kit.hpp"
#include "language/objects.hpp"
#include "old_files/old_object.hpp"

namespace editors {

namespace {

using message_questions::kNumberPrompt;

using kit::Panel;
using kit::Prompt;

constexpr Panel kPanel{
    .area = {10, 8, 70, 18},
    .background = kit::roles::kGreenPanel,
    .text = kit::roles::kPanelText,
};
constexpr kit::Rect kTextArea{11, 9, 69, 17};

constexpr language::ObjectKind kKind = language::ObjectKind::Message;

constexpr std::string_view kInstructions[] = {
    " Please enter the message you wish to use.",
    " Press * to enter a new line of text.",
    " Press + to finish editing the message.",
};

void runMessage(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme, bool revising) {
    const auto drawScreen = [&] { ui.drawScreen(scheme, kPanel, kTextArea); };
    drawScreen();
    ui.writeBlankLine();

    const kit::Answer number = ui.askUntil(kit::isObjectNumber, kNumberPrompt);
    std::optional<old_files::OldObject> old;
    // Every line of the message's block is its text.
    const auto everyLine = [](std::string_view) { return true; };
    if (revising) old = old_files::readOldObject(ui, files, scheme, kKind, number, everyLine, drawScreen);
    kit::ObjectFile file = files.open(language::objectFileName(kKind, number));
    file.writeLine(language::openingLine(kKind, number));

    ui.writeBlankLine();
    for (const std::string_view line : kInstructions) ui.writeLine(line);
    ui.writeBlankLine();
    // Stays without a value when no old file was read; an old message with no lines gives an empty
    // list instead, so the two cases remain distinct.
    std::optional<std::vector<std::string>> oldText;
    if (old) oldText = old->body.takeRest();
    ui.enterTextBlock(file, '*', '+', false, oldText);

    ui.writeSpacerLine();
    file.writeLine(language::objectKind(kKind).closing);
    if (old) file.writeLines(old->after.takeRest());
    file.close();
}

}  // namespace

void runMessageEditor(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme) {
    runMessage(ui, files, scheme, false);
}

void reviseMessage(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme) {
    runMessage(ui, files, scheme, true);
}

}  // namespace editors
