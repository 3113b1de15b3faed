#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

/// The text broken between words into lines of at most `width` characters, each begun with `lead`; a
/// word longer than a line has a line of its own, and the line is longer.
std::vector<std::string> wordLines(std::string_view text, std::size_t width, std::string_view lead = {});

}  // namespace kit
