#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "language/dictionary.hpp"
#include "language/object_numbers.hpp"
#include "language/verdict.hpp"

// A command's header as the compiler reads it: [ACTOR ,] VERB [NOUN-PHRASE] [PREPOSITION] [NOUN-PHRASE].
namespace language {

/// The actor of a header that any creature spoken to may take (the player is kPlayer).
inline constexpr long kAnybody = 2;

/// What the compiler stores of a header: who it is for and its words, each empty for ANY.
struct Header {
    long actor = kPlayer;  ///< kPlayer, kAnybody, or the number of the creature spoken to
    /// The verb's word: the first of a built-in verb ("get" for "take"), "dummy_verbN" of a game's
    /// own, or the word as written when it is no verb yet (`ownVerb`).
    std::string verb = {};
    /// The verb is no verb of the dictionary: the compiler makes it a dummy verb of the game's own when
    /// the word is in the dictionary, and refuses the header when it is not.
    bool ownVerb = false;
    std::string noun = {};  ///< an object's name, a number, ALL or DOOR
    std::string preposition = {};
    std::string object = {};  ///< the second noun, as the first

    friend bool operator==(const Header&, const Header&) = default;
};

/// One reading of a header: what the compiler stores, and what it says (warnings, errors, and notes on
/// what it does or passes over without a word), in the order of the words. The reading stops at the
/// first error.
struct HeaderReading {
    Header header = {};
    std::vector<Verdict> verdicts = {};

    /// True when a verdict is an error: the compiler makes no game of it.
    bool refused() const;
};

/// Reads a header (the text after COMMAND, or after RedirectTo) with the words of `dictionary`.
HeaderReading readHeader(std::string_view text, const Dictionary& dictionary);

/// The verdicts of readHeader alone.
std::vector<Verdict> checkHeader(std::string_view text, const Dictionary& dictionary);

}  // namespace language
