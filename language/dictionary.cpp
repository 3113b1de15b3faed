/*
 * Keeps the words a game knows, numbered in the order they are entered, and answers which verb,
 * preposition or object a word stands for. Verbs and objects refer to these words through maps and
 * indexes, so the order of entry decides both the numbers and which of several matches wins. A
 * closed dictionary starts from the built-in verbs and words and grows by the game's own; an open
 * one holds no words and judges a word by its form. While a shadow exists, each change made here
 * is also made to it, starting from the built-in words alone.
 */
#include "language/dictionary.hpp"

#include <algorithm>
#include <charconv>

#include "language/tokens.hpp"
#include "language/verbs.hpp"
#include "language/words.hpp"

namespace language {
namespace {

// The words that the compiler enters after the built-in verbs, in its order: the articles, its own words,
// and from "in" on the prepositions.
constexpr std::string_view kOwnWords[] = {
    "the",     "my",        "a",      "an",     "then",       ".",        ";",         "and",     ",",
    "its",     "all",       "undo",   "pick",   "go",         "exits",    "talk",      "take",    "door",
    "again",   "but",       "except", "scene",  "everything", "listexit", "listexits", "close",   "verb",
    "noun",    "adjective", "prep",   "object", "name",       "step",     "after",     "he",      "she",
    "it",      "they",      "him",    "her",    "them",       "is",       "are",       "oops",    "in",
    "out",     "into",      "at",     "to",     "across",     "inside",   "with",      "near",    "for",
    "of",      "behind",    "beside", "on",     "off",        "under",    "from",      "through", "toward",
    "towards", "between",   "around", "upon",   "thru",       "by",       "over",      "up",      "down",
    "about",
};

// The first four of kOwnWords; a word put in front of them would change what counts as an article.
constexpr std::span<const std::string_view> kArticles{kOwnWords, 4};

// Takes everything from "in" to the end of kOwnWords, so a word appended there becomes a
// preposition and one placed before "in" does not.
std::span<const std::string_view> prepositions() {
    const auto first = std::ranges::find(kOwnWords, std::string_view("in"));
    return {first, std::end(kOwnWords)};
}

bool among(std::span<const std::string_view> words, std::string_view word) {
    return std::ranges::any_of(words, [&](std::string_view known) { return sameWord(known, word); });
}

// In the open dictionary: true when the word may be the word of an object.
bool mayNameObject(std::string_view word) {
    return !isArticle(word) && !isPreposition(word) && !sameWord(word, "any") && !wholeNumber(word);
}

constexpr std::string_view kDummyVerb = "dummy_verb";
constexpr std::string_view kSubroutine = "subroutine";

std::string dummyVerbWord(int n) {
    return std::string(kDummyVerb) + std::to_string(n);
}

}  // namespace

// The whole name line is the name, and its single words become synonyms unless one equals the
// name. "Brass Lantern" with the synonym line "lamp" gives the name "brass lantern" and the
// synonyms "brass", "lantern" and "lamp"; the name "Lamp" adds no synonym of its own. An adjective
// of "none", in any case, is stored as empty, which addObject leaves out of the adjective index.
NamedObject namedObject(long number, bool creature, std::string_view nameLine, std::string_view adjectiveLine,
                        std::string_view synonymLine) {
    NamedObject object{.number = number,
                       .name = lowerCase(trimmed(nameLine)),
                       .adjective = lowerCase(trimmed(adjectiveLine)),
                       .creature = creature};
    if (object.adjective == "none") object.adjective.clear();
    for (const std::string_view line : {nameLine, synonymLine}) {
        for (const std::string_view word : wordsOf(line)) {
            std::string synonym = lowerCase(word);
            if (synonym != object.name) object.synonyms.push_back(std::move(synonym));
        }
    }
    return object;
}

bool isArticle(std::string_view word) {
    return among(kArticles, word);
}

bool isPreposition(std::string_view word) {
    return among(prepositions(), word);
}

Dictionary Dictionary::open() {
    Dictionary dictionary;
    dictionary.open_ = true;
    return dictionary;
}

// A verb's number is its place in builtInVerbs(), which verbWord relies on to index that table
// again.
Dictionary Dictionary::builtIn() {
    Dictionary dictionary;
    for (const BuiltInVerb& verb : builtInVerbs()) {
        const int number = dictionary.verbCount();
        dictionary.verbs_.emplace_back();
        for (const std::string_view word : verb.words) {
            // try_emplace keeps the first verb when two of them list the same word.
            if (!word.empty()) dictionary.builtInVerbs_.try_emplace(dictionary.enter(word), number);
        }
        // The parts of its words of two or three, then its prepositions.
        for (const std::string_view word : verb.words) {
            if (word.find(' ') == std::string_view::npos) continue;
            for (const std::string_view part : wordsOf(word)) dictionary.enter(part);
        }
        for (const std::string_view preposition : verb.prepositions) {
            if (!preposition.empty()) dictionary.enter(preposition);
        }
    }
    for (const std::string_view word : kOwnWords) dictionary.enter(word);
    return dictionary;
}

// The order here fixes the word numbers: built-in words, own verbs, each object's words, then the
// remaining words. An object's words are entered before addObject, which takes the object over by
// move.
Dictionary Dictionary::closed(std::vector<NamedObject> objects, const std::vector<std::string>& ownVerbs,
                              const std::vector<std::string>& words) {
    Dictionary dictionary = builtIn();
    for (const std::string& verb : ownVerbs) dictionary.addOwnVerb(lowerCase(verb));
    for (NamedObject& object : objects) {
        if (!object.name.empty()) dictionary.enter(object.name);
        if (!object.adjective.empty()) dictionary.enter(object.adjective);
        for (const std::string& synonym : object.synonyms) dictionary.enter(synonym);
        dictionary.addObject(std::move(object));
    }
    for (const std::string& word : words) dictionary.enter(word);
    return dictionary;
}

// Only the outermost change claims the flag, and its destructor clears it. A change such as
// addOwnVerb calls enter, and the shadow's own addOwnVerb does the same, so passing the inner
// calls on as well would apply them to the shadow twice.
Dictionary::Mirroring::Mirroring(Dictionary& dictionary)
    : dictionary_(dictionary), outer_(dictionary.shadow_ && !dictionary.mirroring_) {
    if (outer_) dictionary_.mirroring_ = true;
}

Dictionary::Mirroring::~Mirroring() {
    if (outer_) dictionary_.mirroring_ = false;
}

// Words already entered here are not carried over, so the same word can have another number in the
// shadow.
void Dictionary::beginShadow() {
    shadow_ = std::make_shared<Dictionary>(builtIn());
}

// Without a shadow begun, the result is a plain built-in dictionary. Resetting the pointer ends
// the mirroring.
Dictionary Dictionary::endShadow() {
    Dictionary shadow = shadow_ ? std::move(*shadow_) : builtIn();
    shadow_.reset();
    return shadow;
}

// Returns the existing number of a known word, or the next free one, which is also its index in
// words_. A word of kWordLength characters or more is noted whole, once, in longWords_ and then
// numbered by its first kWordLength characters, so long words with the same beginning share a
// number.
int Dictionary::enter(std::string_view word) {
    const Mirroring mirroring(*this);
    if (Dictionary* shadow = mirroring.shadow()) shadow->enter(word);
    if (word.size() >= kWordLength) {
        if (std::ranges::find(longWords_, lowerCase(word)) == longWords_.end())
            longWords_.push_back(lowerCase(word));
        word = word.substr(0, kWordLength);
    }
    if (const auto found = numbers_.find(word); found != numbers_.end()) return found->second;
    std::string key = lowerCase(word);
    numbers_.emplace(key, static_cast<int>(words_.size()));
    words_.push_back(std::move(key));
    return static_cast<int>(words_.size()) - 1;
}

std::optional<int> Dictionary::find(std::string_view word) const {
    // A word cut by enter still has kWordLength characters, so words this long are never found,
    // although they have a number.
    if (word.size() >= kWordLength) return std::nullopt;
    const auto found = numbers_.find(word);
    if (found == numbers_.end()) return std::nullopt;
    return found->second;
}

bool Dictionary::knows(std::string_view word) const {
    return open_ || find(word).has_value();
}

// The first dummy verb has the number kBuiltInVerbs and the word "dummy_verb1". There is no
// Mirroring here because declareVerbs and addOwnVerb hold one already; the shadow makes dummy
// verbs of its own.
int Dictionary::addDummyVerb() {
    enter(dummyVerbWord(verbCount() - kBuiltInVerbs + 1));
    verbs_.emplace_back();
    return verbCount() - 1;
}

// Reads the whole rest of the word as a number from 1 up; "dummy_verb", "dummy_verb0",
// "dummy_verb2x" and a number too large for int give nothing. The prefix must match in case, so
// verbOf lowers its word first.
std::optional<int> Dictionary::numberAfter(std::string_view prefix, std::string_view word) {
    if (!word.starts_with(prefix)) return std::nullopt;
    const std::string_view digits = word.substr(prefix.size());
    int n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (error != std::errc() || end != digits.data() + digits.size() || n < 1) return std::nullopt;
    return n;
}

// The first word picks the verb: a built-in one, a subroutine, a numbered dummy verb, or else a
// new dummy verb with that word as its synonym. Synonyms are not consulted, so a first word that
// is only a synonym of an earlier verb makes a new verb.
std::optional<int> Dictionary::declareVerbs(std::span<const std::string_view> line) {
    const Mirroring mirroring(*this);
    if (Dictionary* shadow = mirroring.shadow()) shadow->declareVerbs(line);
    if (line.empty()) return std::nullopt;
    const int first = enter(line[0]);
    std::optional<int> verb;
    if (const auto builtIn = builtInVerbs_.find(first); builtIn != builtInVerbs_.end()) {
        verb = builtIn->second;
    } else if (const auto subroutine = subroutineVerbs_.find(first); subroutine != subroutineVerbs_.end()) {
        verb = subroutine->second;
    } else if (const auto n = numberAfter(kDummyVerb, line[0])) {
        while (verbCount() - kBuiltInVerbs < *n) addDummyVerb();
        verb = kBuiltInVerbs + *n - 1;
    } else {
        verb = addDummyVerb();
        addSynonym(*verb, first);
    }
    Verb& given = verbAt(*verb);
    // A verb can be declared once. A second line for it gives nothing, and its further words are
    // neither entered nor made synonyms.
    if (given.declared) return std::nullopt;
    given.declared = true;
    for (const std::string_view word : line.subspan(1)) addSynonym(*verb, enter(word));
    return verb;
}

int Dictionary::addOwnVerb(std::string_view word) {
    const Mirroring mirroring(*this);
    if (Dictionary* shadow = mirroring.shadow()) shadow->addOwnVerb(word);
    const int verb = addDummyVerb();
    verbs_.back().declared = true;
    addSynonym(verb, enter(word));
    return verb;
}

// Subroutines have their own list and number range from kFirstSubroutine up; the number must
// belong to an existing verb, as the index is not checked.
Dictionary::Verb& Dictionary::verbAt(int verb) {
    if (verb >= kFirstSubroutine) return subroutines_[static_cast<std::size_t>(verb - kFirstSubroutine)];
    return verbs_[static_cast<std::size_t>(verb)];
}

const Dictionary::Verb& Dictionary::verbAt(int verb) const {
    if (verb >= kFirstSubroutine) return subroutines_[static_cast<std::size_t>(verb - kFirstSubroutine)];
    return verbs_[static_cast<std::size_t>(verb)];
}

int Dictionary::addSubroutine() {
    const Mirroring mirroring(*this);
    if (Dictionary* shadow = mirroring.shadow()) shadow->addSubroutine();
    const int verb = kFirstSubroutine + subroutineCount();
    subroutines_.emplace_back();
    // The count has grown by now, so the words start at "subroutine1", which belongs to the verb
    // kFirstSubroutine.
    subroutineVerbs_.emplace(enter(std::string(kSubroutine) + std::to_string(subroutineCount())), verb);
    return verb;
}

bool Dictionary::passesOver(std::string_view word) const {
    return !open_ && subroutineLike(word) && !find(word);
}

// Looser than numberAfter: "subroutine0" and numbers of any length pass, since only the digits'
// form counts.
bool Dictionary::subroutineLike(std::string_view word) {
    if (!word.starts_with(kSubroutine) || word.size() == kSubroutine.size()) return false;
    return std::ranges::all_of(word.substr(kSubroutine.size()), [](char c) { return c >= '0' && c <= '9'; });
}

void Dictionary::addSynonym(int verb, int word) {
    verbAt(verb).synonyms.push_back(word);
    // A new entry starts at 0, so the highest verb number wins whatever the order of the lines. A
    // word given to a dummy verb and then to a built-in verb stays with the dummy verb, and
    // subroutines outrank both.
    int& latest = synonymVerbs_[word];
    latest = std::max(latest, verb);
}

// Synonyms come first, so a VERB line can take a word away from a built-in verb. The last step
// accepts a dummy verb by its number, but only one that already exists.
std::optional<int> Dictionary::verbOf(std::string_view word) const {
    const auto number = find(word);
    if (number) {
        if (const auto synonym = synonymVerbs_.find(*number); synonym != synonymVerbs_.end())
            return synonym->second;
        if (const auto builtIn = builtInVerbs_.find(*number); builtIn != builtInVerbs_.end()) {
            return builtIn->second;
        }
        if (const auto subroutine = subroutineVerbs_.find(*number); subroutine != subroutineVerbs_.end())
            return subroutine->second;
    }
    const auto n = numberAfter(kDummyVerb, lowerCase(word));
    if (n && *n <= verbCount() - kBuiltInVerbs) return kBuiltInVerbs + *n - 1;
    return std::nullopt;
}

std::optional<std::string_view> Dictionary::verbWordOf(std::string_view word) const {
    if (open_) return word;
    // Any "subroutineN" that the game has entered stands for itself, a subroutine declared or not, even
    // when an earlier VERB line made it a synonym.
    const auto number = find(word);
    if (number && subroutineLike(lowerCase(word))) return words_[static_cast<std::size_t>(*number)];
    if (const auto verb = verbOf(word)) return verbWord(*verb);
    return std::nullopt;
}

// The verb must exist: addDummyVerb and addSubroutine entered these words, and the results of find
// are used without a test.
std::string_view Dictionary::verbWord(int verb) const {
    if (verb < kBuiltInVerbs) return builtInVerbs()[static_cast<std::size_t>(verb)].words[0];
    if (verb >= kFirstSubroutine) {
        return words_[static_cast<std::size_t>(
            *find(std::string(kSubroutine) + std::to_string(verb - kFirstSubroutine + 1)))];
    }
    return words_[static_cast<std::size_t>(*find(dummyVerbWord(verb - kBuiltInVerbs + 1)))];
}

void Dictionary::addSubroutines(int count) {
    const Mirroring mirroring(*this);
    // The count is a total to reach, not a number to add, so the shadow fills up from its own
    // count.
    if (Dictionary* shadow = mirroring.shadow()) shadow->addSubroutines(count);
    while (subroutineCount() < count) addSubroutine();
}

int Dictionary::subroutineWord(int n) const {
    return *find(std::string(kSubroutine) + std::to_string(n));
}

void Dictionary::addPreposition(std::string_view word) {
    const Mirroring mirroring(*this);
    if (Dictionary* shadow = mirroring.shadow()) shadow->addPreposition(word);
    prepositions_.emplace(lowerCase(word));
}

// Accepts the fixed prepositions and those given to addPreposition, which keeps them apart from
// the numbered words.
bool Dictionary::takesPreposition(std::string_view word) const {
    return isPreposition(word) || prepositions_.contains(word);
}

void Dictionary::addObject(NamedObject object) {
    const Mirroring mirroring(*this);
    // The shadow gets its copy before the object is moved from below.
    if (Dictionary* shadow = mirroring.shadow()) shadow->addObject(object);
    const std::size_t index = objects_.size();
    // Indexes are appended in rising order, which lets firstOf take the first fit as the earliest
    // object.
    byName_[object.name].push_back(index);
    for (const std::string& synonym : object.synonyms) bySynonym_[synonym].push_back(index);
    if (!object.adjective.empty()) byAdjective_[object.adjective].push_back(index);
    objects_.push_back(std::move(object));
}

// Looks through the non-creatures first, then the creatures; with `creature` set, only the second
// pass counts. If creature 2 and object 5 share a name, the result is 5 without the flag and 2
// with it. An empty adjective matches any object, while a given one must equal the stored one
// exactly.
std::optional<ObjectMatch> Dictionary::firstOf(const Index& index, std::string_view word, bool creature,
                                               std::string_view adjective) const {
    if (word.size() >= kWordLength) return std::nullopt;  // as find
    const auto found = index.find(word);
    if (found == index.end()) return std::nullopt;
    for (const bool creatures : {false, true}) {
        if (creature && !creatures) continue;
        for (const std::size_t i : found->second) {
            const NamedObject& object = objects_[i];
            if (object.creature != creatures) continue;
            if (!adjective.empty() && object.adjective != adjective) continue;
            return matchOf(i);
        }
    }
    return std::nullopt;
}

ObjectMatch Dictionary::matchOf(std::size_t index) const {
    const NamedObject& object = objects_[index];
    return {.number = object.number, .name = object.name, .adjective = object.adjective, .index = index};
}

std::optional<ObjectMatch> Dictionary::object(long number) const {
    // When several objects have the same number, the one added first is found.
    const auto found = std::ranges::find(objects_, number, &NamedObject::number);
    if (found == objects_.end()) return std::nullopt;
    return matchOf(static_cast<std::size_t>(found - objects_.begin()));
}

bool Dictionary::isAdjective(std::string_view word, bool creature) const {
    if (open_) return mayNameObject(word);
    return firstOf(byAdjective_, word, creature, {}).has_value();
}

std::optional<ObjectMatch> Dictionary::withAdjective(std::string_view adjective, std::string_view word,
                                                     bool creature) const {
    if (open_) {
        if (!mayNameObject(adjective) || !mayNameObject(word)) return std::nullopt;
        return ObjectMatch{.name = word, .adjective = adjective};
    }
    // firstOf would take an empty adjective to mean any, and so match objects regardless of
    // theirs.
    if (adjective.empty()) return std::nullopt;
    if (auto match = firstOf(byName_, word, creature, adjective)) return match;
    return firstOf(bySynonym_, word, creature, adjective);
}

std::optional<ObjectMatch> Dictionary::named(std::string_view word, bool creature) const {
    if (open_) {
        if (!mayNameObject(word)) return std::nullopt;
        return ObjectMatch{.name = word};
    }
    // Names are searched completely before synonyms, so even a creature's name wins over the
    // synonym of an object that is no creature.
    if (auto match = firstOf(byName_, word, creature, {})) return match;
    return firstOf(bySynonym_, word, creature, {});
}

// Tells whether an object added after the found one answers to the same word, by name or synonym,
// with a different adjective. The place comes from the match's index, so `found` must stem from
// this dictionary; creatures count like other objects.
bool Dictionary::laterNamedOtherwise(const ObjectMatch& found, std::string_view word) const {
    if (open_) return false;
    for (const Index* index : {&byName_, &bySynonym_}) {
        const auto named = index->find(word);
        if (named == index->end()) continue;
        for (const std::size_t i : named->second) {
            if (i > found.index && objects_[i].adjective != found.adjective) return true;
        }
    }
    return false;
}

// Noun words form a set of their own: adding one neither gives it a number nor makes an object of
// it.
void Dictionary::addNounWord(std::string_view word) {
    const Mirroring mirroring(*this);
    if (Dictionary* shadow = mirroring.shadow()) shadow->addNounWord(word);
    nounWords_.emplace(lowerCase(word));
}

bool Dictionary::isNounWord(std::string_view word) const {
    if (open_) return mayNameObject(word);
    return nounWords_.contains(word);
}

}  // namespace language
