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

}  // namespace kit
