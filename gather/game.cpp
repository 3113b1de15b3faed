/*
 * Turns a directory's files into one checked game. readFragments picks out the object files by
 * name, sorts them and reads each; checkGame holds the fragments against one another through a
 * catalogue of the whole game, and gatherGame joins them into the game files when no error was
 * found. The order of the fragments matters: the duplicate check walks back over neighbours, and
 * dummy verbs are numbered as the commands come. File findings gather in their own fragment while
 * the checks run, and checkGame copies them into one list at the end.
 */
#include "gather/game.hpp"

#include <algorithm>
#include <limits>
#include <set>
#include <tuple>

#include "gather/catalogue.hpp"
#include "gather/game_checks.hpp"
#include "gather/source_text.hpp"
#include "language/header_grammar.hpp"
#include "language/object_numbers.hpp"
#include "language/objects.hpp"
#include "language/verbs.hpp"

namespace gather {
namespace {

// Sort key of a file whose name gives no number: the largest long puts it behind the numbered
// files of its kind, so x.dta comes after 12.dta.
constexpr long kNoRange = std::numeric_limits<long>::max();

const language::ObjectKindFacts& numberedKind(FragmentKind kind) {
    return language::objectKind(kind);
}

std::string_view fixedName(FragmentKind kind) {
    return language::objectKind(kind).fixedName;
}

Finding errorIn(const std::string& file, int line, std::string message) {
    return {.file = file, .line = line, .severity = Severity::Error, .message = std::move(message)};
}

Finding warningIn(const std::string& file, int line, std::string message) {
    return {.file = file, .line = line, .severity = Severity::Warning, .message = std::move(message)};
}

// The number of a numbered file's name, with what is wrong with the name.
std::optional<long> numberOfName(const std::string& file, const FileName& name,
                                 std::vector<Finding>& findings) {
    const language::ObjectKindFacts& kind = numberedKind(name.kind);
    const std::string object(kind.name);
    // A missing letter costs only a warning: the digits are still read, so 301.chr goes on as
    // creature 301.
    if (name.lacksLetter) {
        findings.push_back(
            warningIn(file, 0, "a creature's file is named c and the creature's number, as c301.chr"));
    }
    const auto number = digitsNumber(name.numberText);
    if (!number) {
        findings.push_back(warningIn(
            file, 0,
            name.numberText.empty()
                ? "the file's name holds no " + object + " number"
                : "the " + object + " number " + quoted(name.numberText) + " is not made of digits"));
        return std::nullopt;
    }
    // A number out of range is reported but still returned, so the file keeps its place in the
    // order and is read with that number.
    if (!kind.numbers.contains(*number)) {
        findings.push_back(warningIn(file, 0,
                                     object + " number " + std::string(name.numberText) + " is outside " +
                                         std::to_string(kind.numbers.low) + "-" +
                                         std::to_string(kind.numbers.high)));
    }
    return number;
}

// Comparing kinds is enough because reportDuplicates asks only about the game information and the
// title, which carry no number. For rooms it would take 12.dta and 13.dta for the same object.
bool sameObject(const Fragment& a, const Fragment& b) {
    return a.kind == b.kind;
}

// Whatever is not the game information is called the title here, so a caller must filter out the
// other kinds first.
std::string objectOf(const Fragment& fragment) {
    return fragment.kind == FragmentKind::GameInfo ? "the game information" : "the title";
}

// A second game.inf or game.ttl (the numbered objects declared twice are the compiler's to refuse).
void reportDuplicates(std::vector<Fragment>& fragments) {
    for (std::size_t i = 1; i < fragments.size(); ++i) {
        if (fragments[i].kind != FragmentKind::GameInfo && fragments[i].kind != FragmentKind::Title) continue;
        // Walks back to the first fragment of the run, so that each extra file is reported against
        // the same one: with titles at 4, 5 and 6, the one at 6 starts from 5 and stops at 4. This
        // works only on fragments sorted by kind.
        std::size_t first = i - 1;
        while (first > 0 && sameObject(fragments[first - 1], fragments[i])) --first;
        // The walk stays on the neighbour of another kind when the fragment is the first of its
        // own; then there is nothing to report.
        if (!sameObject(fragments[first], fragments[i])) continue;
        fragments[i].findings.push_back(
            warningIn(fragments[i].file, 0,
                      "a second file for " + objectOf(fragments[i]) + ", beside " + fragments[first].file));
    }
}

// The catalogue must already hold every fragment, because a file may name an object that is read
// after it. A reference that fails is a warning, so it does not keep the game files from being
// joined.
void checkReferences(Fragment& fragment, const Catalogue& catalogue) {
    for (const Reference& reference : fragment.references) {
        if (auto problem = checkReference(reference, catalogue)) {
            fragment.findings.push_back(warningIn(fragment.file, reference.line, std::move(*problem)));
        }
    }
}

/// Gives the verbs that AGT lacks their dummy verbs, in the order of the commands and of their lines: a
/// COMMAND header's verb, then those of its RedirectTo commands. Then reads every header as the compiler
/// does, with the game's dictionary.
class HeaderCheck {
  public:
    // Both arguments are kept by reference and changed by declare, so they must outlive this
    // object; the verbs land directly in the caller's list.
    HeaderCheck(std::vector<std::string>& ownVerbs, language::Dictionary& dictionary)
        : ownVerbs_(ownVerbs), dictionary_(dictionary) {}

    void declare(Fragment& command) {
        if (command.header) declare(command, *command.header);
        for (const CommandHeader& redirect : command.redirects) declare(command, redirect);
    }

    // Must run after declare has seen every command: a header may use a verb that only a later
    // command brings into the dictionary.
    void check(Fragment& command) const {
        if (command.header) check(command, *command.header, "");
        for (const CommandHeader& redirect : command.redirects) check(command, redirect, "RedirectTo: ");
    }

  private:
    void declare(Fragment& command, const CommandHeader& header) {
        const language::Header read = language::readHeader(header.text, dictionary_).header;
        if (!read.ownVerb) return;
        // The place in the list, counted from 1, is the dummy verb's number: with two verbs
        // already there, the next becomes DUMMY_VERB3.
        const int number = static_cast<int>(ownVerbs_.size()) + 1;
        if (number > language::kDummyVerbs) {
            // A refused verb enters neither the list nor the dictionary, so check meets it again
            // as unknown and needs this set to avoid a second complaint.
            refused_.insert(read.verb);
            return report(command, header.line, Severity::Error,
                          quoted(read.verb) + " would be verb " + std::to_string(number) +
                              " of the game's own: AGT has only DUMMY_VERB1 to DUMMY_VERB" +
                              std::to_string(language::kDummyVerbs));
        }
        ownVerbs_.push_back(read.verb);
        dictionary_.addOwnVerb(read.verb);
        report(command, header.line, Severity::Note,
               quoted(read.verb) + " is not one of AGT's verbs: GAME.DAT declares it as DUMMY_VERB" +
                   std::to_string(number));
    }

    // A header whose verb found no dummy verb has its error already, from declare.
    void check(Fragment& command, const CommandHeader& header, std::string_view label) const {
        const language::HeaderReading reading = language::readHeader(header.text, dictionary_);
        if (reading.header.ownVerb && refused_.contains(reading.header.verb)) return;
        for (const language::Verdict& verdict : reading.verdicts) {
            report(command, header.line, verdict.severity, std::string(label) + verdict.message);
        }
    }

    static void report(Fragment& command, int line, Severity severity, std::string message) {
        command.findings.push_back(
            {.file = command.file, .line = line, .severity = severity, .message = std::move(message)});
    }

    std::vector<std::string>& ownVerbs_;
    language::Dictionary& dictionary_;
    std::set<std::string, std::less<>> refused_;
};

void reportMissingFiles(const std::vector<Fragment>& fragments, std::vector<Finding>& findings) {
    const auto has = [&](FragmentKind kind) {
        return std::ranges::any_of(fragments,
                                   [&](const Fragment& fragment) { return fragment.kind == kind; });
    };
    if (!has(FragmentKind::GameInfo)) {
        findings.push_back({.file = std::string(fixedName(FragmentKind::GameInfo)),
                            .severity = Severity::Warning,
                            .message = "no such file: run the finisher to write it"});
    }
    if (!has(FragmentKind::Title)) {
        findings.push_back(
            {.file = std::string(fixedName(FragmentKind::Title)),
             .severity = Severity::Warning,
             .message = "no such file: the game has no title screen (t in the designer's menu)"});
    }
    const bool objects = std::ranges::any_of(fragments, [](const Fragment& fragment) {
        return fragment.kind != FragmentKind::GameInfo && fragment.kind != FragmentKind::Title;
    });
    // Only a directory without a single numbered object gets an error, which stops the join. A
    // noun without any room is just a warning.
    if (!objects) {
        findings.push_back(
            errorIn("", 0, "there is no room file (NUMBER.dta) here: a game needs at least one room"));
    } else if (!has(FragmentKind::Room)) {
        findings.push_back(warningIn("", 0, "there is no room file (NUMBER.dta) here: the game has no room"));
    }
}

// Counts files, not distinct objects: two files that give the same room number add two.
GatheredCounts countsOf(const std::vector<Fragment>& fragments) {
    GatheredCounts counts;
    for (const Fragment& fragment : fragments) {
        switch (fragment.kind) {
            case FragmentKind::Room:
                ++counts.rooms;
                break;
            case FragmentKind::Noun:
                ++counts.nouns;
                break;
            case FragmentKind::Creature:
                ++counts.creatures;
                break;
            case FragmentKind::Message:
                ++counts.messages;
                break;
            case FragmentKind::Command:
                ++counts.commands;
                break;
            // The game information and the title have no count. A new kind would also end here
            // unnoticed until it gets a case of its own.
            default:
                break;
        }
    }
    return counts;
}

}  // namespace

std::vector<Fragment> readFragments(std::span<const SourceFile> files) {
    // The files are put in the order of the game files first (by kind, number and name), so that no
    // fragment is moved once read.
    struct Named {
        const SourceFile* file;
        FileName name;
        std::optional<long> number;
        std::vector<Finding> findings;
    };
    std::vector<Named> named;
    for (const SourceFile& file : files) {
        const auto name = classifyFileName(file.name);
        // Other files in the directory are passed over without a finding.
        if (!name) continue;
        Named entry{.file = &file, .name = *name, .number = std::nullopt, .findings = {}};
        if (name->kind != FragmentKind::GameInfo && name->kind != FragmentKind::Title) {
            entry.number = numberOfName(file.name, *name, entry.findings);
        }
        named.push_back(std::move(entry));
    }
    // The name settles ties, which keeps the order independent of how the directory was listed:
    // when 012.dta and 12.dta give the same number, 012.dta goes first.
    std::ranges::sort(named, {}, [](const Named& entry) {
        return std::tuple(entry.name.kind, entry.number.value_or(kNoRange),
                          std::string_view(entry.file->name));
    });
    std::vector<Fragment> fragments;
    fragments.reserve(named.size());
    for (Named& entry : named) {
        Fragment& fragment = fragments.emplace_back(readFragment(
            entry.name.kind, entry.file->name, entry.number, entry.file->bytes, entry.name.numberText));
        fragment.findings.insert(fragment.findings.begin(), entry.findings.begin(), entry.findings.end());
    }
    return fragments;
}

std::optional<FileName> classifyFileName(std::string_view name) {
    // This comparison is exact, while the object names below are compared in lower case.
    if (std::ranges::find(kGameFileNames, name) != kGameFileNames.end()) return std::nullopt;
    const std::string lower = lowerCase(name);
    for (const language::ObjectKindFacts& kind : language::kObjectKinds) {
        if (!kind.fixedName.empty()) {
            if (lower == kind.fixedName) return FileName{.kind = kind.kind};
            continue;
        }
        if (!std::string_view(lower).ends_with(kind.extension)) continue;
        // Cut from the name as given, not from the lower-case copy, which dies with this call; it
        // also keeps the author's spelling for messages. The view points into the caller's
        // characters, which must live as long as the result.
        FileName file{.kind = kind.kind, .numberText = name.substr(0, name.size() - kind.extension.size())};
        if (!kind.filePrefix.empty()) {
            // With the prefix c, both c301.chr and C301.chr leave 301, while 301.chr keeps its
            // whole text and is marked as lacking the letter.
            file.lacksLetter = !std::string_view(lowerCase(file.numberText)).starts_with(kind.filePrefix);
            if (!file.lacksLetter) file.numberText.remove_prefix(kind.filePrefix.size());
        }
        return file;
    }
    return std::nullopt;
}

// Looks only at the gathered list, so a fragment's own findings count once checkGame has copied
// them there.
int Gathering::count(Severity severity) const {
    return static_cast<int>(std::ranges::count(findings, severity, &Finding::severity));
}

Gathering checkGame(std::vector<Fragment> fragments,
                    const std::optional<std::vector<std::string>>& directoryNames) {
    Gathering gathering;
    reportDuplicates(fragments);

    Catalogue catalogue;
    // The catalogue is filled completely before any check reads it, and the dictionary is built
    // from it.
    for (const Fragment& fragment : fragments) catalogue.add(fragment);
    auto dictionary = language::Dictionary::closed(catalogue.things, {}, catalogue.words);
    HeaderCheck headers(gathering.ownVerbs, dictionary);
    for (Fragment& fragment : fragments) {
        checkReferences(fragment, catalogue);
        // Commands are declared in fragment order, which fixes the number of each dummy verb.
        if (fragment.kind == FragmentKind::Command) headers.declare(fragment);
    }
    for (Fragment& fragment : fragments) {
        if (fragment.kind == FragmentKind::Command) headers.check(fragment);
    }
    checkObjectNumbers(fragments);
    checkDescriptions(fragments, catalogue);
    // Needs the list of own verbs finished, so it stands after the declaring loop.
    checkRoomSynonyms(fragments, gathering.ownVerbs);
    checkLabels(fragments);
    checkIncludes(fragments, directoryNames);
    checkRanges(fragments, catalogue);

    reportMissingFiles(fragments, gathering.findings);
    for (Fragment& fragment : fragments) {
        // Sorting waits until the last check has added its findings. Being stable, it leaves
        // findings of the same line in the order in which they were found.
        std::ranges::stable_sort(fragment.findings, {}, &Finding::line);
        gathering.findings.insert(gathering.findings.end(), fragment.findings.begin(),
                                  fragment.findings.end());
    }
    gathering.counts = countsOf(fragments);
    gathering.fragments = std::move(fragments);
    return gathering;
}

Gathering gatherGame(std::span<const SourceFile> files,
                     const std::optional<std::vector<std::string>>& directoryNames) {
    Gathering gathering = checkGame(readFragments(files), directoryNames);
    // Warnings and notes do not stop the join; a single error leaves the files as a new Gathering
    // has them, while findings, counts and fragments are still returned.
    if (gathering.count(Severity::Error) == 0) {
        gathering.files = joinGameFiles(gathering.fragments, gathering.ownVerbs);
    }
    return gathering;
}

}  // namespace gather
