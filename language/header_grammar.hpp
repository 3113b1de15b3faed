#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/dictionary.hpp"
#include "language/verdict.hpp"

// A command's header as the compiler reads it: [ACTOR ,] VERB [NOUN-PHRASE] [PREPOSITION] [NOUN-PHRASE].
namespace language {

/// The words of a header: its text split at spaces and tabs, each comma a word of its own.
std::vector<std::string_view> headerWords(std::string_view text);

/// The verb that a game must declare for the header to be read: its first word after the creature
/// spoken to, lower case, when that begins none of AGT's built-in verbs and is not ANY; nothing when
/// the verb is built in or the header has no verb.
std::optional<std::string> verbToDeclare(std::string_view text);

/// What the compiler makes of a header (the text after COMMAND, or after RedirectTo) with the words of
/// `dictionary`: its warnings and errors in the order of the words, none when it reads as written.
/// The reading stops at the first error.
std::vector<Verdict> checkHeader(std::string_view text, const Dictionary& dictionary);

}  // namespace language
