// The numbers that the first pass gives the game's objects, messages and labels, and the ranges of each
// kind of object that the second pass reads numbers against.
#include <algorithm>
#include <array>
#include <set>

#include "compiler/compiling.hpp"

namespace compiler {
namespace {

using language::ObjectKind;

constexpr int kWorn = 1000;
constexpr int kFirstRoom = 2;
constexpr int kFirstThing = 3;
constexpr int kSmallNouns = 300;
constexpr int kSmallCreatures = 500;
constexpr int kMostSmallRooms = 298;
constexpr int kMostSmallNouns = 200;
constexpr int kMostSmallCreatures = 500;
constexpr int kMostRoomsBelowWorn = 998;

std::size_t kindIndex(ObjectKind kind) {
    return kind == ObjectKind::Room ? 0 : kind == ObjectKind::Noun ? 1 : 2;
}

// Labelled objects are numbered in the order of their blocks, each kind after the one before; a block
// without a label (nor a number) is no object.
void numberLabelled(Compiling& compiling) {
    std::array<int, 3> counts{};
    for (const ObjectBlock& object : compiling.objects) {
        if (object.labelled) ++counts[kindIndex(object.kind)];
    }
    std::array<int, 3> first{};
    if (counts[0] <= kMostSmallRooms && counts[1] <= kMostSmallNouns && counts[2] <= kMostSmallCreatures) {
        first = {kFirstRoom, kSmallNouns, kSmallCreatures};
    } else {
        if (compiling.settings.dialect == Dialect::Masters)
            compiling.diagnostics().add(Severity::Warning, "Too many objects for Master's Edition.");
        int next = counts[0] > kMostRoomsBelowWorn ? kWorn + 1 : kFirstRoom;
        for (std::size_t kind = 0; kind < 3; ++kind) {
            if (next <= kWorn && next + counts[kind] - 1 >= kWorn) next = kWorn + 1;
            first[kind] = next;
            next += counts[kind];
        }
    }
    std::array<int, 3> next = first;
    for (ObjectBlock& object : compiling.objects) {
        if (!object.labelled) continue;
        object.number = next[kindIndex(object.kind)]++;
        if (object.label != nullptr) object.label->number = object.number;
    }
    ObjectRanges& ranges = compiling.ranges;
    ranges.firstRoom = first[0];
    ranges.lastRoom = next[0] - 1;
    ranges.firstNoun = first[1];
    ranges.lastNoun = next[1] - 1;
    ranges.firstCreature = first[2];
    ranges.lastCreature = next[2] - 1;
}

// The first and last numbers of a kind; a kind without objects begins at `next`.
std::pair<int, int> rangeOf(const std::set<int>& numbers, int next) {
    if (numbers.empty()) return {next, next - 1};
    return {*numbers.begin(), *numbers.rbegin()};
}

// The numbered objects: each kind from its lowest number to its highest, every room below every noun
// below every creature, rooms from 2, nouns and creatures from 3, no range across 1000. A number past
// 32767 is an error; 32767 itself names no object, without a word.
void numberWritten(Compiling& compiling) {
    std::array<std::set<int>, 3> numbers;
    for (ObjectBlock& object : compiling.objects) {
        if (!object.written) continue;
        const int written = *object.written;
        if (written > kLargestNumber) {
            compiling.diagnostics().error(object.place, "Number for object is too large.");
            continue;
        }
        if (written == 0) {
            compiling.diagnostics().error(object.place, "Negative object number found.");
            continue;
        }
        object.number = written;
        if (written < kLargestNumber) numbers[kindIndex(object.kind)].insert(written);
    }
    ObjectRanges& ranges = compiling.ranges;
    std::tie(ranges.firstRoom, ranges.lastRoom) = rangeOf(numbers[0], kFirstRoom);
    if (numbers[0].empty()) ranges.lastRoom = ranges.firstRoom - 1;
    // Without rooms the nouns would begin at 3, the first number they may have; nouns without objects
    // after rooms that end at 999 begin past 1000, but creatures after nouns that end there at 1000.
    const int nounsNext = numbers[0].empty() ? 3 : ranges.lastRoom + 1;
    std::tie(ranges.firstNoun, ranges.lastNoun) =
        rangeOf(numbers[1], nounsNext == kWorn ? kWorn + 1 : nounsNext);
    std::tie(ranges.firstCreature, ranges.lastCreature) = rangeOf(numbers[2], ranges.lastNoun + 1);
    Diagnostics& diagnostics = compiling.diagnostics();
    // Only the numbers written are checked: a kind without objects begins where the one before ends.
    if (!numbers[0].empty() && ranges.firstRoom < kFirstRoom)
        diagnostics.add(Severity::Error, "Found room number smaller than 2.");
    if (!numbers[1].empty() && ranges.firstNoun < kFirstThing)
        diagnostics.add(Severity::Error, "Found noun number less than 3.");
    if (!numbers[2].empty() && ranges.firstCreature < kFirstThing)
        diagnostics.add(Severity::Error, "Found creature number less than 3.");
    if (!numbers[0].empty() && !numbers[1].empty() && ranges.lastRoom >= ranges.firstNoun)
        diagnostics.add(Severity::Error, "All room numbers must be smaller than all noun numbers.");
    if (!numbers[1].empty() && !numbers[2].empty() && ranges.lastNoun >= ranges.firstCreature)
        diagnostics.add(Severity::Error, "All noun numbers must be smaller than all creature numbers.");
    const std::pair<std::string_view, std::pair<int, int>> spans[] = {
        {"Room", {ranges.firstRoom, ranges.lastRoom}},
        {"Noun", {ranges.firstNoun, ranges.lastNoun}},
        {"Creature", {ranges.firstCreature, ranges.lastCreature}},
    };
    for (const auto& [kind, span] : spans) {
        if (span.first < kWorn && span.second > kWorn)
            diagnostics.add(Severity::Error, std::string(kind) + " range may not contain 1000.");
    }
}

// Each labelled block takes the next number, whether or not it declares its label.
void numberMessages(Compiling& compiling) {
    int last = 0;
    int next = 1;
    for (MessageBlock& message : compiling.messageBlocks) {
        if (message.labelled) {
            last = next++;
            if (message.label != nullptr) message.label->number = last;
        } else if (message.written) {
            if (*message.written == 0) {
                compiling.diagnostics().error(message.place, "Negative message number found.");
                continue;
            }
            if (*message.written > kLargestNumber) {
                compiling.diagnostics().error(message.place, "Number for message is too large.");
                continue;
            }
            last = std::max(last, *message.written);
        }
    }
    compiling.ranges.lastMessage = last;
}

// The exit-message base: above the rooms once their numbers pass 1000, and lowered to them when the
// messages would pass the largest number from it.
void setExitMessageBase(Compiling& compiling) {
    ObjectRanges& ranges = compiling.ranges;
    if (ranges.lastRoom > kWorn) {
        compiling.diagnostics().add(Severity::Note,
                                    "More than 998 rooms; base for illegal direction messages shifted.");
        ranges.exitMessageBase = ranges.lastRoom + 1;
    }
    if (ranges.exitMessageBase + ranges.lastMessage <= kLargestNumber) return;
    if (ranges.exitMessageBase == ranges.lastRoom + 1 ||
        ranges.lastRoom + 1 + ranges.lastMessage > kLargestNumber) {
        compiling.diagnostics().fatal("Too many rooms and messages.");
    }
    ranges.exitMessageBase = ranges.lastRoom + 1;
}

}  // namespace

void numberFirstPass(Compiling& compiling) {
    if (compiling.objectsLabelled) {
        numberLabelled(compiling);
    } else {
        numberWritten(compiling);
    }
    numberMessages(compiling);
    setExitMessageBase(compiling);
    // A header's words name the objects in the order of their numbers.
    std::vector<language::NamedObject> named;
    for (ObjectBlock& object : compiling.objects) {
        if (object.kind == ObjectKind::Room || object.named.name.empty()) continue;
        object.named.number = object.number;
        named.push_back(object.named);
    }
    std::ranges::stable_sort(named, {}, &language::NamedObject::number);
    for (language::NamedObject& object : named)
        compiling.game.vocabulary.dictionary().addObject(std::move(object));
}

}  // namespace compiler
