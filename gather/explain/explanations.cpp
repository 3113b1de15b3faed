/*
 * Adds findings that put the compiler's result into the author's terms: what is missing, what the
 * player will not see, and which question to answer again. explain serves a directory of object
 * files and explainGame a single source; both end in explainCompiledGame, which needs the compiled
 * model alone. The checks append to one list and never read it, so the order of the calls sets
 * just the order of the findings. File names tie the two sides together: a place in the model
 * leads to a name, and the name to the object file with its kind, number and bytes.
 */
#include "gather/explain/explanations.hpp"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "gather/explain/designer_questions.hpp"
#include "gather/shown_text.hpp"
#include "language/words.hpp"

namespace gather {
namespace {

using language::DescriptionBlock;
using language::ObjectKind;
using Text = DescriptionBlock::Text;

Finding warningAt(std::string file, int line, std::string message) {
    return {
        .file = std::move(file), .line = line, .severity = Severity::Warning, .message = std::move(message)};
}

// An index outside the list throws std::out_of_range instead of reading past it. The reference is
// into the compilation and lives as long as it does.
const std::string& fileOf(const compiler::Compilation& compilation, const compiler::Place& place) {
    return compilation.files.at(static_cast<std::size_t>(place.file));
}

// Looks at the kinds of the files present, not at what they hold, so an empty room file counts as
// a room file here; emptyFiles tells of it.
void missingFiles(const std::vector<ObjectFile>& files, std::vector<Finding>& findings) {
    const auto has = [&](FragmentKind kind) {
        return std::ranges::any_of(files, [&](const ObjectFile& file) { return file.kind == kind; });
    };
    if (!has(FragmentKind::GameInfo)) {
        findings.push_back({.file = std::string(language::objectKind(ObjectKind::GameInfo).fixedName),
                            .severity = Severity::Warning,
                            .message = "no such file: run the finisher to write it"});
    }
    if (!has(FragmentKind::Title)) {
        findings.push_back(
            {.file = std::string(language::objectKind(ObjectKind::Title).fixedName),
             .severity = Severity::Warning,
             .message = "no such file: the game has no title screen (t in the designer's menu)"});
    }
    // A kind without a fixed file name is one whose files are named by number, so this asks
    // whether there is any such object at all.
    const bool objects = std::ranges::any_of(
        files, [](const ObjectFile& file) { return language::objectKind(file.kind).fixedName.empty(); });
    if (!objects) {
        // With no numbered object the finding keeps Finding's default severity. Once there is some
        // other object, the lack of a room is given as a warning below.
        findings.push_back(
            {.message = "there is no room file (NUMBER.dta) here: a game needs at least one room"});
    } else if (!has(FragmentKind::Room)) {
        findings.push_back({.severity = Severity::Warning,
                            .message = "there is no room file (NUMBER.dta) here: the game has no room"});
    }
}

void emptyFiles(const std::vector<ObjectFile>& files, std::vector<Finding>& findings) {
    for (const ObjectFile& file : files) {
        // The title is left out: its blank lines may be the picture the author wants.
        if (file.kind == FragmentKind::Title) continue;
        // This is true of a file without any bytes as well, so the message below tells the two
        // cases apart.
        const bool blank = std::ranges::all_of(
            file.bytes, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
        if (!blank) continue;
        findings.push_back(warningAt(file.file, 0,
                                     file.bytes.empty()
                                         ? "the file is empty: the game has nothing of it"
                                         : "the file holds blank lines only: the game has nothing of it"));
    }
}

// A room, noun or creature whose block declares another number than its file's name.
void numbersOfNames(const std::vector<ObjectFile>& files, const compiler::Compilation& compilation,
                    std::vector<Finding>& findings) {
    // The keys are views of the names inside `files`, which must not change while the map is in
    // use. Of two files with one name, the first is kept.
    std::unordered_map<std::string_view, const ObjectFile*> byName;
    for (const ObjectFile& file : files) byName.emplace(file.file, &file);
    const auto check = [&](ObjectKind kind, int number, const compiler::Place& place) {
        const std::string& name = fileOf(compilation, place);
        const auto found = byName.find(name);
        // A place in a file that is not among the object files has no name to compare with.
        if (found == byName.end()) return;
        const ObjectFile* file = found->second;
        // Stays silent unless the file is of the same kind and has a number in its name. A room
        // file numbered 5 whose block declares 7 passes all three tests and is told of, at the
        // line of the declaration.
        if (file->kind != kind || !file->number || *file->number == number) return;
        const language::ObjectKindFacts& facts = language::objectKind(kind);
        findings.push_back(warningAt(name, place.line,
                                     "the file is named for " + std::string(facts.name) + " " +
                                         std::to_string(*file->number) + " but holds " +
                                         std::string(facts.keyword) + " " + std::to_string(number) +
                                         ": the game knows the object by this line"));
    };
    for (const auto& room : compilation.model.rooms) check(ObjectKind::Room, room.number, room.place);
    // `things` holds nouns and creatures together, so the kind comes from each one.
    for (const auto& thing : compilation.model.things) check(thing.kind, thing.number, thing.place);
}

// A noun's or creature's name line that the compiler passed over, for it begins with a comment character.
// The designer writes the name on the line after the opening one, so in its files that line was never a
// comment; in any source, a short description that reads as a keyword (the compiler's note) shows that the
// compiler took the lines below for the name, the adjective and the short description.
void namesPassedOver(const compiler::Compilation& compilation,
                     const std::function<bool(const std::string&)>& designersFile,
                     std::vector<Finding>& findings) {
    for (const auto& thing : compilation.model.things) {
        if (thing.namePlace.line <= thing.place.line + 1 || thing.namePlace.file != thing.place.file)
            continue;
        const std::string& name = fileOf(compilation, thing.place);
        const bool keywordTaken = std::ranges::any_of(compilation.diagnostics, [&](const auto& diagnostic) {
            return diagnostic.file == name && diagnostic.line == thing.namePlace.line + 2 &&
                   diagnostic.message == "Suspicious short description.";
        });
        // Either sign is enough. Without both, the gap may be a true comment in a source written
        // by hand, and nothing is said.
        if (!keywordTaken && !designersFile(name)) continue;
        const std::string kind(language::objectKind(thing.kind).name);
        findings.push_back(
            {.file = name,
             .line = thing.place.line + 1,
             .message = "the name begins with a comment character (! ; * >): the compiler passes "
                        "over the line and takes the next one, the adjective, for the " +
                        kind + "'s name" +
                        (keywordTaken ? ", and a keyword line for its short description" : "") +
                        "; give the " + kind + " a name that begins otherwise"});
    }
}

// The line of an object file, its first being 1; empty past its end.
std::string_view lineOf(std::string_view bytes, int line) {
    for (int at = 1; at < line; ++at) {
        const auto end = bytes.find('\n');
        if (end == std::string_view::npos) return {};
        bytes.remove_prefix(end + 1);
    }
    return bytes.substr(0, bytes.find('\n'));
}

// Where the compiler warns about a line or refuses it, and a question of the designer's or the
// finisher's wrote it, the author mends it by answering that question again.
void questionsToAnswerAgain(const std::vector<ObjectFile>& files, const compiler::Compilation& compilation,
                            std::vector<Finding>& findings) {
    std::unordered_map<std::string_view, const ObjectFile*> byName;
    // The lines that already have their note, so that two diagnostics on one line give a single
    // piece of advice.
    std::vector<std::pair<std::string_view, int>> told;
    for (const compiler::Diagnostic& diagnostic : compilation.diagnostics) {
        // A misread is of the lines below, not of the answer the line holds.
        if (diagnostic.severity == compiler::Severity::Note || diagnostic.line == 0 || diagnostic.misread)
            continue;
        // Filled at the first diagnostic that needs it, so a game without any does not pay for it.
        if (byName.empty()) {
            for (const ObjectFile& file : files) byName.emplace(file.file, &file);
        }
        const auto found = byName.find(diagnostic.file);
        // A diagnostic in a file that is not an object file was not written by a question's
        // answer.
        if (found == byName.end()) continue;
        const ObjectFile& file = *found->second;
        const std::pair<std::string_view, int> place{file.file, diagnostic.line};
        if (std::ranges::find(told, place) != told.end()) continue;
        // The first word of the line is its keyword. A line whose keyword no question writes, such
        // as one typed by hand, gets no advice.
        const auto question =
            questionWriting(file.kind, language::firstWord(lineOf(file.bytes, diagnostic.line)));
        if (!question) continue;
        told.push_back(place);
        // How to answer again depends on the question: the finisher goes through all of its own,
        // another number means another file, and any other answer can be changed in place with
        // --edit.
        const std::string_view how = file.kind == ObjectKind::GameInfo ? ": the finisher asks all four anew"
                                     : question->number
                                         ? ", for a file of its own"
                                         : " (designer --edit offers the other answers as they are)";
        findings.push_back({.file = file.file,
                            .line = diagnostic.line,
                            .severity = Severity::Note,
                            .message = "answer " + std::string(question->asker) + "'s question \"" +
                                       question->words + "\" again" + std::string(how)});
    }
}

// The owner and the kind of text are compared as well as the number, since a number can have
// several texts. `block` is read without a test, so each text of the model must have one.
bool hasText(const compiler::Compilation& compilation, ObjectKind owner, Text text, int number) {
    return std::ranges::any_of(compilation.model.texts, [&](const compiler::GameModel::Text& given) {
        return given.block->owner == owner && given.block->text == text && given.number == number;
    });
}

// Descriptions that the game shows only with a flag, and flags that show a description the game lacks.
struct ShownText {
    Text text;
    // A pointer to the member, so that one loop can test a different flag for each row.
    bool compiler::GameModel::Thing::*flag;
    std::string_view flagName;
    std::string_view block;
};

// Read both ways by unshownTexts: from a flag to the description it needs, and from a description
// to the flag that shows it. A further pair needs just a row.
constexpr ShownText kShownTexts[] = {
    {Text::Push, &compiler::GameModel::Thing::pushable, "PUSHABLE", "PUSH_DESCR"},
    {Text::Pull, &compiler::GameModel::Thing::pullable, "PULLABLE", "PULL_DESCR"},
    {Text::Turn, &compiler::GameModel::Thing::turnable, "TURNABLE", "TURN_DESCR"},
    {Text::Play, &compiler::GameModel::Thing::playable, "PLAYABLE", "PLAY_DESCR"},
};

// Goes over the game twice, because either half of a pair can be missing. A flag without its text
// is told at the noun's opening line, a text without its flag at the text's own line.
void unshownTexts(const compiler::Compilation& compilation, std::vector<Finding>& findings) {
    const compiler::GameModel& model = compilation.model;
    for (const auto& thing : model.things) {
        const std::string& file = fileOf(compilation, thing.place);
        if (thing.kind != ObjectKind::Noun) continue;
        for (const ShownText& shown : kShownTexts) {
            // The flag is read through the row's pointer. A noun that is PUSHABLE and TURNABLE
            // with neither text gets two warnings, one a row.
            if (thing.*shown.flag && !hasText(compilation, ObjectKind::Noun, shown.text, thing.number)) {
                findings.push_back(warningAt(file, thing.place.line,
                                             "the noun is " + std::string(shown.flagName) + " but has no " +
                                                 std::string(shown.block) +
                                                 ": the game says nothing when it is done"));
            }
        }
    }
    for (const auto& text : model.texts) {
        const auto shown = std::ranges::find(kShownTexts, text.block->text, &ShownText::text);
        // Texts of other sorts, such as the plain description, depend on none of these flags and
        // are passed over.
        if (shown == std::end(kShownTexts) || text.block->owner != ObjectKind::Noun) continue;
        const auto thing = std::ranges::find_if(model.things, [&](const auto& candidate) {
            return candidate.kind == ObjectKind::Noun && candidate.number == text.number;
        });
        // A text for a noun the game does not have is left alone here, for there is no flag to
        // look at.
        if (thing == model.things.end() || (*thing).*shown->flag) continue;
        findings.push_back(warningAt(fileOf(compilation, text.place), text.place.line,
                                     std::string(shown->block) + " of a noun that is not " +
                                         std::string(shown->flagName) + ": the game never shows it"));
    }
}

// Rooms are gone over apart from things, since the model keeps them in a list of their own.
void undescribed(const compiler::Compilation& compilation, std::vector<Finding>& findings) {
    for (const auto& room : compilation.model.rooms) {
        if (!hasText(compilation, ObjectKind::Room, Text::Description, room.number))
            findings.push_back(
                warningAt(fileOf(compilation, room.place), room.place.line,
                          "the room has no ROOM_DESCR: the game shows nothing when the player comes in"));
    }
    for (const auto& thing : compilation.model.things) {
        if (hasText(compilation, thing.kind, Text::Description, thing.number)) continue;
        // Whatever is not a noun is worded as a creature, so a further kind among `things` would
        // need a wording of its own.
        const bool noun = thing.kind == ObjectKind::Noun;
        findings.push_back(warningAt(
            fileOf(compilation, thing.place), thing.place.line,
            std::string(noun ? "the noun has no NOUN_DESCR" : "the creature has no CREATURE_DESCR") +
                ": the game shows nothing when the player looks at it"));
    }
}

void score(const compiler::Compilation& compilation, std::vector<Finding>& findings) {
    const compiler::GameModel& model = compilation.model;
    // A maximum of 0 is not compared, and its place is not looked up. Otherwise any difference
    // counts, in either direction: 100 declared against 95 or 105 added up gives the warning.
    if (model.maximumScore == 0 || model.maximumScore == model.points) return;
    findings.push_back(warningAt(fileOf(compilation, model.maximumScorePlace), model.maximumScorePlace.line,
                                 "MAXIMUM_SCORE is " + std::to_string(model.maximumScore) +
                                     ", but the points of the rooms, nouns and creatures add up to " +
                                     std::to_string(model.points)));
}

// AGiliTy, the interpreter that plays AGT's game files (Gargoyle's AGT games too), refuses to load a game
// file of more command headers than this ("Over-sized structure requested"), as measured with AGiliTy
// 1.1.2: a command has one, and one more for each of its RedirectTo lines.
constexpr int kMostCommandHeadersPlayed = 26'214;

// Exactly 26214 headers still pass; 26215 give the warning. A command with two RedirectTo lines
// counts as three. The finding names no file, because the number is the whole game's.
void playable(const compiler::Compilation& compilation, std::vector<Finding>& findings) {
    const int headers = compilation.model.commandHeaders;
    if (headers <= kMostCommandHeadersPlayed) return;
    findings.push_back({.severity = Severity::Warning,
                        .message = "the game has " + std::to_string(headers) +
                                   " command headers (a command's and each RedirectTo's): AGiliTy, the "
                                   "interpreter that plays AGT games (Gargoyle's too), loads at most " +
                                   std::to_string(kMostCommandHeadersPlayed) +
                                   " and refuses this game file"});
}

// Notes on what the compiler added to GAME.DAT on its own, so that the author can recognise lines
// found there but in no object file.
void doneForTheCompiler(const compiler::Compilation& compilation, std::vector<Finding>& findings) {
    // The index is needed for the number: the first verb is DUMMY_VERB1. The list must therefore
    // keep the order in which GAME.DAT declares them.
    for (std::size_t i = 0; i < compilation.ownVerbs.size(); ++i) {
        const compiler::Compilation::OwnVerb& verb = compilation.ownVerbs[i];
        findings.push_back({.file = verb.file,
                            .line = verb.line,
                            .severity = Severity::Note,
                            .message = quoted(verb.word) +
                                       " is not one of AGT's verbs: GAME.DAT declares it as DUMMY_VERB" +
                                       std::to_string(i + 1)});
    }
    for (const auto& readable : compilation.readableBefore) {
        // Told at the line of the text, which the author wrote, since the READABLE line is not in
        // the file.
        findings.push_back({.file = readable.file,
                            .line = readable.textLine,
                            .severity = Severity::Note,
                            .message =
                                "a READ description (TEXT) without READABLE: GAME.DAT gets READABLE before "
                                "this noun's END_NOUN, so that the game shows it"});
    }
}

// The checks that need no object files, shared by both ways of giving a game.
void explainCompiledGame(const compiler::Compilation& compilation, std::vector<Finding>& findings) {
    unshownTexts(compilation, findings);
    undescribed(compilation, findings);
    score(compilation, findings);
    playable(compilation, findings);
    doneForTheCompiler(compilation, findings);
}

}  // namespace

// The checks on the files come first, so the author reads of a missing or empty file before what
// follows from it in the compiled game.
void explain(const std::vector<ObjectFile>& files, const compiler::Compilation& compilation,
             std::vector<Finding>& findings) {
    missingFiles(files, findings);
    emptyFiles(files, findings);
    numbersOfNames(files, compilation, findings);
    questionsToAnswerAgain(files, compilation, findings);
    namesPassedOver(
        compilation,
        [&](const std::string& name) {
            // Each object file counts as written by the designer, so a name away from its usual
            // line is enough to be told of.
            return std::ranges::find(files, name, &ObjectFile::file) != files.end();
        },
        findings);
    explainCompiledGame(compilation, findings);
}

// A single source may hold comments anywhere, so no file counts as the designer's here, and a name
// passed over is told of just when the compiler's own note bears it out.
void explainGame(const compiler::Compilation& compilation, std::vector<Finding>& findings) {
    namesPassedOver(
        compilation, [](const std::string&) { return false; }, findings);
    explainCompiledGame(compilation, findings);
}

}  // namespace gather
