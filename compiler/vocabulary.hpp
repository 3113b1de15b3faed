#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "language/dictionary.hpp"

// The words of a game file: its dictionary (blocks 20 and 21), its word lists (block 19) and the
// synonym list of each verb (block 15).
namespace compiler {

class Vocabulary {
  public:
    /// AGT's own words and verbs, and the empty word list.
    Vocabulary();

    language::Dictionary& dictionary() { return dictionary_; }
    const language::Dictionary& dictionary() const { return dictionary_; }

    /// Reads a line of the VERB section (its words in lower case) and lists the synonyms it gives.
    /// False when the line is ignored: its verb has synonyms already.
    bool declareVerbs(std::span<const std::string_view> line);
    /// Makes the word, which a header takes for its verb, a dummy verb of the game's own; returns the
    /// verb.
    int makeVerb(std::string_view word);
    /// Appends a word list, the words already entered; returns where it begins.
    int addList(std::span<const int> words);

    /// The word lists, each ended by 0, the first the empty list.
    std::span<const std::int16_t> wordLists() const { return lists_; }
    /// For each verb, the subroutines' after the dummy verbs, where its synonym list begins, or 0 for none.
    std::vector<std::int16_t> verbLists() const;
    /// The words, each followed by a zero byte, and where each begins.
    std::string dictionaryText() const;
    std::vector<std::uint32_t> dictionaryOffsets() const;

  private:
    void listSynonyms(int verb);

    language::Dictionary dictionary_;
    std::vector<std::int16_t> lists_{0};
    std::vector<std::int16_t> verbLists_;
    std::vector<std::int16_t> subroutineLists_;
};

}  // namespace compiler
