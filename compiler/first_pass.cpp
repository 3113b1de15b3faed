// The compiler's first pass: the VERB section, the words of the nouns and creatures, and the numbers of
// every object and message, which give the ranges that the second pass checks numbers against.
#include <algorithm>
#include <array>
#include <set>
#include <tuple>

#include "compiler/game.hpp"
#include "language/source_reading.hpp"
#include "language/words.hpp"

namespace compiler {
namespace {

constexpr std::int64_t kLargestNumber = 32767;
constexpr int kWorn = 1000;

/// The numbers of one kind of object that the sections give.
struct Numbers {
    std::string_view kind;
    std::set<int> numbers = {};
};

// A blank line does not count, so that thingLines can take one as an empty name or adjective.
bool isCommentLine(std::string_view line) {
    const std::string_view text = language::trimmed(line);
    return !text.empty() && language::isSilentLine(text);
}

// The sections whose numbers make the ranges, in the order of Numbers.
constexpr std::string_view kNumbered[] = {"ROOM", "NOUN", "CREATURE", "MESSAGE"};

// Starts on the line after the keyword, so that VERB itself is not read as a verb, and lowers the
// case before the words are split.
void readVerbs(Compiling& compiling, const Directive& section) {
    for (const auto& [line, text] : keywordLines(compiling, section, section.line + 1)) {
        const std::string words = language::lowerCase(text);
        // A line for a verb that has its synonyms is ignored (the compiler warns).
        compiling.game.vocabulary.declareVerbs(language::wordsOf(words));
    }
}

// The words of a synonyms line that the object takes: NOUN_SYNONYMS, and for a creature CREATURE_SYNONYMS
// too, the singular as well.
bool takesSynonyms(std::string_view keyword, bool creature) {
    if (keyword == "NOUN_SYNONYMS" || keyword == "NOUN_SYNONYM") return true;
    return creature && (keyword == "CREATURE_SYNONYMS" || keyword == "CREATURE_SYNONYM");
}

void readThingWords(Compiling& compiling, const Directive& section, int number, bool creature) {
    const auto lines = thingLines(compiling, section);
    // thingLines has already noted the problem.
    if (!lines) return;
    std::string synonyms;
    bool hasSynonyms = false;
    for (const auto& [line, text] : keywordLines(compiling, section, lines->body)) {
        const KeywordLine read = keywordLine(text);
        if (!takesSynonyms(read.keyword, creature)) continue;
        // Several synonym lines add up to one list; the space keeps the last word of one line
        // apart from the first word of the next.
        synonyms += " " + read.rest;
        hasSynonyms = true;
    }
    language::NamedObject named =
        language::namedObject(number, creature, language::processedLine(compiling.text(lines->name)),
                              language::processedLine(compiling.text(lines->adjective)), synonyms);
    // Returns before anything of this object goes into the dictionary.
    if (named.name.empty())
        return compiling.problem(lines->name, "an empty name: the compiler's word for it is not known");
    Vocabulary& vocabulary = compiling.game.vocabulary;
    ObjectWords words{.name = vocabulary.dictionary().enter(named.name), .hasSynonyms = hasSynonyms};
    if (!named.adjective.empty()) words.adjective = vocabulary.dictionary().enter(named.adjective);
    std::vector<int> list;
    for (const std::string& synonym : named.synonyms) list.push_back(vocabulary.dictionary().enter(synonym));
    words.synonyms = vocabulary.addList(list);
    // A second object with the same number overwrites the first, but addNumber has noted a problem
    // by then, which keeps the second pass from running.
    compiling.objectWords[number] = words;
    // Comes last, since it moves away the object whose name, adjective and synonyms are read
    // above.
    vocabulary.dictionary().addObject(std::move(named));
}

// A number it refuses stays out of the set and so cannot stretch the kind's range. The limit is
// tested in 64 bits, before the number is narrowed to int.
void addNumber(Compiling& compiling, const Directive& section, Numbers& numbers, std::int64_t number) {
    if (number > kLargestNumber || (numbers.kind == "message" && number == 0) ||
        (numbers.kind != "room" && numbers.kind != "message" && number == 0)) {
        return compiling.problem(section.line, "the number " + std::to_string(number) + " is no " +
                                                   std::string(numbers.kind) +
                                                   "'s number the compiler takes");
    }
    // insert tells whether the number was new; a repeated one leaves the set as it was.
    if (!numbers.numbers.insert(static_cast<int>(number)).second) {
        compiling.problem(section.line,
                          "a second " + std::string(numbers.kind) + " " + std::to_string(number));
    }
}

// The first and last numbers of a kind; a kind without objects begins after the one before it.
std::pair<int, int> rangeOf(const std::set<int>& numbers, int next) {
    // The last number is set one below the first, so that no number falls in the range and the
    // next kind begins at the same place: 12 gives {12, 11}, and the next kind starts from 12
    // again. A start of 1000 is stepped over and gives {1001, 1000}.
    if (numbers.empty()) {
        const int first = next == kWorn ? kWorn + 1 : next;
        return {first, first - 1};
    }
    return {*numbers.begin(), *numbers.rbegin()};
}

// Every room's number below every noun's, every noun's below every creature's, and no kind across 1000.
void checkOrder(Compiling& compiling, const std::vector<Numbers>& kinds) {
    // The greatest number of the last kind that had any; a kind without objects leaves it alone.
    int highest = 0;
    for (std::size_t kind = 0; kind < 3; ++kind) {
        const std::set<int>& numbers = kinds[kind].numbers;
        if (numbers.empty()) continue;
        // The sets are sorted, so the smallest number of a kind is enough to compare: with rooms
        // up to 40, a noun 35 is refused whatever the other nouns are.
        if (*numbers.begin() <= highest) {
            compiling.problem(SourceFile::Data,
                              "every room's number must be below every noun's, and every noun's below every "
                              "creature's");
        }
        // 1000 itself is refused as well. Numbers 900 to 999 pass, and so do 1001 to 1100, but 900
        // together with 1001 does not.
        if (*numbers.begin() <= kWorn && *numbers.rbegin() >= kWorn) {
            compiling.problem(SourceFile::Data,
                              "the numbers of the " + std::string(kinds[kind].kind) + "s may not span 1000");
        }
        highest = *numbers.rbegin();
    }
}

// Each kind's start may rest on the last number of the kind before it, so the order of these steps
// matters. Rooms 2 to 20, no nouns and creatures 50 to 60 give the nouns {21, 20}. Without rooms,
// their range keeps the values ObjectRanges starts with.
ObjectRanges rangesOf(Compiling& compiling, const std::vector<Numbers>& kinds) {
    ObjectRanges ranges;
    if (!kinds[0].numbers.empty()) std::tie(ranges.firstRoom, ranges.lastRoom) = rangeOf(kinds[0].numbers, 0);
    std::tie(ranges.firstNoun, ranges.lastNoun) = rangeOf(kinds[1].numbers, ranges.lastRoom + 1);
    std::tie(ranges.firstCreature, ranges.lastCreature) = rangeOf(kinds[2].numbers, ranges.lastNoun + 1);
    ranges.lastMessage = kinds[3].numbers.empty() ? 0 : *kinds[3].numbers.rbegin();
    checkOrder(compiling, kinds);
    return ranges;
}

}  // namespace

std::optional<std::int64_t> numberAfterKeyword(Compiling& compiling, std::size_t line,
                                               std::string_view rest) {
    // Tested before any number is read, so that digits inside a label are not taken for the
    // number.
    if (rest.find('[') != std::string_view::npos) {
        compiling.problem(line, "a label in [brackets]: the compiler's labels are not known here");
        return std::nullopt;
    }
    const auto number = language::readNumberRun(rest);
    if (!number) {
        compiling.problem(line, "Expected label or number, found nothing");
        return std::nullopt;
    }
    return number->value;
}

std::optional<ThingLines> thingLines(Compiling& compiling, const Directive& section) {
    ThingLines lines;
    std::size_t next = section.line + 1;
    // One cursor fills the three fields in turn; comparing the pointers tells which field it is
    // at, as comment lines are skipped for the first two only.
    for (std::size_t* line : {&lines.name, &lines.adjective, &lines.shortDescription}) {
        while (line != &lines.shortDescription && next < section.end && isCommentLine(compiling.text(next)))
            ++next;
        // Tested for each field after the skipping, since comment lines alone can use up the
        // section.
        if (next >= section.end) {
            compiling.problem(section.line, section.keyword + " missing adjective and short description");
            return std::nullopt;
        }
        *line = next++;
    }
    // May equal section.end, and keywordLines then finds no lines.
    lines.body = next;
    return lines;
}

// Gathers numbers and words in one walk and works out the ranges only after it, when every number
// is known. A section with a problem does not stop the walk, so one run can report several.
void readFirstPass(Compiling& compiling) {
    // In the order of kNumbered, as `kind` indexes both: 1 is the noun and 2 the creature.
    std::vector<Numbers> kinds = {{"room"}, {"noun"}, {"creature"}, {"message"}};
    for (const Directive& section : compiling.directives()) {
        if (!section.closed) {
            compiling.problem(section.line, "Section " + section.keyword + " continues past end of file");
            continue;
        }
        if (section.keyword == "VERB") {
            readVerbs(compiling, section);
            continue;
        }
        const auto kind =
            static_cast<std::size_t>(std::ranges::find(kNumbered, section.keyword) - std::begin(kNumbered));
        // find gives the end for a keyword not in the list, which makes `kind` 4; such a section
        // has no number to gather here.
        if (kind == std::size(kNumbered)) continue;
        const auto number = numberAfterKeyword(
            compiling, section.line, keywordLine(language::processedLine(compiling.text(section.line))).rest);
        if (!number) continue;
        addNumber(compiling, section, kinds[kind], *number);
        // Runs even when addNumber has refused the number, so that problems with the object's
        // words are noted in the same run.
        if (kind == 1 || kind == 2) readThingWords(compiling, section, static_cast<int>(*number), kind == 2);
    }
    compiling.ranges = rangesOf(compiling, kinds);
}

}  // namespace compiler
