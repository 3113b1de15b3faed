#pragma once

#include <string_view>

#include "gather/fragment.hpp"

namespace gather {

/// Reads a message's file (12.mes): MESSAGE and its number, its lines, END_MESSAGE.
void readMessage(Fragment& fragment, std::string_view bytes);
/// Reads game.inf, the finisher's keyword lines.
void readGameInfo(Fragment& fragment, std::string_view bytes);
/// Reads game.ttl: any lines make a title, none included.
void readTitle(Fragment& fragment, std::string_view bytes);

}  // namespace gather
