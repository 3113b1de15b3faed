#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The texts of a game file: descriptions (block 11) and static strings (block 13), as plain bytes until
// the file is written.
namespace compiler {

/// Where a description stands in the description text, and how many bytes it takes.
struct TextPlace {
    std::int32_t start = 0;
    std::int32_t size = 0;
};

/// The description text: each description its lines, each line followed by a zero byte.
class Descriptions {
  public:
    /// Appends a description's lines; returns where it stands (an empty one: the end, and 0 bytes).
    TextPlace add(std::span<const std::string> lines);
    const std::string& bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

/// Where the static strings "yes" and "no" begin.
inline constexpr std::int32_t kYesText = 1;
inline constexpr std::int32_t kNoText = 5;

/// The static strings: room names, short descriptions, positions. They begin with "", "yes" and "no".
class StaticStrings {
  public:
    StaticStrings();
    /// Appends a string; returns where it begins.
    std::int32_t add(std::string_view text);
    const std::string& bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

/// The bytes as the file stores a text: each one XOR 0x72 (the same turns them back).
std::string encoded(std::string_view bytes);

}  // namespace compiler
