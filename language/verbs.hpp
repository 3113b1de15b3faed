#pragma once

#include <array>
#include <span>
#include <string_view>

namespace language {

/// One of AGT's built-in verbs: its words, the canonical one first (a word of two or three is written
/// with spaces, "pick up"), and the prepositions it takes.
struct BuiltInVerb {
    std::array<std::string_view, 9> words = {};
    std::array<std::string_view, 9> prepositions = {};
};

/// AGT's built-in verbs in the order of their numbers, ANY (0) first: the verbs of a game's own follow
/// them, DUMMY_VERB1 as number kBuiltInVerbs.
std::span<const BuiltInVerb> builtInVerbs();
inline constexpr int kBuiltInVerbs = 77;

/// AGT has this many dummy verbs, DUMMY_VERB1 to DUMMY_VERB50, to give a game verbs of its own.
inline constexpr int kDummyVerbs = 50;

}  // namespace language
