#pragma once

#include <optional>
#include <string>

namespace compiler_tests {

/// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> fileBytes(const std::string& path);

/// Where two game files first differ: the byte, and the lines of their dumps there.
std::string firstDifference(const std::string& expected, const std::string& actual);

/// The folder of golden game `game` (1 to 23), with a slash at its end.
std::string goldenFolder(int game);

}  // namespace compiler_tests
