#pragma once

#include <functional>
#include <string_view>

#include "kit/console.hpp"
#include "kit/file_system.hpp"

namespace kit {

/// Runs a program on the real terminal and returns its exit status: the body's result, the code of a
/// runtime error stop, 255 after Ctrl-Break (or SIGINT), 128 + the signal after a signal that ends it.
/// The terminal is given back in its normal state on every way out, and what the screen last showed is
/// written out after it, so that it stays readable. When the terminal cannot be used, says so on
/// standard error and returns 1.
int runOnTerminal(std::string_view program, const std::function<int(Console&, FileSystem&)>& body);

/// The lines of the screen that a program leaves in the terminal when it ends: every line down to the
/// last one that holds text or the one above the cursor, trailing spaces cut, in UTF-8 (or look-alikes).
std::string screenLeftBehind(const Console& console, bool unicode);

}  // namespace kit
