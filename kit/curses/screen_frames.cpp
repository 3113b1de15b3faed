#include "kit/curses/screen_frames.hpp"

#include <algorithm>

#include "kit/colour.hpp"
#include "kit/curses/too_small_notice.hpp"

namespace kit {
namespace {

// Where the terminal library leaves the cursor after writing a line's last column: at the start of the
// next line, or on the last line, which does not scroll, where it is.
Spot afterLastColumn(int line, int lines, int columns) {
    return line + 1 < lines ? Spot{line + 1, 0} : Spot{line, columns - 1};
}

}  // namespace

Frame textFrame(const ScreenCells& cells, Position cursor, ScreenView view, int lines, int columns,
                const FrameStyle& style) {
    Frame frame(lines, columns, style.blank);
    for (int line = 0; line < std::min(view.lines, lines); ++line) {
        const auto& row = cells[static_cast<std::size_t>(view.firstLine - 1 + line)];
        for (int column = 0; column < std::min(kColumns, columns); ++column) {
            const Cell cell = row[static_cast<std::size_t>(column)];
            FrameCell& shown = frame.at({line, column});
            shown = style.glyphs[cell.code];
            const bool lineDrawing = shown.pen.lineDrawing;
            shown.pen = style.pens[cell.attribute];
            shown.pen.lineDrawing = lineDrawing;
        }
    }
    frame.cursor = Spot{cursor.line - view.firstLine, cursor.column - 1};
    return frame;
}

Frame graphicsFrame(const BrailleScreen& screen, ScreenView view, int lines, int columns,
                    const FrameStyle& style) {
    constexpr char32_t kNoDots = U'\u2800';
    Frame frame(lines, columns, style.blank);
    const Pen white = style.pens[Attribute{.foreground = 15, .background = 0}.byte()];
    for (int line = 0; line < std::min(view.lines, lines); ++line) {
        const auto& row = screen[static_cast<std::size_t>(view.firstLine - 1 + line)];
        for (int column = 0; column < std::min(kColumns, columns); ++column) {
            char32_t character = row[static_cast<std::size_t>(column)];
            if (!style.unicode) character = character == kNoDots ? U' ' : U'#';
            frame.at({line, column}) = FrameCell{character, white};
        }
    }
    // Hidden on most terminals, the cursor shows on one that cannot hide it: after the last cell.
    const int last = std::min(view.lines, lines) - 1;
    frame.cursor = columns > kColumns ? Spot{last, kColumns} : afterLastColumn(last, lines, columns);
    return frame;
}

Frame tooSmallFrame(int lines, int columns, const FrameStyle& style) {
    Frame frame(lines, columns, style.blank);
    // White on black, which every terminal shows: a blank cell's colours may be black on black.
    const Pen text = style.pens[Attribute{.foreground = 15, .background = 0}.byte()];
    for (const PlacedText& placed : tooSmallNotice(columns, lines)) {
        if (placed.line < 0 || placed.line >= lines) continue;
        const int end = std::min(columns, placed.column + static_cast<int>(placed.text.size()));
        for (int column = placed.column; column < end; ++column) {
            frame.at({placed.line, column}) =
                FrameCell{static_cast<unsigned char>(placed.text[column - placed.column]), text};
        }
        frame.cursor = end < columns ? Spot{placed.line, end} : afterLastColumn(placed.line, lines, columns);
    }
    return frame;
}

}  // namespace kit
