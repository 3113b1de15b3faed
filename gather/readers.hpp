#pragma once

#include <string_view>

#include "gather/fragment.hpp"

// The reader of each kind of object file, behind readFragment.
namespace gather {

void readRoom(Fragment& fragment, std::string_view bytes);
void readNoun(Fragment& fragment, std::string_view bytes);
void readCreature(Fragment& fragment, std::string_view bytes);
void readMessage(Fragment& fragment, std::string_view bytes);
void readCommand(Fragment& fragment, std::string_view bytes);
void readGameInfo(Fragment& fragment, std::string_view bytes);
void readTitle(Fragment& fragment, std::string_view bytes);

}  // namespace gather
