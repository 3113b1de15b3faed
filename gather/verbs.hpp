#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace gather {

/// How many words at the start of `words` make one of AGT's built-in verbs or their synonyms ("pick up"
/// is two, "look" one), the longest that fits, compared without regard to case; 0 when they make none.
std::size_t builtInVerbLength(std::span<const std::string_view> words);

/// AGT has this many dummy verbs, DUMMY_VERB1 to DUMMY_VERB50, to give a game verbs of its own.
inline constexpr int kDummyVerbs = 50;

}  // namespace gather
