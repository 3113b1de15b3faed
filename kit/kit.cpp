/*
 * Puts questions on the console in coloured panels and writes what follows from the answers to an
 * object file. The drawing methods come down to clearArea, which leaves its window and background
 * set on the console, so the last area cleared decides where the next text appears. The ask
 * overloads write a framed prompt, read one line or one key through askLine or askKey, and only
 * then write to the ObjectFile.
 */
#include "kit/kit.hpp"

namespace kit {

bool sortsAfterZero(std::string_view answer) {
    // "0" is one character, so the answer sorts after it when its first code is above '0', or when it is
    // '0' followed by anything at all.
    if (answer.empty()) return false;
    // Unsigned, since a code above 127 would be negative in a signed char and sort before '0'.
    const auto first = static_cast<unsigned char>(answer.front());
    return first > '0' || (first == '0' && answer.size() > 1);
}

bool staysInFolder(std::string_view answer) {
    // The length 2 is given because a plain literal would end at its NUL and leave only '/' to
    // look for.
    return answer.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

// Both tests are needed: "12/3" sorts after "0" but leaves the folder, while ".." has no '/' but
// '.' (46) sorts before '0' (48). The empty answer fails the first test.
bool isObjectNumber(std::string_view answer) {
    return sortsAfterZero(answer) && staysInFolder(answer);
}

void Kit::clearArea(Rect area, Colour background) {
    console_.setBackground(number(background));
    console_.setWindow(area);
    console_.clearWindow();
}

void Kit::clearScreen(Colour background) {
    clearArea(kWholeScreen, background);
}

// The black shadow goes first, one cell off, so that the panel covers all but its edge. Clearing
// the panel last also leaves its window and background set for the text.
void Kit::drawPanel(Rect panel, Colour background, Colour foreground) {
    clearArea(panel.shifted(1, 1), Colour::Black);
    setForeground(foreground);
    clearArea(panel, background);
}

void Kit::openTextArea(Rect area) {
    console_.setWindow(area);
    console_.clearWindow();
}

void Kit::setForeground(Colour foreground) {
    console_.setForeground(number(foreground));
}

void Kit::writeLine(std::string_view text) {
    console_.write(text);
    console_.write("\r\n");
}

void Kit::writeText(std::string_view text) {
    console_.write(text);
}

void Kit::writeBlankLine() {
    console_.write("\r\n");
}

void Kit::writeSpacerLine() {
    console_.write(" \r\n");
}

Answer Kit::askLine() {
    keepingRest_ = false;
    return console_.readLine();
}

std::uint8_t Kit::askKey() {
    keepingRest_ = false;
    return console_.readKey();
}

void Kit::enterTextBlock(ObjectFile& file, char addKey, char closeKey, bool spaceFirst) {
    for (;;) {
        const auto key = askKey();
        // Tested before addKey, so closeKey ends the block even if both are the same character.
        if (key == static_cast<std::uint8_t>(closeKey)) return;
        if (key != static_cast<std::uint8_t>(addKey)) continue;
        if (spaceFirst) writeText(" ");
        file.writeLine(askLine());
    }
}

// The dialogue toolkit.

void Kit::writeFramedPrompt(const Prompt& prompt, const Framing& framing, std::string_view oldAnswer) {
    for (int line = 0; line < framing.blankLinesBefore; ++line) writeBlankLine();
    writePrompt(prompt);
    if (!oldAnswer.empty()) writeLine(oldAnswer);
    if (framing.blankLineAfter) writeBlankLine();
    // No line end follows the mark, so the answer is typed right behind it.
    if (!framing.mark.empty()) writeText(framing.mark);
}

void Kit::drawPanel(DisplayScheme scheme, const Panel& panel) {
    if (panel.shadow) {
        drawPanel(panel.area, panel.background.in(scheme), panel.text.in(scheme));
    } else {
        setForeground(panel.text.in(scheme));
        clearArea(panel.area, panel.background.in(scheme));
    }
}

void Kit::drawScreen(DisplayScheme scheme, const Panel& panel, Rect textArea) {
    clearScreen(roles::kScreen.in(scheme));
    drawPanel(scheme, panel);
    openTextArea(textArea);
}

void Kit::writePrompt(const Prompt& prompt) {
    for (const std::string_view line : prompt) {
        // Empty entries take up no line here, unlike those of a notice; blank lines around a
        // prompt come from its Framing.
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

// Writes the whole framed prompt again after each refused answer. With sortsAfterZero, "" and "0"
// ask again and "7" is returned.
Answer Kit::askUntil(bool (*test)(std::string_view), const Prompt& prompt, const Framing& framing) {
    for (;;) {
        Answer answer = askAnswer(prompt, framing);
        if (test(answer)) return answer;
    }
}

Answer Kit::askNumber(const Prompt& prompt, const Framing& framing) {
    return askUntil(sortsAfterZero, prompt, framing);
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
        setForeground((piece.highlighted ? highlight : normal).in(scheme));
        writeText(piece.text);
    }
}

void Kit::ask(ObjectFile& file, const LineQuestion& question) {
    file.writeKeywordLine(question.keyword, askAnswer(question.prompt, question.framing));
}

// Asks once: a key that is neither of the two writes nothing to the file or the screen. The flag
// goes into the file before the follow-up's line, and a denial changes only the screen.
void Kit::ask(ObjectFile& file, const KeyQuestion& question, Denial denial) {
    const std::uint8_t key = askKeyAnswer(question.prompt);
    if (isKey(key, question.settingKey)) {
        if (!question.flag.empty()) file.writeLine(question.flag);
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
        file.writeLine(question.firstLine);
    } else if (isKey(key, question.secondKey)) {
        file.writeLine(question.secondLine);
    }
}

}  // namespace kit
