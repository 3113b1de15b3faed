/*
 * Shrinks the pixel bitmap to a grid of braille characters: brailleScreen asks cellAt for each
 * character position, cellAt asks dotRaised about the block of pixels under each of its eight
 * dots, and the bits of the raised dots are joined to the blank pattern.
 */
#include "kit/graphics/braille.hpp"

namespace kit {
namespace {

constexpr char32_t kBlank = 0x2800;
constexpr int kDotWidth = Bitmap::kWidth / (2 * kColumns);
constexpr int kDotHeight = Bitmap::kHeight / (4 * kLines);
// 640 pixels over 2 x 80 dots give 4, and 200 over 4 x 25 give 2.
static_assert(kDotWidth == 4 && kDotHeight == 2);

// The bit of each dot of a cell, [row][column]: the left column counts down 1, 2, 4 and then 64, the
// right one 8, 16, 32 and 128.
constexpr char32_t kDotBits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

bool dotRaised(const Bitmap& bitmap, int left, int top) {
    for (int y = top; y < top + kDotHeight; ++y) {
        for (int x = left; x < left + kDotWidth; ++x) {
            if (bitmap.pixel(x, y)) return true;
        }
    }
    return false;
}

char32_t cellAt(const Bitmap& bitmap, int column, int line) {
    char32_t cell = kBlank;
    for (int row = 0; row < 4; ++row) {
        for (int dot = 0; dot < 2; ++dot) {
            // Positions count dots from 0, not cells: dot 1 of column 3 starts at pixel (2 * 3 +
            // 1) * 4 = 28.
            const int left = (2 * column + dot) * kDotWidth;
            const int top = (4 * line + row) * kDotHeight;
            if (dotRaised(bitmap, left, top)) cell |= kDotBits[row][dot];
        }
    }
    return cell;
}

}  // namespace

BrailleScreen brailleScreen(const Bitmap& bitmap) {
    BrailleScreen screen{};
    for (int line = 0; line < kLines; ++line) {
        for (int column = 0; column < kColumns; ++column) {
            screen[line][column] = cellAt(bitmap, column, line);
        }
    }
    return screen;
}

}  // namespace kit
