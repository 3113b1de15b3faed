/*
 * Pins how a one-byte screen code becomes something a terminal without UTF-8 can show.
 * kit::lookAlike turns the code into a line piece or one ASCII character, and kit::drawnPiece then
 * finds the piece in the terminal's line-drawing set or falls back to ASCII. Chosen codes are
 * compared with a table, and sweeps over code ranges hold the rules that go beyond it. The tests
 * share no state.
 */
#include "kit/curses/look_alike.hpp"

#include <gtest/gtest.h>

namespace {

using kit::LinePiece;
using kit::LookAlike;

LookAlike piece(LinePiece p) {
    return {.piece = p};
}
// The piece keeps its default, and the table test expects lookAlike to return that same piece for
// such a code.
LookAlike character(char c) {
    return {.character = c};
}

TEST(LookAlike, EachCodeAsATerminalWithoutUtf8ShowsIt) {
    struct Case {
        std::uint8_t code;
        LookAlike lookAlike;
    };
    const Case cases[] = {
        {'A', character('A')},
        {' ', character(' ')},
        {'~', character('~')},
        {0xB3, piece(LinePiece::VerticalLine)},      // │
        {0xBA, piece(LinePiece::VerticalLine)},      // ║
        {0xCD, piece(LinePiece::HorizontalLine)},    // ═
        {0xC9, piece(LinePiece::UpperLeftCorner)},   // ╔
        {0xBF, piece(LinePiece::UpperRightCorner)},  // ┐
        {0xD3, piece(LinePiece::LowerLeftCorner)},   // ╙
        {0xBC, piece(LinePiece::LowerRightCorner)},  // ╝
        {0xC6, piece(LinePiece::LeftTee)},           // ╞
        {0xB4, piece(LinePiece::RightTee)},          // ┤
        {0xC1, piece(LinePiece::BottomTee)},         // ┴
        {0xD1, piece(LinePiece::TopTee)},            // ╤
        {0xCE, piece(LinePiece::Cross)},             // ╬
        {0xB1, piece(LinePiece::Checkerboard)},      // ▒
        {0xDB, piece(LinePiece::Block)},             // █
        {0xDF, piece(LinePiece::Block)},             // ▀
        {0x00, character(' ')},
        {0xFF, character(' ')},  // the non-breaking space
        {0x80, character('C')},  // Ç
        {0x82, character('e')},  // é
        {0xA5, character('N')},  // Ñ
        {0xE1, character('.')},  // ß
        {0x01, character('.')},  // ☺
        {0x7F, character('.')},  // ⌂
        {0x9C, character('.')},  // £
    };
    for (const Case& c : cases) {
        // Converted to int because a std::uint8_t would be printed as a raw character.
        SCOPED_TRACE(testing::Message() << "code " << int{c.code});
        const LookAlike got = kit::lookAlike(c.code);
        EXPECT_EQ(got.piece, c.lookAlike.piece);
        // For a line piece the character is not compared, so a row built by piece() says nothing
        // about it.
        if (c.lookAlike.piece == LinePiece::None) {
            EXPECT_EQ(got.character, c.lookAlike.character);
        }
    }
}

TEST(LookAlike, EveryBoxDrawingShadeAndBlockCodeIsALinePiece) {
    for (int code = 0xB0; code <= 0xDF; ++code) {
        SCOPED_TRACE(testing::Message() << "code " << code);
        EXPECT_NE(kit::lookAlike(static_cast<std::uint8_t>(code)).piece, LinePiece::None);
    }
}

TEST(LookAlike, OtherCodesAreOneAsciiCharacterTheTerminalCanPrint) {
    // The counter is an int: a std::uint8_t would wrap from 255 to 0 and the loop would never end.
    for (int code = 0; code < 256; ++code) {
        const LookAlike got = kit::lookAlike(static_cast<std::uint8_t>(code));
        if (got.piece != LinePiece::None) continue;
        SCOPED_TRACE(testing::Message() << "code " << code);
        // The two bounds leave 32 to 126, which shuts out control characters, DEL and bytes from
        // 128 up, whether char is signed or not.
        EXPECT_GE(got.character, ' ');
        EXPECT_LT(got.character, 127);
    }
}

// Each piece through a terminal's line-drawing set: xterm's has no block, the Linux console's has all,
// one that maps the VT100's characters to its own gives those, and a terminal without one the ASCII
// stand-ins.
TEST(LookAlike, EachPieceAsTheTerminalsLineDrawingSetDrawsIt) {
    using kit::DrawnPiece;
    // A set is a string of pairs, the VT100's character first and the terminal's own second. Here
    // the two are the same, and no pair starts with 0, so Block falls back to '#'.
    constexpr const char* kXterm = "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";
    constexpr const char* kLinux = "++,,--..00``aaffgghhiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";
    // VerticalLine looks up x and gets \xB3; Cross looks up n, finds no pair and becomes '+'. The
    // escape \xB3 ends before q because q is not a hex digit.
    constexpr const char* kOwn = "x\xB3q\xC4";
    struct Case {
        LinePiece piece;
        const char* set;
        DrawnPiece drawn;
    };
    const Case cases[] = {
        {LinePiece::VerticalLine, kXterm, {'x', true}},    {LinePiece::HorizontalLine, kXterm, {'q', true}},
        {LinePiece::UpperLeftCorner, kXterm, {'l', true}}, {LinePiece::UpperRightCorner, kXterm, {'k', true}},
        {LinePiece::LowerLeftCorner, kXterm, {'m', true}}, {LinePiece::LowerRightCorner, kXterm, {'j', true}},
        {LinePiece::LeftTee, kXterm, {'t', true}},         {LinePiece::RightTee, kXterm, {'u', true}},
        {LinePiece::BottomTee, kXterm, {'v', true}},       {LinePiece::TopTee, kXterm, {'w', true}},
        {LinePiece::Cross, kXterm, {'n', true}},           {LinePiece::Checkerboard, kXterm, {'a', true}},
        {LinePiece::Block, kXterm, {'#', false}},          {LinePiece::Block, kLinux, {'0', true}},
        {LinePiece::VerticalLine, kOwn, {'\xB3', true}},   {LinePiece::Cross, kOwn, {'+', false}},
        {LinePiece::VerticalLine, "", {'|', false}},       {LinePiece::HorizontalLine, "", {'-', false}},
        {LinePiece::LowerRightCorner, "", {'+', false}},   {LinePiece::Checkerboard, "", {':', false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "piece " << static_cast<int>(c.piece) << " in \"" << c.set << "\"");
        EXPECT_EQ(kit::drawnPiece(c.piece, c.set), c.drawn);
    }
}

}  // namespace
