#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"

// The pieces the editors' dialogues are made of: their panels and their three kinds of question, as
// data, and the kit calls that draw and ask them.

namespace editors {

/// A panel as the editors' screen tables give it: its rectangle and its colours in each scheme.
struct Panel {
    kit::Rect area;
    kit::SchemeColour background;
    kit::SchemeColour text;
};

/// The lines of a prompt, written one by one; the lines left empty are not written.
using Prompt = std::array<std::string_view, 3>;

/// A question answered by one line, written to the file as the keyword (which carries its separator)
/// followed at once by the answer. With an empty keyword the answer alone is the line.
struct LineQuestion {
    Prompt prompt;
    std::string_view keyword;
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

/// `drawPanel` in the panel's colours for the scheme; the panel is the window.
void drawPanel(kit::Kit& kit, kit::DisplayScheme scheme, const Panel& panel);

/// Clears the screen, draws the panel and makes the text area inside it the window.
void drawScreen(kit::Kit& kit, kit::DisplayScheme scheme, const Panel& panel, kit::Rect textArea);

/// Writes the prompt's lines with `writeLine`.
void writePrompt(kit::Kit& kit, const Prompt& prompt);

/// An empty line, the prompt and an answer, again and again until the answer passes `sortsAfterZero`.
kit::Answer askNumber(kit::Kit& kit, const Prompt& prompt);

/// An empty line, the prompt, and the answer typed after it.
kit::Answer askAnswer(kit::Kit& kit, const Prompt& prompt);

/// An empty line, the prompt, and the key pressed after it.
std::uint8_t askKeyAnswer(kit::Kit& kit, const Prompt& prompt);

/// Asks the question and writes what its answer calls for, as the question's kind says above.
void ask(kit::Kit& kit, kit::ObjectFile& file, const LineQuestion& question);
void ask(kit::Kit& kit, kit::ObjectFile& file, const KeyQuestion& question, Denial denial);
void ask(kit::Kit& kit, kit::ObjectFile& file, const ChoiceQuestion& question);

}  // namespace editors
