#pragma once

#include "kit/colour.hpp"
#include "kit/curses/frame.hpp"

namespace kit {

/// How a terminal shows the console's 16 colours, by what it has.
enum class Palette {
    Xterm256,  ///< 256 colours or more: the xterm-256 colours nearest to the console's, alike in every theme
    Ansi16,    ///< 16 colours: the ANSI colours, each foreground on each background (128 pairs)
    Ansi8,     ///< 8 colours, 64 pairs (TERM=xterm): the dim eight, bold for the bright foregrounds
    Monochrome,  ///< no colours: reverse for a background other than black, bold for a bright foreground
};

/// The palette of a terminal that offers colours (`colours` of them and `pairs` colour pairs):
/// Monochrome when they are too few even for Ansi8.
Palette paletteFor(int colours, int pairs);

/// The terminal's number for console colour 0-15 (1 blue, 4 red, 6 brown): in the ANSI palettes bits 0
/// and 2 swap places (ANSI 1 is red, 4 blue, 3 yellow); Ansi8 and Monochrome give the bright colours'
/// dim ones.
short terminalColour(Palette palette, int colour);

/// What shows an attribute beside its colours.
struct CellStyle {
    bool blink = false;
    bool bold = false;
    bool reverse = false;
    friend constexpr bool operator==(CellStyle, CellStyle) = default;
};

/// The attribute's blink, and bold and reverse where the palette has no colour for it.
CellStyle cellStyle(Palette palette, Attribute attribute);

/// The pen that shows the attribute: its colours as `terminalColour` gives them (in Monochrome those of
/// `plain`, the terminal library's blank) and its style.
Pen penFor(Palette palette, Attribute attribute, Pen plain);

}  // namespace kit
