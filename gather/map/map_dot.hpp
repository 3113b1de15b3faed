#pragma once

#include <string>
#include <string_view>

#include "gather/map/game_map.hpp"

namespace gather {

/// The map as a Graphviz digraph in UTF-8: a node for each room (its number and name, "start" with a
/// double border, what it needs for light, its nouns and creatures with the light sources marked; a dashed
/// red node for a room without a file), an edge for each exit labelled with its direction in lower case, a
/// pair of opposite exits between two rooms as one edge with both labels, and a dashed edge for each
/// special labelled with what opens it. Exits that lead north or up point up the page.
std::string mapDot(const GameMap& map);

/// Code page 437 text as UTF-8 for an HTML-like label of dot: &, <, > and " as entities, NUL left out.
std::string dotHtmlText(std::string_view cp437);

/// Code page 437 text as a quoted string of dot in UTF-8: " and \ escaped, NUL left out.
std::string dotQuoted(std::string_view cp437);

}  // namespace gather
