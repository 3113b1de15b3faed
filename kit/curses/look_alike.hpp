#pragma once

#include <cstdint>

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

}  // namespace kit
