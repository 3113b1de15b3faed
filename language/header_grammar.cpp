#include "language/header_grammar.hpp"

#include <algorithm>
#include <span>

#include "language/tokens.hpp"
#include "language/verbs.hpp"
#include "language/words.hpp"

namespace language {
namespace {

using Words = std::span<const std::string_view>;

constexpr std::string_view kComma = ",";

std::string quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

Verdict error(std::string message) {
    return {.severity = Severity::Error, .message = std::move(message)};
}

Verdict warning(std::string message) {
    return {.severity = Severity::Warning, .message = std::move(message)};
}

// The words of a header from its first comma on: the creature spoken to before it, the command after.
struct Address {
    Words actor = {};
    std::vector<std::string_view> command = {};
    bool spokenTo = false;     ///< the header has a comma
    bool secondComma = false;  ///< it has more than one, the others dropped from the command
};

Address addressOf(Words words) {
    const auto comma = std::ranges::find(words, kComma);
    if (comma == words.end()) return {.command = {words.begin(), words.end()}};
    Address address{.actor = {words.begin(), comma}, .spokenTo = true};
    for (auto word = comma + 1; word != words.end(); ++word) {
        if (*word == kComma) {
            address.secondComma = true;
        } else {
            address.command.push_back(*word);
        }
    }
    return address;
}

// True when the words name a creature: ANYBODY, or a creature's name with its own adjective or none.
bool namesCreature(Words words, const Dictionary& dictionary) {
    if (words.size() == 1) return sameWord(words[0], "anybody") || dictionary.isName(words[0], true);
    return words.size() == 2 && dictionary.namesWith(words[0], words[1], true);
}

std::vector<std::string_view> withoutArticles(Words words) {
    std::vector<std::string_view> kept;
    std::ranges::copy_if(words, std::back_inserter(kept),
                         [](std::string_view word) { return !isArticle(word); });
    return kept;
}

// Reads the words after the verb: a noun phrase, a preposition and a noun phrase, each optional.
class Objects {
  public:
    Objects(Words words, const Dictionary& dictionary, std::vector<Verdict>& verdicts)
        : words_(words), dictionary_(dictionary), verdicts_(verdicts) {}

    void read() {
        if (!nounPhrase(true)) return;
        if (atEnd()) return;
        if (!preposition()) return;
        if (atEnd()) return;
        if (!nounPhrase(false)) return;
        if (atEnd()) return;
        verdicts_.push_back(warning("words after the second noun (" +
                                    quoted(joinedWords(words_.subspan(next_))) +
                                    "): a command has no place for them"));
    }

  private:
    bool atEnd() const { return next_ == words_.size(); }

    // Reads a noun phrase if one stands next; false after an error. A word that the dictionary lacks is
    // left, in the first place, for the preposition.
    bool nounPhrase(bool first) {
        if (atEnd()) return true;
        const std::string_view word = words_[next_];
        if (first && isPreposition(word)) return true;
        if (sameWord(word, "any") || wholeNumber(word)) return take(1);
        if (next_ + 1 < words_.size() && dictionary_.namesWith(word, words_[next_ + 1])) return take(2);
        if (dictionary_.isName(word)) return take(1);
        if (dictionary_.isAdjective(word)) {
            const bool named = next_ + 1 < words_.size() && dictionary_.isName(words_[next_ + 1]);
            const std::string phrase = named ? joinedWords(words_.subspan(next_, 2)) : std::string(word);
            verdicts_.push_back(error("Do not recognize object " + quoted(phrase) + ": " + quoted(word) +
                                      (named ? " is an adjective of another object"
                                             : " is an adjective, and no name of its object follows it")));
            return false;
        }
        if (dictionary_.knows(word)) return take(1);
        if (first) return true;
        verdicts_.push_back(error(quoted(word) +
                                  " is no word of the game: the compiler takes no unknown word "
                                  "for the second noun"));
        return false;
    }

    // Reads the preposition that stands next, of two words for "in to" (into) and "out of" (from).
    bool preposition() {
        const std::string_view word = words_[next_];
        if (next_ + 1 < words_.size()) {
            const std::string_view after = words_[next_ + 1];
            if ((sameWord(word, "in") && sameWord(after, "to")) ||
                (sameWord(word, "out") && sameWord(after, "of"))) {
                return take(2);
            }
        }
        if (isPreposition(word)) return take(1);
        verdicts_.push_back(error("Unrecognized preposition " + quoted(word) + ": " +
                                  (next_ > 0 ? "after the first noun comes a preposition or nothing"
                                             : "it is no word of the game, so the compiler takes it for a "
                                               "preposition")));
        return false;
    }

    bool take(std::size_t count) {
        next_ += count;
        return true;
    }

    Words words_;
    const Dictionary& dictionary_;
    std::vector<Verdict>& verdicts_;
    std::size_t next_ = 0;
};

}  // namespace

std::vector<std::string_view> headerWords(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::string_view word : wordsOf(text)) {
        while (!word.empty()) {
            const std::size_t comma = word.find(',');
            if (comma != 0) words.push_back(word.substr(0, comma));
            if (comma == std::string_view::npos) break;
            words.push_back(kComma);
            word.remove_prefix(comma + 1);
        }
    }
    return words;
}

std::optional<std::string> verbToDeclare(std::string_view text) {
    const auto words = headerWords(text);
    const Address address = addressOf(words);
    if (address.command.empty() || builtInVerbLength(address.command) > 0) return std::nullopt;
    if (sameWord(address.command[0], "any")) return std::nullopt;
    return lowerCase(address.command[0]);
}

std::vector<Verdict> checkHeader(std::string_view text, const Dictionary& dictionary) {
    std::vector<Verdict> verdicts;
    const auto words = headerWords(text);
    const Address address = addressOf(words);
    if (address.spokenTo) {
        const auto actor = withoutArticles(address.actor);
        if (dictionary.isOpen() && address.command.empty() && !actor.empty()) {
            verdicts.push_back(
                error("nothing after the comma: the words before it are a creature spoken to, "
                      "with no command for it"));
            return verdicts;
        }
        if (!namesCreature(actor, dictionary)) {
            const std::string what = actor.empty() ? "nothing" : quoted(joinedWords(address.actor));
            verdicts.push_back(error(what +
                                     " before the comma is no creature: the words before a comma name the "
                                     "creature spoken to"));
            return verdicts;
        }
        if (address.secondComma) verdicts.push_back(warning("a second comma: the compiler ignores it"));
    }
    const Words command = address.command;
    if (command.empty()) {
        verdicts.push_back(
            warning("Command without verb; assuming ANY: the command runs whatever the player types"));
        return verdicts;
    }
    std::size_t verbLength = builtInVerbLength(command);
    if (verbLength == 0 && (sameWord(command[0], "any") || dictionary.declaresVerb(command[0])))
        verbLength = 1;
    if (verbLength == 0) {
        verdicts.push_back(error("Unrecognized verb " + quoted(command[0]) +
                                 ": it is none of AGT's verbs, and the game declares no such verb"));
        return verdicts;
    }
    const auto objects = withoutArticles(command.subspan(verbLength));
    Objects(objects, dictionary, verdicts).read();
    return verdicts;
}

}  // namespace language
