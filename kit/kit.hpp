#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/colour.hpp"
#include "kit/console.hpp"
#include "kit/dialogue.hpp"
#include "kit/display_scheme.hpp"
#include "kit/object_file.hpp"
#include "kit/old_answers.hpp"

namespace kit {

/// One line typed by the author, exactly as typed: never trimmed, converted or changed in case.
using Answer = std::string;

/// The number test: the answer sorts strictly after the one-character text "0", comparing character
/// codes (unsigned) over the shorter length, the shorter text first when one is a prefix of the other.
bool sortsAfterZero(std::string_view answer);

/// True when the answer holds neither a '/' nor a NUL: the file it names with an extension is in the
/// current directory, and nowhere else.
bool staysInFolder(std::string_view answer);

/// The test of an object's number, which names its file: `sortsAfterZero` and `staysInFolder`.
bool isObjectNumber(std::string_view answer);

/// The screen kit: the operations every screen and dialogue is made of, the primitives below and the
/// dialogue toolkit over them, which draws and asks the pieces of kit/dialogue.hpp; what the author
/// answers goes to the object file a dialogue has open (kit/object_file.hpp). Ctrl-Break ends the program
/// with the Ctrl-Break stop.
class Kit {
  public:
    explicit Kit(Console& console) : console_(console) {}

    Console& console() { return console_; }

    /// Sets the background, makes the rectangle the window and clears it; the cursor at its top-left.
    void clearArea(Rect area, Colour background);
    /// `clearArea` over the whole screen.
    void clearScreen(Colour background);
    /// The shadow (one column right, one line down) in black, then the foreground, then the panel in
    /// its background. The panel is the window.
    void drawPanel(Rect panel, Colour background, Colour foreground);
    /// Makes the rectangle the window and clears it in the attribute in force.
    void openTextArea(Rect area);
    void setForeground(Colour foreground);

    /// The text, then a line end.
    void writeLine(std::string_view text);
    /// The text with no line end.
    void writeText(std::string_view text);
    /// A line end alone.
    void writeBlankLine();
    /// One space and a line end: a screen line that looks empty.
    void writeSpacerLine();

    /// Reads an Answer with the line editor at the cursor.
    Answer askLine();
    /// Reads one key without echo.
    std::uint8_t askKey();

    /// Collects a text block into the file: the add key reads an Answer (after one space on the screen
    /// when `spaceFirst`) and writes it as a line; returns on the close key; other keys do nothing.
    void enterTextBlock(ObjectFile& file, char addKey, char closeKey, bool spaceFirst);

    // The dialogue toolkit.

    /// Draws the panel in its colours for the scheme: over its shadow with the `drawPanel` above; without
    /// one, the text colour set first, then the panel cleared. The panel is the window.
    void drawPanel(DisplayScheme scheme, const Panel& panel);
    /// Clears the screen in the scheme's screen colour, draws the panel and makes the text area inside it
    /// the window.
    void drawScreen(DisplayScheme scheme, const Panel& panel, Rect textArea);

    /// Writes the prompt's lines with `writeLine`.
    void writePrompt(const Prompt& prompt);
    /// The prompt in its framing, then the Answer typed at the mark.
    Answer askAnswer(const Prompt& prompt, const Framing& framing = {});
    /// The prompt in its framing, then the key pressed at the mark.
    std::uint8_t askKeyAnswer(const Prompt& prompt, const Framing& framing = {});
    /// `askAnswer` again and again, each time below the answer before, until the answer passes `test`;
    /// returns that answer.
    Answer askUntil(bool (*test)(std::string_view), const Prompt& prompt, const Framing& framing = {});
    /// `askUntil` the answer passes `sortsAfterZero`.
    Answer askNumber(const Prompt& prompt, const Framing& framing = {});

    /// Clears the screen in the scheme's screen colour, draws the notice's panel, writes its lines and
    /// reads one key, which it discards.
    void showNotice(DisplayScheme scheme, const Notice& notice);
    /// Writes the pieces one after another with `writeText`, each in its colour for the scheme.
    void writeBar(DisplayScheme scheme, std::span<const BarPiece> pieces, SchemeColour normal,
                  SchemeColour highlight);

    /// Asks the question and writes what its answer calls for, as the question's kind says.
    void ask(ObjectFile& file, const LineQuestion& question);
    void ask(ObjectFile& file, const KeyQuestion& question, Denial denial);
    void ask(ObjectFile& file, const ChoiceQuestion& question);

    // Offering an old file's answers (the designer's --edit, kit/old_answers.cpp). Where nothing is
    // offered, each asks as its form above. Ctrl-K at a question that offers its old answer keeps the
    // answer (a line as it stands then) and makes every question after it that the old file is offered
    // to answer as Enter alone would, until one that Enter cannot answer (a number that its test
    // refuses) or a key read of any other kind, each asked as ever.

    /// Reads an Answer with the line editor, the line starting as `old`, to be kept with Enter or changed.
    Answer askLine(std::string_view old);
    Answer askAnswer(const Prompt& prompt, const Framing& framing, const std::optional<std::string>& old);
    /// `askNumber` with the old answer in the line of each question.
    Answer askNumber(const Prompt& prompt, const Framing& framing, const std::optional<std::string>& old);
    /// The prompt, a line below it that names the old key, and the key pressed, Enter giving the old key.
    std::uint8_t askKeyAnswer(const Prompt& prompt, const Framing& framing, const std::optional<OldKey>& old);
    /// Asks the question with its old answer, which it takes from `old` with the lines before it: those it
    /// writes first, as they stood. A key question's old follow-up is taken after its flag's line and
    /// written only when the question is answered with the setting key again.
    void ask(ObjectFile& file, const LineQuestion& question, OldLines& old);
    void ask(ObjectFile& file, const KeyQuestion& question, Denial denial, OldLines& old);
    void ask(ObjectFile& file, const ChoiceQuestion& question, OldLines& old);
    /// `enterTextBlock`, the old text shown first: Enter keeps it and ends the block, the add key types it
    /// anew, the close key ends the block empty.
    void enterTextBlock(ObjectFile& file, char addKey, char closeKey, bool spaceFirst,
                        const std::optional<std::vector<std::string>>& old);
    /// The notice that the file `name` cannot be read back, and why: its questions start empty, as for a
    /// new object of its `kind`.
    void showUnreadableNotice(DisplayScheme scheme, std::string_view name, std::string_view why,
                              std::string_view kind);
    /// The notice that lists the lines of the file `name` that no question asks for, kept where they stand.
    void showKeptLinesNotice(DisplayScheme scheme, std::string_view name, std::span<const std::string> lines);

  private:
    /// The prompt in its framing; `oldAnswer`, when not empty, as a line of its own right below the prompt.
    void writeFramedPrompt(const Prompt& prompt, const Framing& framing, std::string_view oldAnswer = {});

    Console& console_;
    bool keepingRest_ = false;  ///< Ctrl-K was pressed at an old answer: see above
};

}  // namespace kit
