#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace language {

/// How many words at the start of `words` make one of AGT's built-in verbs or their synonyms ("pick up"
/// is two, "look" one), the longest that fits, compared without regard to case; 0 when they make none.
std::size_t builtInVerbLength(std::span<const std::string_view> words);

/// True when the word is one of the words of AGT's built-in verbs and their synonyms ("pick" and "up"
/// of "pick up"), compared without regard to case.
bool isBuiltInVerbWord(std::string_view word);

/// AGT has this many dummy verbs, DUMMY_VERB1 to DUMMY_VERB50, to give a game verbs of its own.
inline constexpr int kDummyVerbs = 50;

}  // namespace language
