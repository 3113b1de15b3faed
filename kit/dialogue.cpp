#include "kit/dialogue.hpp"

namespace kit {

namespace {

bool isKey(std::uint8_t key, char named) {
    return key == static_cast<unsigned char>(named);
}

void writeFramedPrompt(Kit& kit, const Prompt& prompt, const Framing& framing) {
    for (int line = 0; line < framing.blankLinesBefore; ++line) kit.writeBlankLine();
    writePrompt(kit, prompt);
    if (framing.blankLineAfter) kit.writeBlankLine();
    if (!framing.mark.empty()) kit.writeText(framing.mark);
}

}  // namespace

void drawPanel(Kit& kit, DisplayScheme scheme, const Panel& panel) {
    if (panel.shadow) {
        kit.drawPanel(panel.area, panel.background.in(scheme), panel.text.in(scheme));
    } else {
        kit.setForeground(panel.text.in(scheme));
        kit.clearArea(panel.area, panel.background.in(scheme));
    }
}

void drawScreen(Kit& kit, DisplayScheme scheme, const Panel& panel, Rect textArea) {
    kit.clearScreen(roles::kScreen.in(scheme));
    drawPanel(kit, scheme, panel);
    kit.openTextArea(textArea);
}

void writePrompt(Kit& kit, const Prompt& prompt) {
    for (const std::string_view line : prompt) {
        if (!line.empty()) kit.writeLine(line);
    }
}

Answer askAnswer(Kit& kit, const Prompt& prompt, const Framing& framing) {
    writeFramedPrompt(kit, prompt, framing);
    return kit.askLine();
}

std::uint8_t askKeyAnswer(Kit& kit, const Prompt& prompt, const Framing& framing) {
    writeFramedPrompt(kit, prompt, framing);
    return kit.askKey();
}

Answer askNumber(Kit& kit, const Prompt& prompt, const Framing& framing) {
    for (;;) {
        Answer number = askAnswer(kit, prompt, framing);
        if (sortsAfterZero(number)) return number;
    }
}

void showNotice(Kit& kit, DisplayScheme scheme, const Notice& notice) {
    kit.clearScreen(roles::kScreen.in(scheme));
    drawPanel(kit, scheme, notice.panel);
    if (notice.textArea) kit.openTextArea(*notice.textArea);
    for (const std::string_view line : notice.lines) kit.writeLine(line);
    kit.askKey();
}

void writeBar(Kit& kit, DisplayScheme scheme, std::span<const BarPiece> pieces, SchemeColour normal,
              SchemeColour highlight) {
    for (const BarPiece& piece : pieces) {
        kit.setForeground((piece.highlighted ? highlight : normal).in(scheme));
        kit.writeText(piece.text);
    }
}

void ask(Kit& kit, ObjectFile& file, const LineQuestion& question) {
    kit.writeKeywordLine(file, question.keyword, askAnswer(kit, question.prompt, question.framing));
}

void ask(Kit& kit, ObjectFile& file, const KeyQuestion& question, Denial denial) {
    const std::uint8_t key = askKeyAnswer(kit, question.prompt);
    if (isKey(key, question.settingKey)) {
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

void ask(Kit& kit, ObjectFile& file, const ChoiceQuestion& question) {
    const std::uint8_t key = askKeyAnswer(kit, question.prompt);
    if (isKey(key, question.firstKey)) {
        kit.writeFileLine(file, question.firstLine);
    } else if (isKey(key, question.secondKey)) {
        kit.writeFileLine(file, question.secondLine);
    }
}

}  // namespace kit
