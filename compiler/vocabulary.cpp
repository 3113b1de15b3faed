/*
 * Keeps the dictionary together with word lists that end in 0, and notes for each verb where its
 * synonym list starts. Declaring or making a verb changes the dictionary first and then lists its
 * synonyms.
 */
#include "compiler/vocabulary.hpp"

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
    const auto synonyms = dictionary_.synonymsOf(verb);
    // The dictionary may have gained verbs, so the table grows before it is indexed. Listing a
    // verb again appends a new list and points the verb to it.
    verbLists_.resize(static_cast<std::size_t>(dictionary_.verbCount()), 0);
    verbLists_[static_cast<std::size_t>(verb)] = static_cast<std::int16_t>(addList(synonyms));
}

int Vocabulary::addList(std::span<const int> words) {
    const auto start = static_cast<int>(lists_.size());
    for (const int word : words) lists_.push_back(static_cast<std::int16_t>(word));
    lists_.push_back(0);
    return start;
}

std::vector<std::int16_t> Vocabulary::verbLists() const {
    std::vector<std::int16_t> lists = verbLists_;
    // Verbs that were never listed get 0.
    lists.resize(static_cast<std::size_t>(dictionary_.verbCount()), 0);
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

std::vector<std::uint32_t> Vocabulary::dictionaryOffsets() const {
    std::vector<std::uint32_t> offsets;
    std::uint32_t offset = 0;
    for (const std::string& word : dictionary_.words()) {
        offsets.push_back(offset);
        // The 1 is for the zero byte that dictionaryText puts after each word: "go" and "north"
        // stand at 0 and 3.
        offset += static_cast<std::uint32_t>(word.size() + 1);
    }
    return offsets;
}

}  // namespace compiler
