#pragma once

#include <string_view>

#include "gather/fragment.hpp"

namespace gather {

/// Reads a command's file (1.cmd): its COMMAND header, its token lines, END_COMMAND.
void readCommand(Fragment& fragment, std::string_view bytes);

}  // namespace gather
