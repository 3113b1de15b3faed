#pragma once

#include <string>

#include "kit/console.hpp"

namespace kit {

/// The lines of the screen that a program leaves in the terminal when it ends: every line down to the
/// last one that holds text or the one above the cursor, trailing spaces cut, in UTF-8 (or look-alikes).
std::string screenLeftBehind(const Console& console, bool unicode);

}  // namespace kit
