#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kit {

inline constexpr int kColumns = 80;
inline constexpr int kLines = 25;

/// One character cell: a code page 437 code and its attribute byte.
struct Cell {
    std::uint8_t code = ' ';
    std::uint8_t attribute = 0x07;
    friend constexpr bool operator==(Cell, Cell) = default;
};

/// The 80 x 25 cells, indexed [line - 1][column - 1].
using ScreenCells = std::array<std::array<Cell, kColumns>, kLines>;

/// A screen position counted from 1: column 1-80, line 1-25.
struct Position {
    int column = 1;
    int line = 1;
    friend constexpr bool operator==(Position, Position) = default;
};

/// A rectangle in screen positions, both corners included.
struct Rect {
    int left = 1;
    int top = 1;
    int right = kColumns;
    int bottom = kLines;

    constexpr Rect shifted(int columns, int lines) const {
        return {left + columns, top + lines, right + columns, bottom + lines};
    }
    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }
    constexpr bool contains(Position p) const {
        return p.column >= left && p.column <= right && p.line >= top && p.line <= bottom;
    }
    friend constexpr bool operator==(Rect, Rect) = default;
};

inline constexpr Rect kWholeScreen{1, 1, kColumns, kLines};

/// The cells as text for failure messages: one line each, numbered, between bars, as UTF-8.
std::string screenDump(const ScreenCells& cells);

}  // namespace kit
