#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "language/words.hpp"

namespace language {

/// One noun or creature as a command's header names it, its words in lower case.
struct NamedObject {
    long number = 0;
    std::string name = {};       ///< its name line, one word however many it holds ("brass lamp")
    std::string adjective = {};  ///< its adjective line, one word; empty for none
    /// The words of its name line and then of its synonym line, the name itself left out.
    std::vector<std::string> synonyms = {};
    bool creature = false;
};

/// The object that a noun's or creature's lines make, as the compiler reads them: the name and the
/// adjective lines trimmed and in lower case (an adjective "none" is none), the synonyms the words of
/// the name line and then of `synonymLine`, each in lower case, less the name.
NamedObject namedObject(long number, bool creature, std::string_view nameLine, std::string_view adjectiveLine,
                        std::string_view synonymLine);

/// True for the articles that a header's reader skips: the, my, a, an (any case).
bool isArticle(std::string_view word);
/// True for AGT's prepositions (in, with, ...), any case.
bool isPreposition(std::string_view word);

/// An object that a header's words name: its number, the word that a header stores for it (its name),
/// its adjective, and where it stands among the objects.
struct ObjectMatch {
    long number = 0;
    std::string_view name = {};
    std::string_view adjective = {};
    std::size_t index = 0;
};

/// The words of a game as its compiler knows them when it reads a command's header: every word
/// numbered in the order it was entered, AGT's built-in words first; the verbs, built in and the game's
/// own, each with its synonyms; and the nouns and creatures.
class Dictionary {
  public:
    /// For a header written without the game at hand: it knows every word, any word may be a verb of
    /// the game's own, and any word but an article, a preposition, ANY or a number may be any object's
    /// name or adjective, a creature's too. A header that this dictionary refuses is refused whatever
    /// the game holds.
    static Dictionary open();
    /// AGT's own words and verbs as the compiler enters them before a game's: word 0 is "any", the
    /// built-in verbs are 0 to 76.
    static Dictionary builtIn();
    /// The built-in words, then the game's own verbs as DUMMY_VERB1 on, its objects and other words
    /// (such as its rooms' synonyms), in lower case.
    static Dictionary closed(std::vector<NamedObject> objects, const std::vector<std::string>& ownVerbs,
                             const std::vector<std::string>& words = {});

    bool isOpen() const { return open_; }

    /// From now on each change made to the dictionary is made to a second one too, which begins as AGT's
    /// own words (builtIn): the dictionary that the changes from now on would have made alone.
    void beginShadow();
    /// That second dictionary, the changes no longer made to it; AGT's own words when none was begun.
    Dictionary endShadow();

    /// The characters of a word that the compiler keeps: of a word of so many or more it copies these
    /// and no end, so that what follows them in its memory is stored too and no header can name it.
    static constexpr std::size_t kWordLength = 48;
    /// The word's number, the word entered in lower case after the others when it is new; of a word of
    /// kWordLength characters or more its first kWordLength.
    int enter(std::string_view word);
    /// The words of kWordLength characters or more entered, in lower case.
    std::span<const std::string> longWords() const { return longWords_; }
    /// The word's number, or nothing when it was never entered (compared in lower case); nothing for a
    /// word of kWordLength characters or more.
    std::optional<int> find(std::string_view word) const;
    /// True when the word was entered (the open dictionary knows every word).
    bool knows(std::string_view word) const;
    /// Every word, by its number.
    std::span<const std::string> words() const { return words_; }

    /// How many verbs there are: the built-in ones and the dummy verbs.
    int verbCount() const { return static_cast<int>(verbs_.size()); }
    /// Reads a line of a VERB section, its words in lower case: a verb (built in, or DUMMY_VERBn, or
    /// else a new dummy verb of its own) and its synonyms. Returns the verb that the line gives synonyms,
    /// or nothing when that verb has them already (the line is then ignored, its words not entered).
    std::optional<int> declareVerbs(std::span<const std::string_view> line);
    /// Makes the word a new dummy verb of its own with the word its only synonym; returns the verb.
    int addOwnVerb(std::string_view word);
    /// The verb that a header's word stands for: the game's synonyms first (of the latest verb first),
    /// then the words of the built-in verbs and the DUMMY_VERBn words. Nothing when it is no verb.
    std::optional<int> verbOf(std::string_view word) const;
    /// The word that a header stores for the verb that the word stands for (see verbOf); in the open
    /// dictionary every word stands for itself.
    std::optional<std::string_view> verbWordOf(std::string_view word) const;
    /// The word that a header stores for the verb: the first of a built-in verb, or "dummy_verbN".
    std::string_view verbWord(int verb) const;
    /// The synonyms that the game gave the verb, as word numbers.
    std::span<const int> synonymsOf(int verb) const { return verbAt(verb).synonyms; }

    /// The verb of a subroutine, after every dummy verb: verb kFirstSubroutine for SUBROUTINE1.
    static constexpr int kFirstSubroutine = 1 << 16;
    /// Makes the next subroutine's word ("subroutine1" for the first) a verb; returns the verb.
    int addSubroutine();
    /// Declares the game's subroutines 1 to `count` (see addSubroutine).
    void addSubroutines(int count);
    int subroutineCount() const { return static_cast<int>(subroutines_.size()); }
    /// The word of subroutine n, entered.
    int subroutineWord(int n) const;
    /// True for a header's word that the compiler passes over: a "subroutineN" that is no word of the
    /// game (no subroutine that it declares). One that is a word of the game, a subroutine's or not, is a
    /// verb that a header stores as it stands (verbWordOf).
    bool passesOver(std::string_view word) const;
    /// A word that a header may name as an object although it names no noun or creature: a GLOBAL_NOUNS
    /// word, a FLAG_NOUNS word of a label, a ROOM_PIX name; entered apart.
    void addNounWord(std::string_view word);
    /// True when the word is one of those (the open dictionary: any word that may name an object).
    bool isNounWord(std::string_view word) const;
    /// A preposition of the game's own, entered apart.
    void addPreposition(std::string_view word);
    /// True for AGT's prepositions and the game's own.
    bool takesPreposition(std::string_view word) const;

    /// Adds a noun or a creature, after the others in the order of their numbers; its words must be
    /// entered apart.
    void addObject(NamedObject object);
    std::span<const NamedObject> objects() const { return objects_; }
    /// The object of that number, or nothing.
    std::optional<ObjectMatch> object(long number) const;
    /// True when the word is the adjective of an object (of a creature when `creature`).
    bool isAdjective(std::string_view word, bool creature = false) const;
    /// The first object (nouns before creatures; creatures only when `creature`) of that adjective whose
    /// name is `word`, or failing that whose synonyms hold it.
    std::optional<ObjectMatch> withAdjective(std::string_view adjective, std::string_view word,
                                             bool creature = false) const;
    /// The first object (nouns before creatures; creatures only when `creature`) whose name is the word,
    /// or failing that whose synonyms hold it.
    std::optional<ObjectMatch> named(std::string_view word, bool creature = false) const;
    /// True when an object after `found` has `word` for its name or among its synonyms, and another
    /// adjective: a header that names `found` by its adjective names that one too, since the game stores
    /// no adjective.
    bool laterNamedOtherwise(const ObjectMatch& found, std::string_view word) const;

  private:
    /// Set for the outermost change of the dictionary while it is made: a change that it makes inside
    /// (an enter of a declareVerbs) is the shadow's own doing, not made to it a second time.
    class Mirroring {
      public:
        explicit Mirroring(Dictionary& dictionary);
        ~Mirroring();
        Mirroring(const Mirroring&) = delete;
        Mirroring& operator=(const Mirroring&) = delete;
        /// The shadow that the change is to be made to as well, or none.
        Dictionary* shadow() const { return outer_ ? dictionary_.shadow_.get() : nullptr; }

      private:
        Dictionary& dictionary_;
        bool outer_;
    };

    using Index = std::unordered_map<std::string, std::vector<std::size_t>, CaselessHash, CaselessEqual>;

    struct Verb {
        std::vector<int> synonyms = {};
        bool declared = false;  ///< a VERB line has given it its synonyms
    };

    int addDummyVerb();
    void addSynonym(int verb, int word);
    Verb& verbAt(int verb);
    const Verb& verbAt(int verb) const;
    /// N of "dummy_verbN" ("subroutineN"), or nothing for any other word.
    static std::optional<int> numberAfter(std::string_view prefix, std::string_view word);
    /// "subroutine" and digits after it.
    static bool subroutineLike(std::string_view word);
    std::optional<ObjectMatch> firstOf(const Index& index, std::string_view word, bool creature,
                                       std::string_view adjective) const;
    ObjectMatch matchOf(std::size_t index) const;

    bool open_ = false;
    std::shared_ptr<Dictionary> shadow_;
    bool mirroring_ = false;
    std::vector<std::string> words_;
    std::vector<std::string> longWords_;
    std::unordered_map<std::string, int, CaselessHash, CaselessEqual> numbers_;
    std::unordered_map<int, int> builtInVerbs_;  ///< word number to the first built-in verb with that word
    std::vector<Verb> verbs_;
    std::vector<Verb> subroutines_;
    std::unordered_map<int, int> subroutineVerbs_;  ///< word number to the verb of its subroutine
    std::unordered_map<int, int> synonymVerbs_;  ///< word number to the latest verb that has it as a synonym
    std::vector<NamedObject> objects_;
    Index byName_, bySynonym_, byAdjective_;  ///< the objects that have the word, in the order added
    std::unordered_set<std::string, CaselessHash, CaselessEqual> nounWords_, prepositions_;
};

}  // namespace language
