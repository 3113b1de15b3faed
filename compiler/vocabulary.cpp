/*
 * Keeps a game's dictionary together with the word lists and the tables that point into them.
 * Declaring or making a verb changes the dictionary first and then appends the verb's synonyms to
 * the shared list, recording where they begin. The const methods turn this state into the tables
 * and texts of the game file.
 */
#include "compiler/vocabulary.hpp"

#include <algorithm>

namespace compiler {

Vocabulary::Vocabulary() : dictionary_(language::Dictionary::builtIn()) {}

bool Vocabulary::declareVerbs(std::span<const std::string_view> line) {
    const auto verb = dictionary_.declareVerbs(line);
    if (verb) listSynonyms(*verb);
    return verb.has_value();
}

int Vocabulary::makeVerb(std::string_view word) {
    const int verb = dictionary_.addOwnVerb(word);
    listSynonyms(verb);
    return verb;
}

void Vocabulary::listSynonyms(int verb) {
    // Listing a verb again appends a new list and redirects the verb to it; the earlier list
    // stays, so offsets already given out remain good.
    const auto list = static_cast<std::int16_t>(addList(dictionary_.synonymsOf(verb)));
    if (verb >= language::Dictionary::kFirstSubroutine) {
        const auto subroutine = static_cast<std::size_t>(verb - language::Dictionary::kFirstSubroutine);
        // Grows only, filling the gap with 0: with one entry held, subroutine index 3 makes four
        // entries, and 1 and 2 have no list.
        subroutineLists_.resize(std::max(subroutineLists_.size(), subroutine + 1), 0);
        subroutineLists_[subroutine] = list;
        return;
    }
    verbLists_.resize(static_cast<std::size_t>(dictionary_.verbCount()), 0);
    verbLists_[static_cast<std::size_t>(verb)] = list;
}

// In a new vocabulary the words {12, 40} begin at 1, after the empty list's 0, and the next list
// begins at 4.
int Vocabulary::addList(std::span<const int> words) {
    const auto start = static_cast<int>(lists_.size());
    for (const int word : words) lists_.push_back(static_cast<std::int16_t>(word));
    lists_.push_back(0);
    return start;
}

std::vector<std::int16_t> Vocabulary::verbLists() const {
    std::vector<std::int16_t> lists = verbLists_;
    // Pads to the full verb count, since verbs added without synonyms may have no entry yet and
    // the subroutines' part must start exactly there.
    lists.resize(static_cast<std::size_t>(dictionary_.verbCount()), 0);
    std::vector<std::int16_t> subroutines = subroutineLists_;
    subroutines.resize(static_cast<std::size_t>(dictionary_.subroutineCount()), 0);
    lists.insert(lists.end(), subroutines.begin(), subroutines.end());
    return lists;
}

std::string Vocabulary::dictionaryText() const {
    std::string text;
    for (const std::string& word : dictionary_.words()) {
        text += word;
        text += '\0';
    }
    return text;
}

// Must walk the words as dictionaryText does, counting the zero byte: "a", "go" and "up" begin at
// 0, 2 and 5.
std::vector<std::uint32_t> Vocabulary::dictionaryOffsets() const {
    std::vector<std::uint32_t> offsets;
    std::uint32_t offset = 0;
    for (const std::string& word : dictionary_.words()) {
        offsets.push_back(offset);
        offset += static_cast<std::uint32_t>(word.size() + 1);
    }
    return offsets;
}

}  // namespace compiler
