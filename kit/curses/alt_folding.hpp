#pragma once

#include <optional>
#include <span>
#include <vector>

#include "kit/curses/key_mapping.hpp"

namespace kit {

/// What one read of the terminal gave: a key, or nothing for a code that is no key (a paste marker, a
/// key the library has no name for).
using TerminalRead = std::optional<TerminalKey>;

/// True for an Esc, which may be the first half of Alt with a key: the read made at once behind it
/// decides.
bool mayStartAlt(const TerminalRead& read);

/// The keys that reads made one at once after the other stand for. Alt with a key arrives as Esc and that
/// key at once, so an Esc followed by a printable ASCII character other than the space, by Enter or by
/// Backspace is Alt with it; an Esc at the end of the reads is Esc; an Esc followed by anything else (a
/// space, another Esc, a cursor key, a character beyond ASCII) is Esc and then that. A read that is no
/// key gives nothing, and an Esc before it stays Esc.
std::vector<TerminalKey> foldAlt(std::span<const TerminalRead> reads);

}  // namespace kit
