#pragma once

#include <optional>
#include <vector>

namespace kit {

/// A colour as the terminal numbers it (its setaf and setab), or its own default colour.
inline constexpr short kDefaultColour = -1;

/// What the terminal writes a character with: its colours and attributes, and whether the character is
/// one of the line-drawing set.
struct Pen {
    short foreground = kDefaultColour;
    short background = kDefaultColour;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool lineDrawing = false;
    friend constexpr bool operator==(Pen, Pen) = default;
};

/// One cell of the terminal: a character (with `pen.lineDrawing` the byte that draws a piece of the
/// line-drawing set) and its pen.
struct FrameCell {
    char32_t character = U' ';
    Pen pen{};
    friend constexpr bool operator==(FrameCell, FrameCell) = default;
};

/// A space: its colours and blink show (its background, its foreground where it is reversed, and a blink
/// where that brightens the background), its boldness and character set do not.
constexpr bool isBlank(FrameCell cell) {
    return cell.character == U' ';
}

/// A place on the terminal, counted from 0 as the terminal counts.
struct Spot {
    int line = 0;
    int column = 0;
    friend constexpr bool operator==(Spot, Spot) = default;
};

/// Everything the terminal is to show: its cells line by line, and where its cursor stands (nowhere in
/// particular when it is hidden).
struct Frame {
    int lines = 0;
    int columns = 0;
    std::vector<FrameCell> cells;  // lines x columns
    std::optional<Spot> cursor;

    Frame() = default;
    /// `height` lines of `width` cells, each `blank`.
    Frame(int height, int width, FrameCell blank)
        : lines(height), columns(width), cells(static_cast<std::size_t>(height * width), blank) {}
    FrameCell& at(Spot spot) { return cells[static_cast<std::size_t>(spot.line * columns + spot.column)]; }
    const FrameCell& at(Spot spot) const {
        return cells[static_cast<std::size_t>(spot.line * columns + spot.column)];
    }
};

}  // namespace kit
