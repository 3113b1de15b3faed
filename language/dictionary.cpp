#include "language/dictionary.hpp"

#include <algorithm>

#include "language/tokens.hpp"
#include "language/verbs.hpp"
#include "language/words.hpp"

namespace language {
namespace {

constexpr std::string_view kArticles[] = {"the", "my", "a", "an"};

constexpr std::string_view kPrepositions[] = {
    "in",      "out",    "into",   "at",   "to",  "across", "inside", "with",    "near",   "for",
    "of",      "behind", "beside", "on",   "off", "under",  "from",   "through", "toward", "towards",
    "between", "around", "upon",   "thru", "by",  "over",   "up",     "down",    "about",
};

// The built-in words of every game's dictionary besides the articles and the prepositions.
constexpr std::string_view kBuiltInWords[] = {
    "then",      "and",        "its",      "all",       "undo",  "look",   "g",    "pick",
    "go",        "exits",      "talk",     "take",      "door",  "again",  "but",  "except",
    "scene",     "everything", "listexit", "listexits", "close", "verb",   "noun", "adjective",
    "prep",      "object",     "name",     "step",      "any",   "either", "both", "everyone",
    "everybody", "he",         "she",      "it",        "they",  "him",    "her",  "them",
    "is",        "are",        "oops",     "was",       "were",  "scream",
};

bool among(std::span<const std::string_view> words, std::string_view word) {
    return std::ranges::any_of(words, [&](std::string_view known) { return sameWord(known, word); });
}

bool contains(const std::vector<std::string>& words, std::string_view word) {
    return std::ranges::find(words, lowerCase(word)) != words.end();
}

}  // namespace

bool isArticle(std::string_view word) {
    return among(kArticles, word);
}

bool isPreposition(std::string_view word) {
    return among(kPrepositions, word);
}

bool isBuiltInWord(std::string_view word) {
    return isArticle(word) || isPreposition(word) || among(kBuiltInWords, word) || isBuiltInVerbWord(word);
}

Dictionary Dictionary::open() {
    Dictionary dictionary;
    dictionary.open_ = true;
    return dictionary;
}

Dictionary Dictionary::closed(std::vector<NamedObject> objects,
                              const std::vector<std::string>& declaredVerbs) {
    Dictionary dictionary;
    for (const NamedObject& object : objects) {
        dictionary.words_.insert(object.names.begin(), object.names.end());
        dictionary.words_.insert(object.adjectives.begin(), object.adjectives.end());
    }
    for (const std::string& verb : declaredVerbs) {
        dictionary.verbs_.insert(lowerCase(verb));
        dictionary.words_.insert(lowerCase(verb));
    }
    dictionary.objects_ = std::move(objects);
    return dictionary;
}

bool Dictionary::mayNameObject(std::string_view word) {
    return !isArticle(word) && !isPreposition(word) && !sameWord(word, "any") && !wholeNumber(word);
}

bool Dictionary::declaresVerb(std::string_view word) const {
    return open_ || verbs_.contains(lowerCase(word));
}

bool Dictionary::knows(std::string_view word) const {
    return open_ || words_.contains(lowerCase(word)) || isBuiltInWord(word);
}

bool Dictionary::isName(std::string_view word, bool creature) const {
    if (open_) return mayNameObject(word);
    return std::ranges::any_of(objects_, [&](const NamedObject& object) {
        return (object.creature || !creature) && contains(object.names, word);
    });
}

bool Dictionary::isAdjective(std::string_view word) const {
    if (open_) return mayNameObject(word);
    return std::ranges::any_of(objects_,
                               [&](const NamedObject& object) { return contains(object.adjectives, word); });
}

bool Dictionary::namesWith(std::string_view adjective, std::string_view name, bool creature) const {
    if (open_) return mayNameObject(adjective) && mayNameObject(name);
    return std::ranges::any_of(objects_, [&](const NamedObject& object) {
        return (object.creature || !creature) && contains(object.adjectives, adjective) &&
               contains(object.names, name);
    });
}

}  // namespace language
