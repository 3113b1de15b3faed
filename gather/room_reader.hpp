#pragma once

#include <string_view>

#include "gather/fragment.hpp"

namespace gather {

/// Reads a room's file (12.dta): its header, the exits and properties of its body, its description blocks.
void readRoom(Fragment& fragment, std::string_view bytes);

}  // namespace gather
