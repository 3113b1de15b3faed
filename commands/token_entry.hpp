#pragma once

#include <cstdint>

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"
#include "kit/object_file.hpp"

namespace commands {

/// The entry of one token from the category menu: the category's list, the NOT question of a
/// condition, one question for each argument, and the token's line in the command file.
class TokenEntry {
  public:
    /// `cellsUsed` counts the cells of the command so far; it grows with each token written.
    TokenEntry(kit::Kit& kit, kit::DisplayScheme scheme, kit::ObjectFile& file, int& cellsUsed)
        : kit_(kit), scheme_(scheme), file_(file), cellsUsed_(cellsUsed) {}

    /// Runs the entry of the category that the key starts (n, p, i, m or f); any other key does
    /// nothing. Writes at most one line, and nothing when the author goes back, leaves an answer
    /// empty, or the token would not fit in the command.
    void run(std::uint8_t key);

  private:
    kit::Kit& kit_;
    kit::DisplayScheme scheme_;
    kit::ObjectFile& file_;
    int& cellsUsed_;
};

}  // namespace commands
