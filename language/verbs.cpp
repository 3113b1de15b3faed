/*
 * Searches one fixed table of verbs and synonyms for two purposes: to tell whether a single word
 * occurs anywhere in it, and to measure the longest verb that a sequence of words starts with.
 * Both walk the whole table, split each phrase with wordsOf and compare with sameWord, so neither
 * letter case nor extra spacing matters. Nothing is kept between calls.
 */
#include "language/verbs.hpp"

#include <algorithm>
#include <array>

#include "language/words.hpp"

namespace language {
namespace {

/// A built-in verb and its synonyms; a synonym of two or three words is written with spaces.
struct BuiltInVerb {
    std::string_view verb;
    // Places not filled stay empty and must match nothing in the searches below. "enter" already
    // uses all eight, so a ninth synonym there needs a larger array.
    std::array<std::string_view, 8> synonyms = {};
};

// clang-format off
constexpr BuiltInVerb kBuiltInVerbs[] = {
    {"north", {"n"}}, {"south", {"s"}}, {"east", {"e"}}, {"west", {"w"}},
    {"northeast", {"ne"}}, {"northwest", {"nw"}}, {"southeast", {"se"}}, {"southwest", {"sw"}},
    {"up", {"u"}}, {"down", {"d"}},
    {"enter", {"in", "inside", "go in", "go into", "go in to", "get in", "get into", "get in to"}},
    {"exit", {"leave", "out", "go out", "get out", "get out of"}},
    {"special"},
    {"throw", {"cast", "dump"}},
    {"open"}, {"close", {"shut"}}, {"lock"}, {"unlock"},
    {"look", {"l"}},
    {"examine", {"x", "ex", "check", "inspect", "look at", "look in"}},
    {"change_locations", {"change_location"}},
    {"read"}, {"eat"}, {"drink"}, {"score"},
    {"attack", {"kill", "fight", "hit"}},
    {"wait", {"z"}},
    {"yell", {"shout", "scream"}},
    {"put", {"place"}},
    {"quit", {"q"}},
    {"tell", {"talk", "talk to", "talk with"}},
    {"inventory", {"inv", "i"}},
    {"get", {"take", "pick", "pick up"}},
    {"ask"}, {"turn"}, {"pull"}, {"play"}, {"list"}, {"show"}, {"drop"},
    {"push", {"touch", "press"}},
    {"listexit", {"listexits", "list_exits", "list exits", "show exits"}},
    {"brief"}, {"verbose"}, {"save"}, {"restore"},
    {"light"},
    {"extinguish", {"ext", "put out"}},
    {"fire", {"shoot"}},
    {"help", {"h"}},
    {"wear", {"put on"}},
    {"remove", {"take off"}},
    {"script", {"script on"}}, {"unscript", {"script off"}},
    {"magic_word"}, {"view"}, {"after"}, {"instructions", {"ins"}},
};
// clang-format on

// How many of `words` the phrase takes from their start, or 0 when it does not fit them.
std::size_t matchLength(std::string_view phrase, std::span<const std::string_view> words) {
    const auto phraseWords = wordsOf(phrase);
    // This also keeps words[i] in range in the loop.
    if (phraseWords.size() > words.size()) return 0;
    for (std::size_t i = 0; i < phraseWords.size(); ++i) {
        if (!sameWord(phraseWords[i], words[i])) return 0;
    }
    return phraseWords.size();
}

bool inPhrase(std::string_view phrase, std::string_view word) {
    return std::ranges::any_of(wordsOf(phrase), [&](std::string_view part) { return sameWord(part, word); });
}

}  // namespace

// Parts of phrases count too: "to" is found through "talk to" and "of" through "get out of",
// though neither is a verb alone. Empty synonyms have no parts, so they need no test here.
bool isBuiltInVerbWord(std::string_view word) {
    return std::ranges::any_of(kBuiltInVerbs, [&](const BuiltInVerb& verb) {
        return inPhrase(verb.verb, word) || std::ranges::any_of(verb.synonyms, [&](std::string_view synonym) {
                   return inPhrase(synonym, word);
               });
    });
}

// The longest fit wins, not the first: for "get out of bed", "get" gives 1, "get out" 2 and "get
// out of" 3, so the result is 3. It is 0 when no verb starts the words.
std::size_t builtInVerbLength(std::span<const std::string_view> words) {
    std::size_t longest = 0;
    for (const BuiltInVerb& verb : kBuiltInVerbs) {
        longest = std::max(longest, matchLength(verb.verb, words));
        for (const std::string_view synonym : verb.synonyms) {
            if (!synonym.empty()) longest = std::max(longest, matchLength(synonym, words));
        }
    }
    return longest;
}

}  // namespace language
