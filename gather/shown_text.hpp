#pragma once

#include <string>
#include <string_view>

// Text from a game's files as gather prints it, so that no byte of a file reaches the terminal as a
// control.
namespace gather {

/// A file's text as a finding shows it: code page 437 in UTF-8, each control character escaped (\t, \r,
/// \x1b ...) so that none reaches the terminal, and the text cut after 60 characters with a mark (…).
std::string shown(std::string_view text);

/// shown(text) between double quotes: "box".
std::string quoted(std::string_view text);

/// UTF-8 text as it may go to a terminal: each control character, C1 control and byte that is not part
/// of a UTF-8 character escaped as shown() escapes it; everything else as it is.
std::string printable(std::string_view text);

}  // namespace gather
