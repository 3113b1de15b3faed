#pragma once

#include <cstdint>
#include <string_view>

namespace kit {

/// A piece of the terminal's line-drawing set, which a terminal without UTF-8 draws boxes and shades with.
enum class LinePiece : std::uint8_t {
    None,
    VerticalLine,
    HorizontalLine,
    UpperLeftCorner,
    UpperRightCorner,
    LowerLeftCorner,
    LowerRightCorner,
    LeftTee,
    RightTee,
    BottomTee,
    TopTee,
    Cross,
    Checkerboard,
    Block,
};

/// What a terminal without UTF-8 shows for a code: a piece of its line-drawing set, or else an ASCII
/// character.
struct LookAlike {
    LinePiece piece = LinePiece::None;
    char character = ' ';
};

/// The look-alike of a code page 437 code: printable ASCII as it is; single and double box drawing as
/// its line piece (a double line as a single one); the shades as the checkerboard, the full and half
/// blocks as the block; NUL and 255 as a space; a letter with an accent as its plain letter; anything
/// else a full stop.
LookAlike lookAlike(std::uint8_t code);

/// How a terminal draws a line piece: with the character that its line-drawing set gives the piece (acsc:
/// pairs of a VT100 line-drawing character, x for the vertical line, and the terminal's own), or where the
/// set lacks it with the ASCII stand-in that the terminal library shows: | - + : #.
struct DrawnPiece {
    char character = ' ';
    bool lineDrawing = false;
    friend constexpr bool operator==(DrawnPiece, DrawnPiece) = default;
};
DrawnPiece drawnPiece(LinePiece piece, std::string_view lineDrawingSet);

}  // namespace kit
