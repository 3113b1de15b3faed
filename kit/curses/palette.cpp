/*
 * Turns what a terminal offers into a palette, and a console attribute into the pen that shows it.
 * The palette that paletteFor picks is handed to penFor, which takes the style from cellStyle and
 * the colour numbers from terminalColour. No state is kept between calls.
 */
#include "kit/curses/palette.hpp"

namespace kit {
namespace {

// The xterm-256 colours nearest to the 16 colours of the console.
constexpr short kXterm256[16] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};

// The console numbers its colours blue-green-red; ANSI red-green-blue.
constexpr short ansi(int colour) {
    // Bits 0 and 2 trade places while bits 1 and 3 stay: 6 (0110) becomes 3 (0011), and 12 (1100)
    // becomes 9 (1001).
    return static_cast<short>(((colour & 1) << 2) | (colour & 2) | ((colour & 4) >> 2) | (colour & 8));
}

}  // namespace

Palette paletteFor(int colours, int pairs) {
    // Curses keeps pair 0 for the default colours, so 128 usable pairs take a count above 128. A
    // terminal with 256 colours but 64 pairs falls through to Ansi8.
    if (colours >= 256 && pairs > 128) return Palette::Xterm256;
    if (colours >= 16 && pairs > 128) return Palette::Ansi16;
    if (colours >= 8 && pairs >= 64) return Palette::Ansi8;
    return Palette::Monochrome;
}

short terminalColour(Palette palette, int colour) {
    switch (palette) {
        case Palette::Xterm256:
            // The index is not checked: the colour must be 0 to 15.
            return kXterm256[colour];
        case Palette::Ansi16:
            return ansi(colour);
        case Palette::Ansi8:
        case Palette::Monochrome:
            break;
    }
    // The mask drops the brightness bit, so 12 becomes 4 and then ANSI 1; cellStyle makes up for
    // it with bold.
    return ansi(colour & 7);
}

CellStyle cellStyle(Palette palette, Attribute attribute) {
    const bool bright = attribute.foreground >= 8;
    switch (palette) {
        case Palette::Xterm256:
        case Palette::Ansi16:
            break;
        case Palette::Ansi8:
            return {.blink = attribute.blink, .bold = bright};
        case Palette::Monochrome:
            return {.blink = attribute.blink, .bold = bright, .reverse = attribute.background != 0};
    }
    return {.blink = attribute.blink};
}

Pen penFor(Palette palette, Attribute attribute, Pen plain) {
    const CellStyle style = cellStyle(palette, attribute);
    Pen pen{.bold = style.bold, .blink = style.blink, .reverse = style.reverse};
    const bool coloured = palette != Palette::Monochrome;
    pen.foreground = coloured ? terminalColour(palette, attribute.foreground) : plain.foreground;
    pen.background = coloured ? terminalColour(palette, attribute.background) : plain.background;
    return pen;
}

}  // namespace kit
