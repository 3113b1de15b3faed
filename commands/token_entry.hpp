#pragma once

#include <cstdint>

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"
#include "kit/object_file.hpp"

namespace commands {

/// The entry of one token from the category menu, for the category that the key starts (n, p, i, m or
/// f): the category's list, the NOT question of a condition, one question for each argument, and the
/// token's line in the command file. Any other key does nothing. Writes at most one line, and nothing
/// when the author goes back, leaves an answer empty, or the token would not fit in the command.
/// `cellsUsed` counts the cells of the command so far; it grows with the token written.
void runTokenEntry(kit::Kit& kit, kit::DisplayScheme scheme, kit::ObjectFile& file, int& cellsUsed,
                   std::uint8_t key);

}  // namespace commands
