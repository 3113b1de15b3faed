#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/display_scheme.hpp"
#include "tests/support/desk.hpp"

namespace commands_testing {

using testing_support::Desk;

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
