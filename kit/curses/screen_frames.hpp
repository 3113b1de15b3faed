#pragma once

#include <array>

#include "kit/curses/frame.hpp"
#include "kit/curses/screen_view.hpp"
#include "kit/graphics/braille.hpp"
#include "kit/screen_cells.hpp"

namespace kit {

/// How a terminal shows the console's screen: each code page 437 code's character (`pen.lineDrawing` set
/// where it is a piece of the line-drawing set; the rest of its pen is not used), each attribute byte's
/// pen, and the terminal library's blank, which every cell outside the screen shows, and the notice.
struct FrameStyle {
    std::array<FrameCell, 256> glyphs{};
    std::array<Pen, 256> pens{};
    FrameCell blank{};
    bool unicode = false;  ///< braille for the graphics screen; else a mark for each cell with a dot
};

/// The terminal of `lines` x `columns` showing the lines of the screen in the view from its top left,
/// its cursor at the screen's.
Frame textFrame(const ScreenCells& cells, Position cursor, ScreenView view, int lines, int columns,
                const FrameStyle& style);

/// The terminal showing the lines of the graphics screen in the view, white on black, its cursor after
/// them.
Frame graphicsFrame(const BrailleScreen& screen, ScreenView view, int lines, int columns,
                    const FrameStyle& style);

/// The terminal too small to show the screen: the notice to enlarge it, the cursor after its last line.
Frame tooSmallFrame(int lines, int columns, const FrameStyle& style);

}  // namespace kit
