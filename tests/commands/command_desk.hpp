#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kit/display_scheme.hpp"
#include "tests/support/desk.hpp"

namespace commands_testing {

using testing_support::Desk;

inline constexpr kit::DisplayScheme kSchemes[] = {kit::DisplayScheme::Monochrome, kit::DisplayScheme::Colour};

/// "colour" or "monochrome", for a test's trace and a parameter's name.
const char* nameOf(kit::DisplayScheme scheme);

inline constexpr std::uint8_t kEscape = 27;
// The scan codes of the keys without a character that the tests type.
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPageUp = 73;
inline constexpr std::uint8_t kPageDown = 81;
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kF1 = 59;

/// Types the three answers before the category menu: the number, the command text and the location.
void typeOpening(Desk& desk, std::string_view number = "12", std::string_view text = "open door",
                 std::string_view location = "5");

/// The place of a token in its category's list.
int entryOf(char category, std::string_view token);

/// Types the keys that choose a token from the category menu: the category's key, Down until the
/// token's entry, Enter.
void typeChoice(Desk& desk, char category, std::string_view token);

/// Runs the command editor until its script runs out, which a test means to happen: the screen then
/// shows where the editor waited. Fails the test when the editor returns instead.
void runUntilKeysRunOut(Desk& desk, kit::DisplayScheme scheme);

/// Runs the command editor to its end, failing the test (with the screen) when the script runs out.
void runToTheEnd(Desk& desk, kit::DisplayScheme scheme);

/// The rows of the current window, as UTF-8 with trailing spaces cut.
std::vector<std::string> windowRows(const Desk& desk);

/// The characters of one screen line from one column to another, both included.
std::string screenText(const Desk& desk, int line, int first, int last);

}  // namespace commands_testing
