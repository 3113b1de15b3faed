#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/terminal.hpp"

// What the fuzz targets share: reading their input as numbers and keys, and failing loudly.
namespace fuzzing {

/// The bytes of one input, taken from the front; once they run out every read gives 0 or nothing.
class FuzzInput {
  public:
    explicit FuzzInput(std::span<const std::uint8_t> data) : data_(data) {}

    bool empty() const { return data_.empty(); }
    std::uint8_t byte();
    /// A whole number from `low` to `high`, both included, from one byte.
    int number(int low, int high);
    /// Up to `count` bytes as text.
    std::string text(std::size_t count);
    /// Everything that is left.
    std::span<const std::uint8_t> rest() const { return data_; }

  private:
    std::span<const std::uint8_t> data_;
};

/// The keys that the bytes stand for: each byte a key with that character code, but 3 is Ctrl-Break
/// (as the terminal gives Ctrl-C) and 0xE0 starts a key without a character, whose scan code is the
/// next byte (0xE0 0xE0 is the character 0xE0, as on the keyboards that gave the prefix its use).
std::vector<kit::KeyEvent> keyEvents(std::span<const std::uint8_t> bytes);

/// Ends the run as a crash, with the message, when `holds` is false: libFuzzer keeps the input.
void require(bool holds, std::string_view what);

/// Counts key events read, and prints the sum when the fuzz run ends.
void countKeysRead(std::size_t keys);

}  // namespace fuzzing
