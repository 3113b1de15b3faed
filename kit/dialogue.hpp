#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "kit/display_scheme.hpp"
#include "kit/screen_cells.hpp"

// The pieces every dialogue is made of, as data: panels, prompts and how they are framed, notices, the
// highlighted-letter bar, and the editors' three kinds of question. What draws and asks them are members
// of kit::Kit, with the other kit operations (kit/kit.hpp).

namespace kit {

/// A panel as the screens' tables give it: its rectangle, its colours in each scheme, and whether it is
/// drawn over its shadow.
struct Panel {
    Rect area;
    SchemeColour background;
    SchemeColour text = roles::kPanelText;
    bool shadow = true;
};

/// The lines of a prompt, written one by one; the lines left empty are not written.
using Prompt = std::array<std::string_view, 3>;

/// How a question is set out around its prompt: the empty lines before it, whether an empty line
/// follows it, and the mark written after that, at which the answer is typed.
struct Framing {
    int blankLinesBefore = 1;
    bool blankLineAfter = false;
    std::string_view mark{};
};

/// A refusal or a word to the author, shown until a key is pressed: its panel, the text area its lines
/// go to (without one they start in the panel's own top-left cell), and its lines.
struct Notice {
    Panel panel;
    std::optional<Rect> textArea{};
    /// Each written with a line end; an empty text is an empty screen line.
    std::span<const std::string_view> lines;
};

/// A piece of a highlighted-letter bar: a text in the bar's normal colour or in its highlight.
struct BarPiece {
    std::string_view text;
    bool highlighted = false;
};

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

/// Whether a key read is the one a question names.
constexpr bool isKey(std::uint8_t key, char named) {
    return key == static_cast<unsigned char>(named);
}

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

}  // namespace kit
