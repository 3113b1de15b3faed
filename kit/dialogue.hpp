#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"

// The pieces every dialogue is made of, as data, and the kit calls that draw and ask them: panels,
// prompts and the answers read after them, notices, the highlighted-letter bar, and the editors' three
// kinds of question.

namespace kit {

/// A panel as the screens' tables give it: its rectangle, its colours in each scheme, and whether it is
/// drawn over its shadow.
struct Panel {
    Rect area;
    SchemeColour background;
    SchemeColour text = roles::kPanelText;
    bool shadow = true;
};

/// Draws the panel in its colours for the scheme: over its shadow with `Kit::drawPanel`; without one,
/// the text colour set first, then the panel cleared. The panel is the window.
void drawPanel(Kit& kit, DisplayScheme scheme, const Panel& panel);

/// Clears the screen in the scheme's screen colour, draws the panel and makes the text area inside it
/// the window.
void drawScreen(Kit& kit, DisplayScheme scheme, const Panel& panel, Rect textArea);

/// The lines of a prompt, written one by one; the lines left empty are not written.
using Prompt = std::array<std::string_view, 3>;

/// How a question is set out around its prompt: the empty lines before it, whether an empty line
/// follows it, and the mark written after that, at which the answer is typed.
struct Framing {
    int blankLinesBefore = 1;
    bool blankLineAfter = false;
    std::string_view mark{};
};

/// Writes the prompt's lines with `writeLine`.
void writePrompt(Kit& kit, const Prompt& prompt);

/// The prompt in its framing, then the Answer typed at the mark.
Answer askAnswer(Kit& kit, const Prompt& prompt, const Framing& framing = {});

/// The prompt in its framing, then the key pressed at the mark.
std::uint8_t askKeyAnswer(Kit& kit, const Prompt& prompt, const Framing& framing = {});

/// `askAnswer` again and again, each time below the answer before, until the answer passes
/// `sortsAfterZero`; returns that answer.
Answer askNumber(Kit& kit, const Prompt& prompt, const Framing& framing = {});

/// A refusal or a word to the author, shown until a key is pressed: its panel, the text area its lines
/// go to (without one they start in the panel's own top-left cell), and its lines.
struct Notice {
    Panel panel;
    std::optional<Rect> textArea{};
    /// Each written with a line end; an empty text is an empty screen line.
    std::span<const std::string_view> lines;
};

/// Clears the screen in the scheme's screen colour, draws the notice's panel, writes its lines and
/// reads one key, which it discards.
void showNotice(Kit& kit, DisplayScheme scheme, const Notice& notice);

/// A piece of a highlighted-letter bar: a text in the bar's normal colour or in its highlight.
struct BarPiece {
    std::string_view text;
    bool highlighted = false;
};

/// Writes the pieces one after another with `writeText`, each in its colour for the scheme.
void writeBar(Kit& kit, DisplayScheme scheme, std::span<const BarPiece> pieces, SchemeColour normal,
              SchemeColour highlight);

/// A question answered by one line, written to the file as the keyword (which carries its separator)
/// followed at once by the answer. With an empty keyword the answer alone is the line.
struct LineQuestion {
    Prompt prompt;
    std::string_view keyword;
    Framing framing{};
};

/// What the denying key of a key question shows: a spacer line (noun editor) or an empty line
/// (creature editor).
enum class Denial { SpacerLine, BlankLine };

/// A question answered by one key. The setting key writes the flag line, when there is one, then asks
/// the follow-up, when there is one; the denying key writes the denial line on the screen; any other
/// key does nothing.
struct KeyQuestion {
    Prompt prompt;
    std::string_view flag{};
    std::optional<LineQuestion> followUp{};
    char settingKey = 'y';
    char denyingKey = 'n';
};

/// A question answered by one of two keys, each writing its own line; nothing is shown after the key,
/// and any other key writes neither line.
struct ChoiceQuestion {
    Prompt prompt;
    char firstKey;
    std::string_view firstLine;
    char secondKey;
    std::string_view secondLine;
};

/// Asks the question and writes what its answer calls for, as the question's kind says above.
void ask(Kit& kit, ObjectFile& file, const LineQuestion& question);
void ask(Kit& kit, ObjectFile& file, const KeyQuestion& question, Denial denial);
void ask(Kit& kit, ObjectFile& file, const ChoiceQuestion& question);

}  // namespace kit
