/*
 * Turns the files read from a folder into the game's object files, sorted as the game files take
 * them. objectFilesOf puts each name through classifyFileName, has numberOfName read the number of
 * a numbered kind, and sorts what it kept; countsOf then tallies such a list by kind. Trouble with
 * a name becomes a finding on its object, which stays in the list. Names and bytes are handed on
 * partly as views, so the caller's files must outlive the results.
 */
#include "gather/read/object_files.hpp"

#include <algorithm>
#include <limits>
#include <tuple>

#include "compiler/compiler.hpp"
#include "gather/shown_text.hpp"
#include "language/words.hpp"

namespace gather {
namespace {

// Stands in for a missing number when sorting. It lies above kHuge, where digitsNumber stops, so
// unnumbered objects come after the numbered ones of their kind.
constexpr long kNoNumber = std::numeric_limits<long>::max();
constexpr long kHuge = 1'000'000'000;

// The names of the game files that gather writes, which are no object files.
constexpr std::string_view kWrittenFiles[] = {"GAME.DAT", "GAME.CMD", "GAME.MSG", "GAME.TTL", "GAME.AGX"};

// The empty text needs its own test, because all_of holds for it and it would read as 0. Leading
// zeros add nothing: 007 is 7.
std::optional<long> digitsNumber(std::string_view text) {
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    long value = 0;
    for (const char c : text) value = std::min(value * 10 + (c - '0'), kHuge);
    return value;
}

Finding warningIn(const std::string& file, std::string message) {
    return {.file = file, .severity = Severity::Warning, .message = std::move(message)};
}

// The number of a numbered file's name, with what is wrong with the name.
std::optional<long> numberOfName(const std::string& file, const FileName& name,
                                 std::vector<Finding>& findings) {
    const std::string object(language::objectKind(name.kind).name);
    // The missing letter does not end the reading: 301.chr is creature 301 with one warning, while
    // x301.chr gets a second, since x301 is not made of digits.
    if (name.lacksLetter) {
        findings.push_back(
            warningIn(file, "a creature's file is named c and the creature's number, as c301.chr"));
    }
    const auto number = digitsNumber(name.numberText);
    if (!number) {
        findings.push_back(warningIn(
            file, name.numberText.empty()
                      ? "the file's name holds no " + object + " number"
                      : "the " + object + " number " + quoted(name.numberText) + " is not made of digits"));
    }
    return number;
}

}  // namespace

std::optional<FileName> classifyFileName(std::string_view name) {
    // Compared with case, before the name is lowered: GAME.TTL is left out here, while game.ttl
    // goes on to be matched as the title.
    if (std::ranges::find(kWrittenFiles, name) != std::end(kWrittenFiles)) return std::nullopt;
    const std::string lower = language::lowerCase(name);
    for (const language::ObjectKindFacts& kind : language::kObjectKinds) {
        if (!kind.fixedName.empty()) {
            if (lower == kind.fixedName) return FileName{.kind = kind.kind};
            continue;
        }
        if (!std::string_view(lower).ends_with(kind.extension)) continue;
        // Cut from `name`, not from `lower`, which dies with this call; so the text keeps the
        // folder's spelling for the warnings and is valid while the caller's name is.
        FileName file{.kind = kind.kind, .numberText = name.substr(0, name.size() - kind.extension.size())};
        if (!kind.filePrefix.empty()) {
            file.lacksLetter =
                !std::string_view(language::lowerCase(file.numberText)).starts_with(kind.filePrefix);
            // C301.chr leaves 301. A name without the prefix keeps all its text before the
            // extension.
            if (!file.lacksLetter) file.numberText.remove_prefix(kind.filePrefix.size());
        }
        return file;
    }
    return std::nullopt;
}

std::vector<ObjectFile> objectFilesOf(std::span<const SourceFile> files) {
    std::vector<ObjectFile> objects;
    for (const SourceFile& file : files) {
        const auto name = classifyFileName(file.name);
        if (!name) continue;
        ObjectFile object{.kind = name->kind, .file = file.name};
        if (language::objectKind(name->kind).fixedName.empty())
            object.number = numberOfName(file.name, *name, object.findings);
        // A view, not a copy: changing or destroying the source file's bytes would leave it
        // dangling.
        object.bytes = file.bytes;
        objects.push_back(std::move(object));
    }
    // By number and not by text, so 2.dta comes before 10.dta. The file's name settles equal
    // numbers, 012.dta before 12.dta, so that the order does not hang on how the folder was
    // listed.
    std::ranges::sort(objects, {}, [](const ObjectFile& object) {
        return std::tuple(object.kind, object.number.value_or(kNoNumber), std::string_view(object.file));
    });
    return objects;
}

GatheredCounts countsOf(std::span<const ObjectFile> files) {
    GatheredCounts counts;
    for (const ObjectFile& file : files) {
        switch (file.kind) {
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
            // game.inf and game.ttl have no count.
            default:
                break;
        }
    }
    return counts;
}

}  // namespace gather
