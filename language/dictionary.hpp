#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace language {

/// One object of a game as a command's header names it, its words in lower case.
struct NamedObject {
    std::vector<std::string> names = {};  ///< its name, and a creature's synonyms
    std::vector<std::string> adjectives = {};
    bool creature = false;
};

/// True for the articles that a header's reader skips: the, my, a, an (any case).
bool isArticle(std::string_view word);
/// True for AGT's prepositions (in, with, ...), any case.
bool isPreposition(std::string_view word);
/// True for the words that every game's dictionary holds besides its own: AGT's built-in words, the
/// articles, the prepositions and the words of the built-in verbs.
bool isBuiltInWord(std::string_view word);

/// The words that a command's header may use, as the compiler reads them: its objects' names and
/// adjectives, the verbs the game declares, and the built-in words.
class Dictionary {
  public:
    /// For a header written without the game at hand: any word but an article, a preposition, ANY or a
    /// number may be any object's name or adjective, a creature's too, and any word a verb the game
    /// declares. A header that this dictionary refuses is refused whatever the game holds.
    static Dictionary open();
    /// The game's own: a word that is none of its objects' words, its verbs or the built-in words is
    /// unknown.
    static Dictionary closed(std::vector<NamedObject> objects, const std::vector<std::string>& declaredVerbs);

    bool isOpen() const { return open_; }
    /// True when the game declares the word as a verb of its own.
    bool declaresVerb(std::string_view word) const;
    /// True when the word is in the dictionary at all.
    bool knows(std::string_view word) const;
    /// True when the word is the name of an object; of a creature when `creature`.
    bool isName(std::string_view word, bool creature = false) const;
    /// True when the word is an adjective of some object.
    bool isAdjective(std::string_view word) const;
    /// True when one object (a creature when `creature`) has both the adjective and the name.
    bool namesWith(std::string_view adjective, std::string_view name, bool creature = false) const;

  private:
    // In the open dictionary: true when the word may be the word of an object.
    static bool mayNameObject(std::string_view word);

    bool open_ = false;
    std::vector<NamedObject> objects_;
    std::set<std::string, std::less<>> verbs_;
    std::set<std::string, std::less<>> words_;  ///< the objects' words and the declared verbs
};

}  // namespace language
