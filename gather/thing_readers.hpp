#pragma once

#include <string_view>

#include "gather/fragment.hpp"

namespace gather {

/// Reads a noun's file (201.non): its header of number, name, adjective and one-line description, its
/// body of keyword lines, its description blocks.
void readNoun(Fragment& fragment, std::string_view bytes);
/// Reads a creature's file (c301.chr), laid out as a noun's.
void readCreature(Fragment& fragment, std::string_view bytes);

}  // namespace gather
