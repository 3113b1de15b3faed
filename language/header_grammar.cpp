#include "language/header_grammar.hpp"

#include <algorithm>

#include "language/tokens.hpp"
#include "language/words.hpp"

namespace language {
namespace {

using Words = std::vector<std::string>;

std::string quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// The words of a text as the compiler reads a header's: split at blanks, in lower case, each "." a
// blank inside its word, the articles left out.
Words headerWords(std::string_view text) {
    Words words;
    for (const std::string_view word : wordsOf(text)) {
        if (isArticle(word)) continue;
        std::string read = lowerCase(word);
        std::ranges::replace(read, '.', ' ');
        words.push_back(std::move(read));
    }
    return words;
}

bool isAnybody(std::string_view word) {
    return word == "anybody" || word == "any";
}

// Reads the words of a header one step after the other; a step that finds a word it does not take
// leaves it for the next.
class HeaderReader {
  public:
    HeaderReader(const Dictionary& dictionary, HeaderReading& reading)
        : dictionary_(dictionary), reading_(reading), header_(reading.header) {}

    void read(std::string_view text) {
        const std::size_t comma = text.find(',');
        if (comma == std::string_view::npos) {
            words_ = headerWords(text);
            actorWithoutComma();
        } else if (!actorBeforeComma(text.substr(0, comma), text.substr(comma + 1))) {
            return;
        }
        if (!verb() || !nounPhrase(header_.noun, true) || !preposition() ||
            !nounPhrase(header_.object, false))
            return;
        ignoreTheRest();
        swapObjects();
    }

  private:
    bool atEnd(std::size_t ahead = 0) const { return next_ + ahead >= words_.size(); }
    std::string_view word(std::size_t ahead = 0) const {
        return atEnd(ahead) ? std::string_view() : words_[next_ + ahead];
    }

    void say(Severity severity, std::string message) {
        reading_.verdicts.push_back({.severity = severity, .message = std::move(message)});
    }
    bool refuse(std::string message) {
        say(Severity::Error, std::move(message));
        return false;
    }

    /// A creature that the next words name, and how many they are.
    struct Creature {
        long number = 0;
        std::size_t length = 0;
    };

    // The creature that the words from the next on name: their adjective and name, or their name alone.
    std::optional<Creature> creature() const {
        if (atEnd()) return std::nullopt;
        if (!atEnd(1)) {
            if (const auto match = dictionary_.withAdjective(word(), word(1), true))
                return Creature{match->number, 2};
        }
        if (const auto match = dictionary_.named(word(), true)) return Creature{match->number, 1};
        return std::nullopt;
    }

    void actorWithoutComma() {
        if (atEnd() || word() == "any" || dictionary_.verbWordOf(word())) return;
        if (word() == "anybody") {
            header_.actor = kAnybody;
            ++next_;
        } else if (const auto actor = creature()) {
            header_.actor = actor->number;
            next_ += actor->length;
        }
    }

    bool actorBeforeComma(std::string_view before, std::string_view after) {
        words_ = headerWords(before);
        std::string command(after);
        std::ranges::replace(command, ',', ' ');
        if (dictionary_.isOpen() && !words_.empty() && headerWords(command).empty()) {
            return refuse(
                "nothing after the comma: the words before it are a creature spoken to, with no command for "
                "it");
        }
        if (words_.size() == 1 && isAnybody(word())) {
            header_.actor = kAnybody;
        } else if (const auto actor = creature(); actor && actor->length == words_.size()) {
            header_.actor = actor->number;
        } else {
            return refuse((words_.empty() ? std::string("nothing") : quoted(trimmed(before))) +
                          " before the comma is no creature: the words before a comma name the creature "
                          "spoken to");
        }
        if (after.find(',') != std::string_view::npos) {
            say(Severity::Warning, "a second comma: the compiler ignores it");
        }
        words_ = headerWords(command);
        next_ = 0;
        return true;
    }

    bool verb() {
        if (atEnd()) {
            say(Severity::Warning,
                "Command without verb; assuming ANY: the command runs whatever the player types");
            return false;
        }
        const std::string_view written = word();
        ++next_;
        if (written == "any") return true;
        if (const auto verb = dictionary_.verbWordOf(written)) {
            header_.verb = std::string(*verb);
            if ((header_.verb == "tell" && (word() == "to" || word() == "with")) ||
                (header_.verb == "list" && (word() == "exit" || word() == "exits"))) {
                if (header_.verb == "list") header_.verb = "listexit";
                ++next_;
            }
            return true;
        }
        header_.verb = std::string(written);
        header_.ownVerb = true;
        if (!dictionary_.knows(written)) {
            return refuse("Unrecognized verb " + quoted(written) +
                          ": it is none of AGT's verbs, and the game declares no such verb");
        }
        say(Severity::Note,
            quoted(written) + " is no verb: the compiler makes it a dummy verb of the game's own");
        return true;
    }

    // Reads a noun phrase into `stored`; false after an error. In the first noun place a preposition, or
    // a word that the dictionary lacks, is left for the preposition.
    bool nounPhrase(std::string& stored, bool first) {
        const std::string_view written = word();
        if (atEnd() || written == "any") return take(1);
        if (written == "all" || written == "door") return take(1, written, stored);
        if (!atEnd(1) && dictionary_.isAdjective(written)) {
            if (const auto match = dictionary_.withAdjective(written, word(1)))
                return take(2, match->name, stored);
        }
        if (const auto match = dictionary_.named(written)) return take(1, match->name, stored);
        if (wholeNumber(written) || dictionary_.isNounWord(written)) return take(1, written, stored);
        if (first && (dictionary_.takesPreposition(written) || !dictionary_.knows(written))) return true;
        if (!dictionary_.knows(written)) {
            return refuse("Unrecognized word " + quoted(written) +
                          ": it is no word of the game, and the second noun must name an object");
        }
        return notAnObject(written);
    }

    bool notAnObject(std::string_view written) {
        const std::string what = "Do not recognize object ";
        if (isPreposition(written)) {
            return refuse(what + quoted(written) + ": a preposition cannot stand for the second noun");
        }
        if (!dictionary_.isAdjective(written)) {
            return refuse(what + quoted(written) + ": " + quoted(written) +
                          " is a word of the game, but names no noun or creature");
        }
        if (!atEnd(1) && dictionary_.named(word(1))) {
            return refuse(what + quoted(std::string(written) + " " + std::string(word(1))) + ": " +
                          quoted(written) + " is an adjective of another object");
        }
        return refuse(what + quoted(written) + ": " + quoted(written) +
                      " is an adjective, and no name of its object follows it");
    }

    bool preposition() {
        const std::string_view written = word();
        if (atEnd() || written == "any") return take(1);
        if (written == "in" && word(1) == "to") return take(2, "into", header_.preposition);
        if (written == "out" && word(1) == "of") return take(2, "from", header_.preposition);
        if (dictionary_.takesPreposition(written)) return take(1, written, header_.preposition);
        return refuse("Unrecognized preposition " + quoted(written) + ": " +
                      (dictionary_.knows(written)
                           ? "after the first noun comes a preposition or nothing"
                           : "it is no word of the game, so the compiler takes it for a preposition"));
    }

    void ignoreTheRest() {
        if (atEnd()) return;
        const std::vector<std::string_view> rest(words_.begin() + static_cast<std::ptrdiff_t>(next_),
                                                 words_.end());
        say(Severity::Note, "words after the second noun (" + quoted(joinedWords(rest)) +
                                ") are ignored: a command has no place for them");
    }

    // "turn on lamp" is "turn lamp on", and "shoot lamp at troll" is "shoot troll with lamp".
    void swapObjects() {
        if (header_.verb == "turn" && header_.noun.empty() &&
            (header_.preposition == "on" || header_.preposition == "off")) {
            std::swap(header_.noun, header_.object);
        } else if (header_.verb == "fire" && header_.preposition == "at") {
            std::swap(header_.noun, header_.object);
            header_.preposition = "with";
        }
    }

    bool take(std::size_t count) {
        next_ = std::min(next_ + count, words_.size());
        return true;
    }
    bool take(std::size_t count, std::string_view written, std::string& stored) {
        stored = std::string(written);
        return take(count);
    }

    const Dictionary& dictionary_;
    HeaderReading& reading_;
    Header& header_;
    Words words_;
    std::size_t next_ = 0;
};

}  // namespace

bool HeaderReading::refused() const {
    return std::ranges::any_of(verdicts,
                               [](const Verdict& verdict) { return verdict.severity == Severity::Error; });
}

HeaderReading readHeader(std::string_view text, const Dictionary& dictionary) {
    HeaderReading reading;
    HeaderReader(dictionary, reading).read(text);
    return reading;
}

std::vector<Verdict> checkHeader(std::string_view text, const Dictionary& dictionary) {
    return readHeader(text, dictionary).verdicts;
}

}  // namespace language
