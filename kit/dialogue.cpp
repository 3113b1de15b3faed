/*
 * Draws panels and notices, and asks questions whose answers go to an object file. Both askAnswer
 * and askKeyAnswer set out the prompt through writeFramedPrompt and differ in what they read after
 * it. The three forms of ask build on these two and turn the reply into lines of the file.
 */
#include "kit/dialogue.hpp"

#include "kit/kit.hpp"

namespace kit {

namespace {

bool isKey(std::uint8_t key, char named) {
    return key == static_cast<unsigned char>(named);
}

}  // namespace

void Kit::writeFramedPrompt(const Prompt& prompt, const Framing& framing, std::string_view oldAnswer) {
    for (int line = 0; line < framing.blankLinesBefore; ++line) writeBlankLine();
    writePrompt(prompt);
    if (!oldAnswer.empty()) writeLine(oldAnswer);
    if (framing.blankLineAfter) writeBlankLine();
    if (!framing.mark.empty()) writeText(framing.mark);
}

void Kit::drawPanel(DisplayScheme scheme, const Panel& panel) {
    if (panel.shadow) {
        // The three arguments pick the overload that takes a rectangle and two colours, so this
        // does not call itself.
        drawPanel(panel.area, panel.background.in(scheme), panel.text.in(scheme));
    } else {
        setForeground(panel.text.in(scheme));
        clearArea(panel.area, panel.background.in(scheme));
    }
}

void Kit::drawScreen(DisplayScheme scheme, const Panel& panel, Rect textArea) {
    // The screen is cleared first, since clearing it later would wipe out the panel.
    clearScreen(roles::kScreen.in(scheme));
    drawPanel(scheme, panel);
    openTextArea(textArea);
}

void Kit::writePrompt(const Prompt& prompt) {
    for (const std::string_view line : prompt) {
        if (!line.empty()) writeLine(line);
    }
}

Answer Kit::askAnswer(const Prompt& prompt, const Framing& framing) {
    writeFramedPrompt(prompt, framing);
    return askLine();
}

std::uint8_t Kit::askKeyAnswer(const Prompt& prompt, const Framing& framing) {
    writeFramedPrompt(prompt, framing);
    return askKey();
}

Answer Kit::askNumber(const Prompt& prompt, const Framing& framing) {
    for (;;) {
        Answer number = askAnswer(prompt, framing);
        // A refused answer brings back the whole framed prompt, blank lines included, with no
        // limit on the tries.
        if (sortsAfterZero(number)) return number;
    }
}

void Kit::showNotice(DisplayScheme scheme, const Notice& notice) {
    clearScreen(roles::kScreen.in(scheme));
    drawPanel(scheme, notice.panel);
    if (notice.textArea) openTextArea(*notice.textArea);
    for (const std::string_view line : notice.lines) writeLine(line);
    askKey();
}

void Kit::writeBar(DisplayScheme scheme, std::span<const BarPiece> pieces, SchemeColour normal,
                   SchemeColour highlight) {
    for (const BarPiece& piece : pieces) {
        // The colour is set anew for each piece, so none depends on the one before; nothing here
        // puts the old colour back afterwards.
        setForeground((piece.highlighted ? highlight : normal).in(scheme));
        writeText(piece.text);
    }
}

void Kit::ask(ObjectFile& file, const LineQuestion& question) {
    // The answer is an argument, so it is read in full before writeKeywordLine starts.
    writeKeywordLine(file, question.keyword, askAnswer(question.prompt, question.framing));
}

void Kit::ask(ObjectFile& file, const KeyQuestion& question, Denial denial) {
    const std::uint8_t key = askKeyAnswer(question.prompt);
    // The match is exact: key code 89 ('Y') is not the default 'y' (121), and with the default
    // keys nothing is written.
    if (isKey(key, question.settingKey)) {
        // The flag goes first, so in the file it stands before the line of the follow-up.
        if (!question.flag.empty()) writeFileLine(file, question.flag);
        if (question.followUp) ask(file, *question.followUp);
    } else if (isKey(key, question.denyingKey)) {
        if (denial == Denial::SpacerLine) {
            writeSpacerLine();
        } else {
            writeBlankLine();
        }
    }
}

void Kit::ask(ObjectFile& file, const ChoiceQuestion& question) {
    const std::uint8_t key = askKeyAnswer(question.prompt);
    if (isKey(key, question.firstKey)) {
        writeFileLine(file, question.firstLine);
    } else if (isKey(key, question.secondKey)) {
        writeFileLine(file, question.secondLine);
    }
}

}  // namespace kit
