/*
 * Compares the object files of a game with one another once they are read, and records what a
 * compiler would refuse or may treat differently. The checks that the header declares each walk
 * the fragments in the order given, and some first collect numbers or names from all of them
 * before they judge any line. Their one output is the findings list of the fragment that holds the
 * line in question; no check reads that list, so calling them in another order changes only the
 * order of the findings. Where two files clash over the same thing, the later one gets the finding
 * and names the earlier, so the order of the fragments matters.
 */
#include "gather/game_checks.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "gather/source_text.hpp"
#include "language/dictionary.hpp"
#include "language/opcodes.hpp"
#include "language/tokens.hpp"
#include "language/verbs.hpp"

namespace gather {
namespace {

/// A kind of object that the first lines declare, as the compiler numbers it.
struct ObjectKind {
    FragmentKind kind = FragmentKind::Room;
    std::string_view keyword = {};
    std::string_view object = {};
    // Left empty for messages: only checkAcross1000 reads it, and that runs for ordered kinds
    // alone.
    std::string_view range = {};      ///< the compiler's name for the kind's numbers: "Room range"
    long lowest = 0;                  ///< the first number that the kind takes
    std::string_view duplicate = {};  ///< the compiler's words for a number declared twice
    // A kind with false here never enters the spans, so neither the order between kinds nor the
    // number 1000 is checked for it.
    bool ordered = true;              ///< rooms, nouns and creatures: in that order, and not across 1000
    bool stopsAtTop = false;          ///< 0 and the numbers from 32767 on stop the compiler
};

// The order of the entries counts: checkObjectNumbers takes entries 0, 1 and 2 as rooms, nouns and
// creatures. A kind of fragment without an entry has no numbers to check, and the checks that look
// it up here pass over it.
constexpr ObjectKind kObjectKinds[] = {
    {.kind = FragmentKind::Room,
     .keyword = "ROOM",
     .object = "room",
     .range = "Room range",
     .lowest = 2,
     .duplicate = "Duplicate ROOM definition"},
    {.kind = FragmentKind::Noun,
     .keyword = "NOUN",
     .object = "noun",
     .range = "Noun range",
     .lowest = 3,
     .duplicate = "Duplicate NOUN definition",
     .stopsAtTop = true},
    {.kind = FragmentKind::Creature,
     .keyword = "CREATURE",
     .object = "creature",
     .range = "Creature range",
     .lowest = 3,
     .duplicate = "Duplicate CREATURE definition",
     .stopsAtTop = true},
    {.kind = FragmentKind::Message,
     .keyword = "MESSAGE",
     .object = "message",
     .lowest = 1,
     .duplicate = "Duplicate description",
     .ordered = false},
};

// Counted as inside a span even when it is the span's first or last number.
constexpr long kNoKindAcross = 1000;

// Appends to findings and to nothing else, so callers may call it while they loop over the same
// fragment's blocks, body, labels, includes or ranges.
void add(Fragment& fragment, int line, Severity severity, std::string message) {
    fragment.findings.push_back(
        {.file = fragment.file, .line = line, .severity = severity, .message = std::move(message)});
}

std::string declaration(const ObjectKind& kind, long number) {
    return std::string(kind.keyword) + " " + std::to_string(number);
}

/// What is wrong with a declared number on its own, or nothing.
std::optional<std::string> numberProblem(const ObjectKind& kind, long number) {
    const std::string declared = declaration(kind, number);
    // Comes before the two general tests because they would say less or nothing: NOUN 0 would only
    // be called lower than 3, and NOUN 32767 would pass, as ROOM 32767 does.
    if (kind.stopsAtTop && (number == 0 || number >= language::kLargestNumber)) {
        return declared + ": on a " + std::string(kind.object) +
               " numbered 0, or 32767 and above, the compiler stops abnormally and makes no game";
    }
    if (number > language::kLargestNumber) return declared + ": the compiler takes no number above 32767";
    // Also catches negative numbers, for nouns and creatures too, since the test for the abnormal
    // stop looks only at 0 and the top.
    if (number < kind.lowest) {
        return declared + ": " + std::string(kind.object) + " numbers start at " +
               std::to_string(kind.lowest);
    }
    return std::nullopt;
}

/// The lowest and the highest good number of an ordered kind, with the fragments that declare them.
struct Span {
    // Both pointers are null until the first good number and both are set from then on, so testing
    // one is enough. They point into the caller's fragments and own nothing.
    Fragment* lowest = nullptr;
    Fragment* highest = nullptr;
};

// Needs a fragment whose declared number is present. The first fragment becomes both ends; later
// ones replace an end only when they lie strictly beyond it.
void widen(Span& span, Fragment& fragment) {
    if (span.lowest == nullptr || *fragment.declared < *span.lowest->declared) span.lowest = &fragment;
    if (span.highest == nullptr || *fragment.declared > *span.highest->declared) span.highest = &fragment;
}

// Numbers one kind after the other: every number of the first below every number of the second.
void checkOrder(const ObjectKind& below, const Span& low, const ObjectKind& above, const Span& high) {
    // A kind with no good number puts no limit on the other.
    if (low.highest == nullptr || high.lowest == nullptr) return;
    const long top = *low.highest->declared;
    const long bottom = *high.lowest->declared;
    // Comparing the two nearest ends settles it for all numbers of both kinds. With rooms 2 to 300
    // and nouns from 200, top is 300 and bottom 200, so the file that declares NOUN 200 gets a
    // single finding, however many numbers overlap. Equal numbers fail as well.
    if (top < bottom) return;
    add(*high.lowest, high.lowest->declaredAt, Severity::Error,
        "All " + std::string(below.object) + " numbers must be smaller than all " +
            std::string(above.object) + " numbers: " + declaration(above, bottom) + " is not above " +
            declaration(below, top) + " of " + low.highest->file);
}

void checkAcross1000(const ObjectKind& kind, const Span& span) {
    // Rooms 2 to 999 or 1001 to 1500 pass; 2 to 1000 does not, nor does a lone room 1000. What
    // counts is the span, so rooms 999 and 1001 fail though no room is numbered 1000.
    if (span.lowest == nullptr || *span.lowest->declared > kNoKindAcross ||
        *span.highest->declared < kNoKindAcross)
        return;
    add(*span.highest, span.highest->declaredAt, Severity::Error,
        std::string(kind.range) + " may not contain 1000: the " + std::string(kind.object) + "s run from " +
            std::to_string(*span.lowest->declared) + " (" + span.lowest->file + ") to " +
            std::to_string(*span.highest->declared));
}

// The pointer leads into the constant table and stays valid; null means that the kind has no
// numbered objects.
const ObjectKind* numberedObjectKind(FragmentKind kind) {
    const auto found = std::ranges::find(kObjectKinds, kind, &ObjectKind::kind);
    return found == std::end(kObjectKinds) ? nullptr : &*found;
}

// The number that the compiler gives a description block's text: its own when it names an object of the
// kind (the gaps between them included), else the kind's first.
long ownerOf(long number, const std::set<long>& numbers) {
    // With rooms 2, 5 and 9, the number 7 stays 7, while 999 and 1 both become 2. The test for an
    // empty set must stand first, as begin and rbegin may not be dereferenced there; the number is
    // then kept as written.
    if (numbers.empty() || (number >= *numbers.begin() && number <= *numbers.rbegin())) return number;
    return *numbers.begin();
}

/// Where a description block stands first, and the number written after its opening.
struct Place {
    std::string file;
    int line = 0;
    long number = 0;
};

// "ROOM_DESCR 999 (the compiler puts its text on the first room, 2)".
std::string blockOf(std::string_view opening, long number, long owner, std::string_view object) {
    std::string text = std::string(opening) + " " + std::to_string(number);
    if (owner == number) return text;
    return text + " (the compiler puts its text on the first " + std::string(object) + ", " +
           std::to_string(owner) + ")";
}

// One owner serves for both blocks, because the caller has found them under the same opening and
// owner. Each number is still shown as written, with the owner added where the two differ.
std::string descriptionTwice(const BlockUse& block, long owner, const Place& first, std::string_view object) {
    std::string message = "Duplicate description: " + blockOf(block.opening, block.number, owner, object) +
                          ", and " + first.file + ":" + std::to_string(first.line) + " gives " +
                          blockOf(block.opening, first.number, owner, object) + " too";
    // The number of a SPECIAL block is the destination, so the clash lies between two specials
    // with one target and needs explaining to an author who sees two different rooms.
    if (block.opening == "SPECIAL") {
        message +=
            ": a SPECIAL block carries the room that the special leads to, and two rooms' specials "
            "lead to room " +
            std::to_string(owner);
    }
    return message;
}

// Why the compiler stores a range's end as it does; empty when it stores the number written.
std::string storedBecause(std::string_view written, const ReadNumber& number, const StoredArgument& stored) {
    // Reasons are listed in the order in which the value changes: the digits as read, then the
    // 16-bit value, then a replacement made for the argument's type. More than one can apply to
    // the same end.
    std::vector<std::string> reasons;
    if (!number.asWritten) {
        reasons.push_back("the compiler reads " + quoted(written) + " as " + std::string(number.digits));
    }
    if (number.stored != number.value) {
        reasons.push_back(std::string(number.digits) + " is " + std::to_string(number.stored) +
                          " in AGT's 16 bits");
    }
    if (!stored.replaced.empty()) reasons.push_back(stored.replaced);
    std::string text;
    for (const std::string& reason : reasons) text += (text.empty() ? "" : "; ") + reason;
    return text;
}

void checkRange(Fragment& fragment, const RangeUse& range, const Catalogue& catalogue) {
    const language::Opcode* opcode = language::findOpcode(range.token);
    const auto first = compilerNumber(range.ends[0]);
    const auto second = compilerNumber(range.ends[1]);
    // Without a known token there are no argument types, and without two numbers nothing to
    // compare, so such a range gets no finding here. The lines below rely on all three being
    // present.
    if (opcode == nullptr || !first || !second) return;
    const StoredArgument low = storedArgument(*first, opcode->types[0], catalogue);
    const StoredArgument high = storedArgument(*second, opcode->types[1], catalogue);
    // The stored values decide, not the written ones: a range that looks ascending can fail and
    // one that looks descending can pass. Equal ends pass.
    if (low.value <= high.value) return;
    std::string reasons = storedBecause(range.ends[0], *first, low);
    const std::string more = storedBecause(range.ends[1], *second, high);
    // The separator is added only when both ends have reasons. If neither has, the numbers were
    // stored as written and the message simply says that the range runs from high to low.
    if (!more.empty()) reasons += (reasons.empty() ? "" : "; ") + more;
    const std::string written = range.token + " " + shown(range.ends[0]) + " " + shown(range.ends[1]);
    add(fragment, range.line, Severity::Error,
        "First argument of range should be smaller than second: " + written +
            (reasons.empty() ? " runs from high to low"
                             : " is stored as " + std::to_string(low.value) + " " +
                                   std::to_string(high.value) + ": " + reasons));
}

}  // namespace

void checkObjectNumbers(std::span<Fragment> fragments) {
    // The kind is part of the key, so ROOM 5 and NOUN 5 do not count as duplicates; checkOrder
    // reports that pair instead.
    std::map<std::pair<FragmentKind, long>, const Fragment*> declared;
    std::map<FragmentKind, Span> spans;
    for (Fragment& fragment : fragments) {
        const ObjectKind* kind = numberedObjectKind(fragment.kind);
        if (kind == nullptr || !fragment.declared) continue;
        const long number = *fragment.declared;
        // A bad number is reported once and then left out of both maps, so it cannot cause further
        // findings about duplicates, order or the span around 1000.
        if (auto problem = numberProblem(*kind, number)) {
            add(fragment, fragment.declaredAt, Severity::Error, std::move(*problem));
            continue;
        }
        // The first declaration stays in the map, so a third file with the same number also names
        // the first one. A duplicate need not widen the span, as its number is already in it.
        const auto [first, fresh] = declared.try_emplace({fragment.kind, number}, &fragment);
        if (!fresh) {
            add(fragment, fragment.declaredAt, Severity::Error,
                std::string(kind->duplicate) + ": " + declaration(*kind, number) + " is declared in " +
                    first->second->file + " too");
        } else if (kind->ordered) {
            widen(spans[fragment.kind], fragment);
        }
    }
    // Looking up a kind that declared nothing adds an empty Span, which the checks below accept.
    // The references stay valid through later insertions because std::map does not move its
    // elements.
    const Span& rooms = spans[FragmentKind::Room];
    const Span& nouns = spans[FragmentKind::Noun];
    const Span& creatures = spans[FragmentKind::Creature];
    checkOrder(kObjectKinds[0], rooms, kObjectKinds[1], nouns);
    checkOrder(kObjectKinds[1], nouns, kObjectKinds[2], creatures);
    // Needed only without nouns. With them, the two checks above already imply it: the top room
    // lies below the lowest noun, and the highest noun below the lowest creature.
    if (nouns.lowest == nullptr) checkOrder(kObjectKinds[0], rooms, kObjectKinds[2], creatures);
    for (const ObjectKind& kind : kObjectKinds) {
        if (kind.ordered) checkAcross1000(kind, spans[kind.kind]);
    }
}

void checkDescriptions(std::span<Fragment> fragments, const Catalogue& catalogue) {
    // Keyed by the opening and the owner, not the written number, so that blocks with different
    // numbers meet when their texts go to the same object.
    std::map<std::pair<std::string, long>, Place> given;
    for (Fragment& fragment : fragments) {
        const ObjectKind* kind = numberedObjectKind(fragment.kind);
        const std::set<long>* numbers = catalogue.numbersOf(fragment.kind);
        if (kind == nullptr || numbers == nullptr) continue;
        for (const BlockUse& block : fragment.blocks) {
            // A SPECIAL block belongs to the room that the special leads to: a room, whoever holds it.
            const long owner = ownerOf(block.number, *numbers);
            // With rooms 2 to 10, ROOM_DESCR 999 gets owner 2 and so clashes with ROOM_DESCR 2.
            // The first block keeps the entry, and each later one is compared with it.
            const auto [first, fresh] =
                given.try_emplace({block.opening, owner},
                                  Place{.file = fragment.file, .line = block.line, .number = block.number});
            if (fresh) continue;
            // Whether the compiler judges a number it has put in place of another is not known: a warning.
            const bool asWritten = block.number == owner && first->second.number == owner;
            std::string message = descriptionTwice(block, owner, first->second, kind->object);
            if (!asWritten) message += "; one of the two texts is lost, or the compiler refuses the game";
            add(fragment, block.line, asWritten ? Severity::Error : Severity::Warning, std::move(message));
        }
    }
}

// True when the word is a part of one of AGT's built-in verbs of two words or three ("go" of "go in").
bool isPartOfABuiltInVerb(std::string_view word) {
    for (const language::BuiltInVerb& verb : language::builtInVerbs()) {
        for (const std::string_view words : verb.words) {
            // Single words are skipped: they are verbs in their own right, which the caller has
            // already looked up in the dictionary.
            if (words.find(' ') == std::string_view::npos) continue;
            for (const std::string_view part : wordsOf(words)) {
                if (sameWord(part, word)) return true;
            }
        }
    }
    return false;
}

void checkRoomSynonyms(std::span<Fragment> fragments, const std::vector<std::string>& ownVerbs) {
    const language::Dictionary builtIn = language::Dictionary::builtIn();
    for (Fragment& fragment : fragments) {
        for (const BodyLine& line : fragment.body) {
            if (line.keyword != "ROOM_SYNONYMS") continue;
            const std::string_view verb = keywordLine(line.value).keyword;
            // Only the word from the line is put in lower case, so ownVerbs must hold its verbs in
            // lower case for them to be found.
            const bool ownVerb = std::ranges::find(ownVerbs, lowerCase(verb)) != ownVerbs.end();
            // A full verb is accepted before the search for parts of longer verbs, so a word that
            // is both gets no warning. A line without any word falls through to the error.
            if (!verb.empty() && (builtIn.verbOf(verb) || ownVerb)) continue;
            if (!verb.empty() && isPartOfABuiltInVerb(verb)) {
                add(fragment, line.line, Severity::Warning,
                    "ROOM_SYNONYMS begins with " + quoted(verb) +
                        ", a word of a built-in verb of two words but no verb of its own: whether the "
                        "compiler takes it is not known");
                continue;
            }
            add(fragment, line.line, Severity::Error,
                "Invalid initial verb in ROOM_SYNONYM: ROOM_SYNONYMS begins with a verb of the game "
                "(MAGIC_WORD and CHANGE_LOCATION are verbs), and " +
                    (verb.empty() ? std::string("this one has no word") : quoted(verb) + " is none"));
        }
    }
}

void checkLabels(std::span<Fragment> fragments) {
    // Filled from all fragments before any label is judged, so a #define in a later file counts
    // for a label in an earlier one. Names and labels are both put in lower case, which makes the
    // match ignore case.
    std::set<std::string> defined;
    for (const Fragment& fragment : fragments) {
        for (const std::string& name : fragment.defines) defined.insert(lowerCase(name));
    }
    for (Fragment& fragment : fragments) {
        for (const Label& label : fragment.labels) {
            const std::string written = quoted("[" + label.name + "]");
            if (defined.contains(lowerCase(label.name))) {
                add(fragment, label.line, Severity::Warning,
                    written +
                        " is a label that a #define of the game gives: what the compiler makes of it is "
                        "not checked");
            } else {
                add(fragment, label.line, Severity::Error,
                    "Undefined label: in a keyword line [ begins a label, and no #define gives " + written);
            }
        }
    }
}

void checkIncludes(std::span<Fragment> fragments,
                   const std::optional<std::vector<std::string>>& directoryNames) {
    for (Fragment& fragment : fragments) {
        for (const Include& include : fragment.includes) {
            // False both when the file is missing and when the directory's names are not known, so
            // the branches below must test directoryNames again to tell the two apart.
            const bool there =
                directoryNames && std::ranges::any_of(*directoryNames, [&](const std::string& name) {
                    return sameWord(name, include.name);
                });
            // Tested first because a missing name is an error whether or not the directory is
            // known.
            if (include.name.empty()) {
                add(fragment, include.line, Severity::Error,
                    "#include without a file's name: the compiler stops at it, with no game");
            } else if (directoryNames && !there) {
                add(fragment, include.line, Severity::Error,
                    "#include " + shown(include.name) +
                        ": the game's directory has no such file, and the compiler stops at it, with no "
                        "game");
            } else {
                // Reached when the file is there or when the directory is unknown; the end of the
                // message tells which.
                add(fragment, include.line, Severity::Warning,
                    "#include " + shown(include.name) + ": the compiler reads that file's lines here" +
                        (there ? ", which gather does not check"
                               : ", and stops when the game's directory lacks it; gather does not see it"));
            }
        }
    }
}

// Each range is judged by itself, but the catalogue is needed because the value stored for an end
// can depend on it.
void checkRanges(std::span<Fragment> fragments, const Catalogue& catalogue) {
    for (Fragment& fragment : fragments) {
        for (const RangeUse& range : fragment.ranges) checkRange(fragment, range, catalogue);
    }
}

}  // namespace gather
