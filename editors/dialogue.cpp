/*
 * Draws the editors' panels and asks their questions through a kit, writing to the object file
 * what each answer calls for. Each ask overload shows an empty line and the prompt, reads a line
 * or a key, and then writes. A key question hands its follow-up to the overload for line
 * questions. Nothing is remembered between calls: the caller owns the kit and the open file.
 */
#include "editors/dialogue.hpp"

namespace editors {

namespace {

// An exact match, so 'Y' is not 'y'. The cast keeps a char above 127 from turning negative in the
// comparison.
bool isKey(std::uint8_t key, char named) {
    return key == static_cast<unsigned char>(named);
}

}  // namespace

void drawPanel(kit::Kit& kit, kit::DisplayScheme scheme, const Panel& panel) {
    kit.drawPanel(panel.area, panel.background.in(scheme), panel.text.in(scheme));
}

void drawScreen(kit::Kit& kit, kit::DisplayScheme scheme, const Panel& panel, kit::Rect textArea) {
    // Clearing comes first, as it would wipe the panel, and the text area last, as drawing the
    // panel makes the whole panel the window.
    kit.clearScreen(kit::roles::kScreen.in(scheme));
    drawPanel(kit, scheme, panel);
    kit.openTextArea(textArea);
}

void writePrompt(kit::Kit& kit, const Prompt& prompt) {
    for (const std::string_view line : prompt) {
        if (!line.empty()) kit.writeLine(line);
    }
}

kit::Answer askNumber(kit::Kit& kit, const Prompt& prompt) {
    for (;;) {
        kit::Answer number = askAnswer(kit, prompt);
        if (kit::sortsAfterZero(number)) return number;
    }
}

kit::Answer askAnswer(kit::Kit& kit, const Prompt& prompt) {
    kit.writeBlankLine();
    writePrompt(kit, prompt);
    return kit.askLine();
}

std::uint8_t askKeyAnswer(kit::Kit& kit, const Prompt& prompt) {
    kit.writeBlankLine();
    writePrompt(kit, prompt);
    return kit.askKey();
}

void ask(kit::Kit& kit, kit::ObjectFile& file, const LineQuestion& question) {
    kit.writeKeywordLine(file, question.keyword, askAnswer(kit, question.prompt));
}

void ask(kit::Kit& kit, kit::ObjectFile& file, const KeyQuestion& question, Denial denial) {
    const std::uint8_t key = askKeyAnswer(kit, question.prompt);
    if (isKey(key, question.settingKey)) {
        // The flag line must precede the follow-up's line in the file.
        if (!question.flag.empty()) kit.writeFileLine(file, question.flag);
        if (question.followUp) ask(kit, file, *question.followUp);
    } else if (isKey(key, question.denyingKey)) {
        if (denial == Denial::SpacerLine) {
            kit.writeSpacerLine();
        } else {
            kit.writeBlankLine();
        }
    }
}

void ask(kit::Kit& kit, kit::ObjectFile& file, const ChoiceQuestion& question) {
    const std::uint8_t key = askKeyAnswer(kit, question.prompt);
    if (isKey(key, question.firstKey)) {
        kit.writeFileLine(file, question.firstLine);
    } else if (isKey(key, question.secondKey)) {
        kit.writeFileLine(file, question.secondLine);
    }
}

}  // namespace editors
