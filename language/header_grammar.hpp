#pragma once

#include <functional>
#include <optional>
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
    /// The noun and the object (the second noun): an object's name, a number, ALL or DOOR; empty for ANY.
    /// Nothing when the header ends before it, as for the preposition (VERSION MAGX stores that apart
    /// from ANY).
    std::optional<std::string> noun = {};
    std::optional<std::string> preposition = {};
    std::optional<std::string> object = {};
    /// The adjectives of the noun and the object: as written, or the adjective of an object that a
    /// [label] names (VERSION MAGX stores them).
    std::string nounAdjective = {};
    std::string objectAdjective = {};
    long nounNumber = 0;  ///< the object that a [label] names for the noun (VERSION MAGX); 0 for none
    long objectNumber = 0;

    friend bool operator==(const Header&, const Header&) = default;
};

/// How the header is read: as the classic compiler reads it, or under VERSION MAGX, where a [label] may
/// name an object and DOOR is no word of its own.
struct HeaderDialect {
    bool magx = false;
    /// A RedirectTo's header: $WORD$ stands for the command's own word of that part (the word "noun"
    /// for $noun$), $name$ for the creature spoken to (stored as ANYBODY).
    bool redirection = false;
    /// Under VERSION MAGX, the object that a [label] (its name given) names, or nothing; whoever gives it
    /// says what the compiler says of the label.
    std::function<std::optional<long>(std::string_view name)> label = {};
};

/// One reading of a header: what the compiler stores, what it says in its own words (every note,
/// warning and error, in the order of the words), and the verdicts for an author (the compiler's words
/// first, then why after a colon; notes on what it passes over without a word), which stop at the first
/// error.
struct HeaderReading {
    Header header = {};
    std::vector<Verdict> said = {};
    std::vector<Verdict> verdicts = {};

    /// True when a verdict is an error: the compiler makes no game of it.
    bool refused() const;
};

/// Reads a header (the text after COMMAND, or after RedirectTo) with the words of `dictionary`.
HeaderReading readHeader(std::string_view text, const Dictionary& dictionary,
                         const HeaderDialect& dialect = {});
/// The actor and the verb of a header as readHeader reads them, with nothing said: the rest of the
/// header is not read.
Header readHeaderVerb(std::string_view text, const Dictionary& dictionary);

/// The verdicts of readHeader alone.
std::vector<Verdict> checkHeader(std::string_view text, const Dictionary& dictionary);

}  // namespace language
