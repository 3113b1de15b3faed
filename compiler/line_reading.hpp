#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// How the compiler reads the parts of a line: the keyword it begins with, the value after a keyword (a
// number, a [label] or a "text"), and the END_ line that closes a block.
namespace compiler {

/// A keyword line's keyword (its first run of letters and _, after its blanks) and the text after it.
struct KeywordSplit {
    std::string_view keyword = {};
    std::string_view rest = {};
    std::string_view after = {};  ///< the text after the keyword as it stands, its blanks kept
};
KeywordSplit splitKeyword(std::string_view line);

/// What stands after a keyword where a value is read: letters and signs before it are passed over.
struct Value {
    /// OpenLabel is a [ without its ], OpenText a " without another after the text (or with none between).
    enum class Kind : std::uint8_t { None, Number, Label, Text, OpenLabel, OpenText } kind = Kind::None;
    std::int32_t number = 0;     ///< of a number, as the compiler keeps it
    bool large = false;          ///< a number past what 32 bits hold, which `number` keeps the low bits of
    std::string_view text = {};  ///< a label's name, between [ and ]; a text, between the first and last "
    std::size_t end = 0;         ///< where the text after the value begins

    /// The number where its size counts (an object's, a declared one), not only its low bits: past 32
    /// bits, the largest that 32 bits hold.
    std::int32_t sized() const { return large ? std::numeric_limits<std::int32_t>::max() : number; }
};

/// Reads the value that stands first in `text` from `from` on: the first digit, [ or " decides.
Value readValue(std::string_view text, std::size_t from = 0);
/// Reads a number or a label only: a " is passed over as the letters are.
Value readNumberOrLabel(std::string_view text, std::size_t from = 0);

/// The word after END_ of an END_ line ("ROOM" of "END_ROOM"), or nothing for any other line.
std::optional<std::string_view> endOfBlock(std::string_view line);

/// True when a block named `block` ("room") may end with `word`, the text after END_, without a
/// warning: the word begins with the name, any case.
bool endsBlock(std::string_view word, std::string_view block);

}  // namespace compiler
