#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How the AGT compiler reads the lines of a game's source: which lines it skips, where a section ends,
// what of a line it processes, and how it reads a number.
namespace language {

/// True for the characters that begin a comment on a line the compiler processes: ! ; * >.
bool isCommentCharacter(char c);
/// True for a line whose first character after its blanks is a comment character.
bool isCommentLine(std::string_view line);
/// True for a line that says nothing outside a text: blank, or a comment line.
bool isSilentLine(std::string_view line);

/// The word of an END_ line, which closes whatever block is open: its first word when that begins with
/// END_ (any case), after its blanks; nothing for any other line.
std::optional<std::string_view> endWord(std::string_view line);

/// The line as the compiler reads a line that is no text: cut at its first comment character that
/// stands neither between the first and the last double quote nor inside [ ], and each (* ... *) one
/// space.
std::string processedLine(std::string_view line);

/// The text with each tab expanded with spaces to the next column that is a multiple of 8.
std::string expandedTabs(std::string_view text);

/// A number as the compiler reads it: where its run of digits stands in the text, and its value as the
/// compiler keeps it, in 32 bits.
struct NumberRun {
    std::size_t begin = 0;
    std::size_t end = 0;     ///< just after the last digit: where the text after the number begins
    std::int32_t value = 0;  ///< its low 32 bits
    bool large = false;      ///< more than a 32-bit number holds

    /// The low 16 bits, as AGT keeps a number in the game: 40000 is -25536.
    std::int16_t stored() const { return static_cast<std::int16_t>(static_cast<std::uint16_t>(value)); }
};

/// Reads a number as the compiler does: every character from `from` up to the first digit is skipped (so
/// a sign is never read: "-5" is 5), then the run of digits ("1.5" is 1). Nothing when no digit follows.
std::optional<NumberRun> readNumberRun(std::string_view text, std::size_t from = 0);

}  // namespace language
