#include "kit/curses/palette.hpp"

namespace kit {
namespace {

// The xterm-256 colours nearest to the 16 colours of the console.
constexpr short kXterm256[16] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};

// The console numbers its colours blue-green-red; ANSI red-green-blue.
constexpr short ansi(int colour) {
    return static_cast<short>(((colour & 1) << 2) | (colour & 2) | ((colour & 4) >> 2) | (colour & 8));
}

}  // namespace

Palette paletteFor(int colours, int pairs) {
    if (colours >= 256 && pairs > 128) return Palette::Xterm256;
    if (colours >= 16 && pairs > 128) return Palette::Ansi16;
    if (colours >= 8 && pairs >= 64) return Palette::Ansi8;
    return Palette::Monochrome;
}

short terminalColour(Palette palette, int colour) {
    switch (palette) {
        case Palette::Xterm256:
            return kXterm256[colour];
        case Palette::Ansi16:
            return ansi(colour);
        case Palette::Ansi8:
        case Palette::Monochrome:
            break;
    }
    return ansi(colour & 7);
}

short colourPair(Palette palette, int foreground, int background) {
    switch (palette) {
        case Palette::Xterm256:
        case Palette::Ansi16:
            return static_cast<short>(1 + foreground + 16 * background);
        case Palette::Ansi8:
            return static_cast<short>((foreground & 7) + 8 * background);
        case Palette::Monochrome:
            break;
    }
    return 0;
}

std::vector<ColourPairColours> colourPairs(Palette palette) {
    std::vector<ColourPairColours> pairs;
    if (palette == Palette::Monochrome) return pairs;
    const int foregrounds = palette == Palette::Ansi8 ? 8 : 16;
    for (int background = 0; background < 8; ++background) {
        for (int foreground = 0; foreground < foregrounds; ++foreground) {
            const short pair = colourPair(palette, foreground, background);
            if (pair == 0) continue;
            pairs.push_back({.pair = pair,
                             .foreground = terminalColour(palette, foreground),
                             .background = terminalColour(palette, background)});
        }
    }
    return pairs;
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

}  // namespace kit
