#include "kit/curses/look_alike.hpp"

#include <string_view>
#include <utility>

#include "kit/cp437.hpp"

namespace kit {
namespace {

// clang-format off
constexpr std::pair<LinePiece, std::string_view> kPieces[] = {
    {LinePiece::VerticalLine, "\xB3\xBA"},
    {LinePiece::HorizontalLine, "\xC4\xCD"},
    {LinePiece::UpperLeftCorner, "\xDA\xC9\xD5\xD6"},
    {LinePiece::UpperRightCorner, "\xBF\xBB\xB7\xB8"},
    {LinePiece::LowerLeftCorner, "\xC0\xC8\xD3\xD4"},
    {LinePiece::LowerRightCorner, "\xD9\xBC\xBD\xBE"},
    {LinePiece::LeftTee, "\xC3\xCC\xC6\xC7"},
    {LinePiece::RightTee, "\xB4\xB9\xB5\xB6"},
    {LinePiece::BottomTee, "\xC1\xCA\xCF\xD0"},
    {LinePiece::TopTee, "\xC2\xCB\xD1\xD2"},
    {LinePiece::Cross, "\xC5\xCE\xD7\xD8"},
    {LinePiece::Checkerboard, "\xB0\xB1\xB2"},
    {LinePiece::Block, "\xDB\xDC\xDD\xDE\xDF"},
};

struct PieceCharacters {
    LinePiece piece;
    char lineDrawing;  // in the VT100's line-drawing set
    char standIn;
};

// A piece in kPieces needs a row here too, or drawnPiece gives a default DrawnPiece for it.
constexpr PieceCharacters kPieceCharacters[] = {
    {LinePiece::VerticalLine, 'x', '|'},     {LinePiece::HorizontalLine, 'q', '-'},
    {LinePiece::UpperLeftCorner, 'l', '+'},  {LinePiece::UpperRightCorner, 'k', '+'},
    {LinePiece::LowerLeftCorner, 'm', '+'},  {LinePiece::LowerRightCorner, 'j', '+'},
    {LinePiece::LeftTee, 't', '+'},          {LinePiece::RightTee, 'u', '+'},
    {LinePiece::BottomTee, 'v', '+'},        {LinePiece::TopTee, 'w', '+'},
    {LinePiece::Cross, 'n', '+'},            {LinePiece::Checkerboard, 'a', ':'},
    {LinePiece::Block, '0', '#'},
};

constexpr std::pair<char32_t, char> kLetters[] = {
    {U'Ç', 'C'}, {U'ü', 'u'}, {U'é', 'e'}, {U'â', 'a'}, {U'ä', 'a'}, {U'à', 'a'}, {U'å', 'a'}, {U'ç', 'c'},
    {U'ê', 'e'}, {U'ë', 'e'}, {U'è', 'e'}, {U'ï', 'i'}, {U'î', 'i'}, {U'ì', 'i'}, {U'Ä', 'A'}, {U'Å', 'A'},
    {U'É', 'E'}, {U'ô', 'o'}, {U'ö', 'o'}, {U'ò', 'o'}, {U'û', 'u'}, {U'ù', 'u'}, {U'ÿ', 'y'}, {U'Ö', 'O'},
    {U'Ü', 'U'}, {U'á', 'a'}, {U'í', 'i'}, {U'ó', 'o'}, {U'ú', 'u'}, {U'ñ', 'n'}, {U'Ñ', 'N'},
};
// clang-format on

}  // namespace

LookAlike lookAlike(std::uint8_t code) {
    if (code >= 32 && code < 127) return {.character = static_cast<char>(code)};
    if (code == 0x00 || code == 0xFF) return {.character = ' '};
    for (const auto& [piece, codes] : kPieces) {
        // The cast matters where char is signed: 0xB3 must become the same negative value that the
        // table holds.
        if (codes.find(static_cast<char>(code)) != std::string_view::npos) return {.piece = piece};
    }
    const char32_t c = unicodeOf(code);
    // Compared as Unicode, so 0x82, which is é, gives 'e'; what no table holds ends as a dot.
    for (const auto& [letter, plain] : kLetters) {
        if (letter == c) return {.character = plain};
    }
    return {.character = '.'};
}

DrawnPiece drawnPiece(LinePiece piece, std::string_view lineDrawingSet) {
    for (const PieceCharacters& characters : kPieceCharacters) {
        if (characters.piece != piece) continue;
        for (std::size_t at = 0; at + 1 < lineDrawingSet.size(); at += 2) {
            if (lineDrawingSet[at] == characters.lineDrawing) return {lineDrawingSet[at + 1], true};
        }
        return {characters.standIn, false};
    }
    return {};
}

}  // namespace kit
