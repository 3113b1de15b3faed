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
// blank inside its word, the articles and the words that the dictionary passes over left out.
Words headerWords(std::string_view text, const Dictionary& dictionary) {
    Words words;
    for (const std::string_view word : wordsOf(text)) {
        if (isArticle(word) || dictionary.passesOver(lowerCase(word))) continue;
        std::string read = lowerCase(word);
        std::ranges::replace(read, '.', ' ');
        words.push_back(std::move(read));
    }
    return words;
}

// The word between the dollars of a $WORD$ of a RedirectTo's header, or nothing for any other word.
std::optional<std::string_view> dollarWord(std::string_view word) {
    if (word.size() < 2 || word.front() != '$' || word.back() != '$') return std::nullopt;
    return word.substr(1, word.size() - 2);
}

// The words that a $WORD$ may give.
constexpr std::string_view kDollarWords[] = {"verb", "noun", "adjective", "prep", "object", "name"};

// A [label]'s name, or nothing for any other word.
std::optional<std::string_view> labelName(std::string_view word) {
    if (word.size() < 2 || word.front() != '[' || word.back() != ']') return std::nullopt;
    return word.substr(1, word.size() - 2);
}

// Reads the words of a header one step after the other; a step that finds a word it does not take
// leaves it for the next.
class HeaderReader {
  public:
    /// `verbOnly`: the actor and the verb are read, nothing is said, and the rest is left.
    HeaderReader(const Dictionary& dictionary, const HeaderDialect& dialect, HeaderReading& reading,
                 bool verbOnly = false)
        : dictionary_(dictionary),
          dialect_(dialect),
          reading_(reading),
          header_(reading.header),
          verbOnly_(verbOnly) {}

    void read(std::string_view text) {
        const std::size_t comma = text.find(',');
        if (comma == std::string_view::npos) {
            words_ = headerWords(text, dictionary_);
            actorWithoutComma();
            verb();
        } else if (trimmed(text.substr(0, comma)).empty()) {
            say(Severity::Warning, "Unexpected comma in COMMAND.",
                "nothing before the comma, so no creature is spoken to");
            command(text.substr(comma + 1));
            verb();
        } else {
            actorBeforeComma(text.substr(0, comma), text.substr(comma + 1));
        }
        if (verbOnly_) return;
        nounPhrase(header_.noun, header_.nounAdjective, header_.nounNumber, true);
        preposition();
        nounPhrase(header_.object, header_.objectAdjective, header_.objectNumber, false);
        ignoreTheRest();
        swapObjects();
    }

  private:
    bool atEnd(std::size_t ahead = 0) const { return next_ + ahead >= words_.size(); }
    // Past the end this is an empty word, so the steps can compare the word ahead with a fixed
    // word without testing for the end first.
    std::string_view word(std::size_t ahead = 0) const {
        return atEnd(ahead) ? std::string_view() : words_[next_ + ahead];
    }

    // What the compiler says, in its words; an author is told why too, until the first error, after
    // the compiler's words (`told`: what of them an author reads, when not all).
    void say(Severity severity, std::string words, std::string_view why, std::string told = {}) {
        if (verbOnly_) return;
        if (told.empty()) told = words.ends_with('.') ? words.substr(0, words.size() - 1) : words;
        reading_.said.push_back({.severity = severity, .message = std::move(words)});
        explain(severity, told + ": " + std::string(why));
    }
    // What only an author is told.
    void explain(Severity severity, std::string message) {
        if (stopped_ || verbOnly_) return;
        reading_.verdicts.push_back({.severity = severity, .message = std::move(message)});
        stopped_ = severity == Severity::Error;
    }

    void command(std::string_view text) {
        if (text.find(',') != std::string_view::npos) {
            say(Severity::Warning, "Extra comma ignored.",
                "a second comma stays in its word, which then names nothing");
        }
        words_ = headerWords(text, dictionary_);
        next_ = 0;
    }

    /// An object that the next words name (none for a [label] that names none), and how many they are.
    struct Named {
        std::optional<ObjectMatch> object = {};
        std::size_t length = 0;
    };

    // The object that the next words name (a creature only when `creature`): its adjective and its
    // name, its name alone, or a [label] under VERSION MAGX. An adjective that names nothing with the
    // next word is taken alone when it is a name; else it is passed over and the word after it is left,
    // with the error said (`failed`).
    std::optional<Named> named(bool creature, bool& failed) {
        const std::string_view written = word();
        if (dialect_.magx) {
            if (const auto name = labelName(written)) {
                const auto number = dialect_.label ? dialect_.label(*name) : std::nullopt;
                return Named{.object = number ? dictionary_.object(*number) : std::nullopt, .length = 1};
            }
        }
        if (dictionary_.isAdjective(written, creature)) {
            if (!atEnd(1)) {
                if (const auto found = dictionary_.withAdjective(written, word(1), creature)) {
                    if (!dialect_.magx && dictionary_.laterNamedOtherwise(*found, word(1))) {
                        say(Severity::Note, "Adjective " + quoted(written) + " will be ignored.",
                            "a later object of that name has another adjective, and the game stores no "
                            "adjective to tell the two apart");
                    }
                    return Named{.object = found, .length = 2};
                }
            }
            if (const auto found = dictionary_.named(written, creature)) return Named{found, 1};
            failed = true;
            say(Severity::Error, "Do not recognize object " + quoted(word(1)) + ".",
                quoted(written) + " is an adjective, and " +
                    (atEnd(1) ? std::string("nothing follows it")
                              : quoted(word(1)) + " names none of its objects"));
            ++next_;
            return std::nullopt;
        }
        if (const auto found = dictionary_.named(written, creature)) return Named{found, 1};
        return std::nullopt;
    }

    bool dollar(std::string_view part) const { return dialect_.redirection && dollarWord(word()) == part; }

    void actorWithoutComma() {
        if (atEnd() || word() == "any" || dictionary_.verbWordOf(word())) return;
        if (word() == "anybody" || dollar("name")) {
            header_.actor = kAnybody;
            ++next_;
            return;
        }
        const bool adjective = dictionary_.isAdjective(word(), true);
        if (adjective && !atEnd(1)) {
            if (const auto found = dictionary_.withAdjective(word(), word(1), true)) {
                header_.actor = found->number;
                next_ += 2;
                return;
            }
        }
        if (const auto found = dictionary_.named(word(), true)) {
            header_.actor = found->number;
            ++next_;
            return;
        }
        if (!adjective) return;
        // A creature's adjective that names no creature with the next word: the compiler passes over it
        // and reads the next word twice, for the verb and for the noun.
        explain(Severity::Note,
                quoted(word()) +
                    " is passed over: a creature's adjective names the creature spoken to only "
                    "with the creature's name after it");
        ++next_;
        if (!atEnd()) words_.insert(words_.begin() + static_cast<std::ptrdiff_t>(next_), words_[next_]);
    }

    void actorBeforeComma(std::string_view before, std::string_view after) {
        words_ = headerWords(before, dictionary_);
        if (dictionary_.isOpen() && headerWords(after, dictionary_).empty()) {
            explain(Severity::Error,
                    "nothing after the comma: the words before it are a creature spoken to, with no command "
                    "for it");
        }
        if (word() == "anybody" || word() == "any" || dollar("name")) {
            if (word() == "any") {
                say(Severity::Warning, "Use of ANY where ANYBODY is expected.",
                    "ANYBODY names any creature spoken to");
            }
            header_.actor = kAnybody;
            command(after);
            return verb();
        }
        const std::size_t adjectiveAt = next_;
        bool failed = false;
        const auto actor = named(true, failed);
        if (actor && actor->object) {
            header_.actor = actor->object->number;
        } else if (failed) {
            // The compiler then takes the rest of the line, from the word after the adjective, for the verb.
            command(after);
            const std::string_view rest = trimmed(restAfter(before, adjectiveAt));
            say(Severity::Error,
                "Unrecognized verb " + quoted(lowerCase(std::string(rest) + "," + std::string(after))) + ".",
                "the verb is read from where the creature spoken to stops being read");
            return;
        } else if (!actor) {
            const std::string written(word());
            if (!dictionary_.knows(written)) {
                say(Severity::Error, "Unrecognized word " + quoted(written) + ".",
                    "the words before a comma name the creature spoken to, and this is no word of the game");
            } else {
                say(Severity::Error, "Do not recognize object " + quoted(written) + ".",
                    "the words before a comma name the creature spoken to, and this names none");
            }
        }
        command(after);
        verb();
    }

    // The text of `before` after its words up to `index` (not counting the articles left out).
    static std::string_view restAfter(std::string_view before, std::size_t index) {
        std::size_t at = 0;
        for (std::size_t skipped = 0; skipped <= index;) {
            while (at < before.size() && before[at] == ' ') ++at;
            const std::size_t end = std::min(before.find(' ', at), before.size());
            if (end == at) break;
            if (!isArticle(before.substr(at, end - at))) ++skipped;
            at = end;
        }
        return before.substr(at);
    }

    void verb() {
        if (atEnd()) {
            return say(Severity::Warning, "Command without verb; assuming ANY.",
                       "the command runs whatever the player types");
        }
        const std::string_view written = word();
        if (dollar("verb")) return take(1, "verb", header_.verb);
        ++next_;
        if (written == "any") return;
        if (const auto verb = dictionary_.verbWordOf(written)) {
            header_.verb = std::string(*verb);
            if ((header_.verb == "tell" && (word() == "to" || word() == "with")) ||
                (header_.verb == "list" && (word() == "exit" || word() == "exits"))) {
                if (header_.verb == "list") header_.verb = "listexit";
                ++next_;
            }
            return;
        }
        header_.verb = std::string(written);
        header_.ownVerb = true;
        if (!dictionary_.knows(written)) {
            return say(Severity::Error, "Unrecognized verb " + quoted(written) + ".",
                       "it is none of AGT's verbs, and the game declares no such verb");
        }
        say(Severity::Note, "Created new verb " + quoted(written) + ".",
            "it is a word of the game but no verb, so the compiler makes it a dummy verb of the game's own");
    }

    // Reads a noun phrase; in the first noun place a preposition, or a word that the dictionary lacks,
    // is left for the preposition.
    void nounPhrase(std::optional<std::string>& stored, std::string& adjective, long& number, bool first) {
        if (atEnd()) return;
        stored.emplace();
        const std::string_view written = word();
        if (written == "any") return take(1);
        if (written == "all" || (written == "door" && !dialect_.magx)) return take(1, written, stored);
        if (const auto part = dollarWord(written); part && dialect_.redirection) {
            const bool known = std::ranges::find(kDollarWords, lowerCase(*part)) != std::end(kDollarWords);
            return take(1, known ? lowerCase(*part) : std::string(), stored);
        }
        bool failed = false;
        const std::size_t at = next_;
        if (const auto found = named(false, failed)) {
            if (found->object) {
                stored = std::string(found->object->name);
                if (found->length == 2) adjective = words_[at];
                if (labelName(written)) {
                    adjective = std::string(found->object->adjective);
                    number = found->object->number;
                }
            }
            return take(found->length);
        }
        if (failed) return;
        if (dictionary_.isNounWord(written) || wholeNumber(written)) return take(1, written, stored);
        if (first && (dictionary_.takesPreposition(written) || !dictionary_.knows(written))) return;
        if (!dictionary_.knows(written)) {
            ++next_;
            return say(Severity::Error, "Unrecognized word " + quoted(written) + ".",
                       "it is no word of the game, and the second noun must name an object");
        }
        ++next_;
        say(Severity::Error, "Do not recognize object " + quoted(written) + ".",
            dictionary_.takesPreposition(written)
                ? "a preposition cannot stand for the second noun"
                : quoted(written) + " is a word of the game, but names no noun or creature");
    }

    void preposition() {
        if (atEnd()) return;
        header_.preposition.emplace();
        const std::string_view written = word();
        if (written == "any") return take(1);
        if (written == "in" && word(1) == "to") return take(2, "into", header_.preposition);
        if (written == "out" && word(1) == "of") return take(2, "from", header_.preposition);
        if (dollar("prep")) return take(1, "prep", header_.preposition);
        if (dictionary_.takesPreposition(written)) return take(1, written, header_.preposition);
        ++next_;
        const std::string what = "Unrecognized preposition " + quoted(written);
        say(Severity::Error, what + "; ignoring.",
            dictionary_.knows(written)
                ? "after the first noun comes a preposition or nothing"
                : "it is no word of the game, so the compiler takes it for a preposition",
            what);
    }

    void ignoreTheRest() {
        if (atEnd()) return;
        const std::vector<std::string_view> rest(words_.begin() + static_cast<std::ptrdiff_t>(next_),
                                                 words_.end());
        explain(Severity::Note, "words after the second noun (" + quoted(joinedWords(rest)) +
                                    ") are ignored: a command has no place for them");
    }

    // "turn on lamp" is "turn lamp on", and "shoot lamp at troll" is "shoot troll with lamp".
    void swapObjects() {
        const bool noNoun = header_.noun.value_or("").empty();
        if (header_.verb == "turn" && noNoun &&
            (header_.preposition == "on" || header_.preposition == "off")) {
            std::swap(header_.noun, header_.object);
            std::swap(header_.nounAdjective, header_.objectAdjective);
            std::swap(header_.nounNumber, header_.objectNumber);
        } else if (header_.verb == "fire" && header_.preposition == "at") {
            std::swap(header_.noun, header_.object);
            std::swap(header_.nounAdjective, header_.objectAdjective);
            std::swap(header_.nounNumber, header_.objectNumber);
            header_.preposition = "with";
        }
    }

    void take(std::size_t count) { next_ = std::min(next_ + count, words_.size()); }
    void take(std::size_t count, std::string_view written, std::string& stored) {
        stored = std::string(written);
        take(count);
    }
    void take(std::size_t count, std::string_view written, std::optional<std::string>& stored) {
        stored = std::string(written);
        take(count);
    }

    const Dictionary& dictionary_;
    const HeaderDialect& dialect_;
    HeaderReading& reading_;
    Header& header_;
    Words words_;
    std::size_t next_ = 0;
    bool stopped_ = false;
    bool verbOnly_;
};

}  // namespace

bool HeaderReading::refused() const {
    return std::ranges::any_of(said,
                               [](const Verdict& verdict) { return verdict.severity == Severity::Error; }) ||
           std::ranges::any_of(verdicts,
                               [](const Verdict& verdict) { return verdict.severity == Severity::Error; });
}

HeaderReading readHeader(std::string_view text, const Dictionary& dictionary, const HeaderDialect& dialect) {
    HeaderReading reading;
    HeaderReader(dictionary, dialect, reading).read(text);
    return reading;
}

Header readHeaderVerb(std::string_view text, const Dictionary& dictionary) {
    HeaderReading reading;
    const HeaderDialect dialect;
    HeaderReader(dictionary, dialect, reading, true).read(text);
    return std::move(reading.header);
}

std::vector<Verdict> checkHeader(std::string_view text, const Dictionary& dictionary) {
    return readHeader(text, dictionary).verdicts;
}

}  // namespace language
