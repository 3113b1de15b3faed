#include "rooms/exits_grid.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kit/cp437.hpp"
#include "kit/kit.hpp"
#include "language/objects.hpp"
#include "language/source_reading.hpp"
#include "rooms/room_questions.hpp"
#include "rooms/room_screens.hpp"

namespace rooms {

namespace {

using kit::Colour;
using kit::LineQuestion;
using kit::Notice;

// The grid screen.

constexpr kit::Panel kGridPanel{.area = {2, 4, 77, 23}, .background = kit::roles::kBluePanel};
// Lies one cell inside the panel on each side: 2 and 4 become 3 and 5, 77 and 23 become 76 and 22.
// Rows 5 to 22 are 18, enough for the 17 lines of the picture.
constexpr kit::Rect kGridArea{3, 5, 76, 22};

// Written as UTF-8 here, shown in code page 437.
constexpr std::string_view kGridPicture[] = {
    " ╔══════════════════════════════════════════════════════════╗",
    " ║                                A: Number of points.      ║",
    " ║             NORTH              B: Room needs light.      ║",
    " ║                                                          ║",
    " ║               │                1: Enter.          │      ║",
    " ║               │                2: Exit.          ─┴─     ║",
    " ║               N                3: Northwest.    [U]p.    ║",
    " ║   WEST <----W   E----> EAST    4: Northeast.             ║",
    " ║               S                5: Southwest.    [D]own.  ║",
    " ║               │                6: Southeast.     ─┬─     ║",
    " ║               │                                   │      ║",
    " ║                                7: Game is won here.      ║",
    " ║             SOUTH              8: Game is lost here.     ║",
    " ║                                                          ║",
    " ╚══════════════════════════════════════════════════════════╝",
    "            P: Enter a special for this room.",
    "             Press Q to return to main menu.",
};

// Each row's question writes its direction's keyword.
constexpr bool writesItsDirection(const DirectionRow& row) {
    const std::string_view keyword = language::direction(row.direction).keyword;
    return row.question.keyword.substr(0, keyword.size()) == keyword &&
           row.question.keyword.substr(keyword.size()) == " ";
}
static_assert(std::ranges::all_of(kDirections, writesItsDirection));

// The special dialogue.

// The lines it writes: the special's room, then a magic word that takes the player there, or a verb to
// use with a key noun.
constexpr std::string_view kNoKeyLine = "KEY 0";
constexpr std::string_view kMagicWordKeyword = "ROOM_SYNONYMS MAGIC_WORD ";
constexpr std::string_view kChangeLocationKeyword = "ROOM_SYNONYMS CHANGE_LOCATION ";

constexpr kit::Panel kSpecialPanel{
    .area = {9, 4, 69, 19}, .background = kit::roles::kBluePanel, .text = {Colour::Black, Colour::Cyan}};
constexpr kit::Rect kSpecialArea{10, 5, 68, 18};

// The answers after the special's target follow a single space on the line below their prompt.
constexpr kit::Framing kSpaceMark{.mark = " "};

constexpr kit::Prompt kMagicWordQuestion{" Do you wish to use a magic word? (y/n)"};
constexpr kit::Prompt kMagicWordPrompt{" Please enter the word to use."};
constexpr kit::Prompt kVerbPrompt{" Now enter the verb to use with the noun."};

// The finish question.

constexpr kit::Prompt kFinishQuestion{
    "Have you finished with all directional commands.",
    "Press Y or N only.",
};
constexpr kit::Framing kFinishFraming{.blankLinesBefore = 0, .blankLineAfter = true};

// The notices.

// clang-format off
constexpr std::string_view kNoMoreChangesLines[] = {
    "", "You cannot make any more changes.", "", "Press a key to continue.", ""};
constexpr std::string_view kNoMoreChangesWinLines[] = {
    "", " You cannot make any more changes.", "", " Press a key to continue."};
constexpr std::string_view kTwoSetsOfPointsLines[] = {
    "", "You cannot have two sets of points for", "a single room.", "", "Press a key to continue.", ""};
constexpr std::string_view kTwoLightSourcesLines[] = {
    "", "You cannot have two light sources.", "", "Press a key to continue.", ""};
constexpr std::string_view kNoMoreSpecialsLines[] = {
    "", "", "You cannot create any more specials.", "", "Press a key to continue."};
constexpr std::string_view kDirectionsFinishedLines[] = {
    "",
    "",
    "You cannot enter any more directional commands.",
    "You have already announced to me that you have",
    "finished with directional commands.",
    "",
    "Press a key to continue.",
};
constexpr std::string_view kAlreadySetLines[] = {
    "", "You have already set this direction.", "", "You cannot have one direction going to two rooms.", "",
    "Press a key to continue."};
constexpr std::string_view kNoRoomNumberLines[] = {
    "", "There is no room number in that answer.", "Nothing is written: press the key again",
    "to give the room's number.", "", "Press a key to continue."};
constexpr std::string_view kNoPointsLines[] = {
    "", "There is no number of points in that answer.", "Nothing is written: press the key again",
    "to give the points.", "", "Press a key to continue."};
constexpr std::string_view kNoLightNounLines[] = {
    "", "There is no noun number in that answer.", "Nothing is written: press the key again",
    "to give the number of the noun.", "", "Press a key to continue."};
// clang-format on

constexpr Notice kNoMoreChanges{
    .panel = kFlatNoticePanel, .textArea = kNoticeArea, .lines = kNoMoreChangesLines};
constexpr Notice kNoMoreChangesWin{
    .panel = kNoticePanel, .textArea = kNoticeArea, .lines = kNoMoreChangesWinLines};
constexpr Notice kTwoSetsOfPoints{
    .panel = kFlatNoticePanel, .textArea = kNoticeArea, .lines = kTwoSetsOfPointsLines};
constexpr Notice kTwoLightSources{
    .panel = kFlatNoticePanel, .textArea = kNoticeArea, .lines = kTwoLightSourcesLines};
constexpr Notice kNoMoreSpecials{
    .panel = kNoticePanel, .textArea = kNoticeArea, .lines = kNoMoreSpecialsLines};
// Its lines start in the panel's own top-left cell.
constexpr Notice kDirectionsFinished{.panel = kNoticePanel, .lines = kDirectionsFinishedLines};
constexpr Notice kAlreadySet{.panel = kNoticePanel, .textArea = kNoticeArea, .lines = kAlreadySetLines};
constexpr Notice kNoRoomNumber{.panel = kNoticePanel, .textArea = kNoticeArea, .lines = kNoRoomNumberLines};
constexpr Notice kNoPoints{.panel = kNoticePanel, .textArea = kNoticeArea, .lines = kNoPointsLines};
constexpr Notice kNoLightNoun{.panel = kNoticePanel, .textArea = kNoticeArea, .lines = kNoLightNounLines};

// The rules that a key is put to, in their order.

/// Holds when any of the flags is set (AnyOf), or when none of them is (NoneOf).
struct Condition {
    enum class Test : std::uint8_t { AnyOf, NoneOf };
    Test test = Test::AnyOf;
    RoomFlags flags;
};

// Packs the flags into one mask by setting the bit that bitOf gives for each, so a condition is
// tested with a single AND. The bit numbers must stay below 64, the width of 1ULL.
template <class... Flags>
constexpr Condition anyOf(Flags... flags) {
    return {.test = Condition::Test::AnyOf, .flags = RoomFlags((0ULL | ... | (1ULL << bitOf(flags))))};
}

// Borrows the mask of anyOf, so with the same flags exactly one of the two conditions holds. The
// rule pairs of keys 7, 8 and p rely on this: one of the two applies whatever the state.
template <class... Flags>
constexpr Condition noneOf(Flags... flags) {
    return {.test = Condition::Test::NoneOf, .flags = anyOf(flags...).flags};
}

enum class Action : std::uint8_t { ShowNotice, WriteMarker, AskNumber, MakeSpecial };

constexpr auto kFinished = RoomFlag::DirectionsFinished;
// Once set, this closes the property keys 7, 8, a and b and a second special, but not the
// directions: their rules do not test it, so exits can still be added after a special.
constexpr auto kSpecial = RoomFlag::SpecialMade;

/// One rule of the grid: it applies when its key was read and not yet consumed, and its condition holds.
/// What it does can set a flag of the room.
struct GridRule {
    char key = 0;
    Condition when;
    Action does = Action::ShowNotice;
    /// The notice it shows, or that refuses an answer to its question without a digit.
    const Notice* notice = nullptr;
    std::string_view marker{};
    /// The question whose answer, a number, it writes.
    const LineQuestion* question = nullptr;
    /// Whether the marker of the old file is kept (--edit).
    const kit::Prompt* keepQuestion = nullptr;
    // Set once the action has succeeded. MakeSpecial rules leave it empty, because makeSpecial
    // sets its flag itself and takes it back when the answer names no room.
    std::optional<RoomFlag> sets{};
    // The asking rules depend on this. When n is answered, its flag is set; if the key went on to
    // the next rule, that rule would find the flag and say at once that the direction is already
    // set.
    bool consumesKey = false;
};

constexpr kit::Prompt kKeepGameEnd{"Is the game lost here? (y/n)"};
constexpr kit::Prompt kKeepGameWin{"Is the game won here? (y/n)"};

// clang-format off
constexpr GridRule kPropertyRules[] = {
    {.key = '8', .when = anyOf(kFinished, kSpecial, RoomFlag::GameEndWritten),
     .does = Action::ShowNotice, .notice = &kNoMoreChanges},
    {.key = '8', .when = noneOf(kFinished, kSpecial, RoomFlag::GameEndWritten),
     .does = Action::WriteMarker, .marker = "GAME_END", .keepQuestion = &kKeepGameEnd,
     .sets = RoomFlag::GameEndWritten, .consumesKey = true},
    {.key = '7', .when = noneOf(kFinished, kSpecial, RoomFlag::GameWinWritten),
     .does = Action::WriteMarker, .marker = "GAME_WIN", .keepQuestion = &kKeepGameWin,
     .sets = RoomFlag::GameWinWritten, .consumesKey = true},
    {.key = '7', .when = anyOf(kFinished, kSpecial, RoomFlag::GameWinWritten),
     .does = Action::ShowNotice, .notice = &kNoMoreChangesWin},
    {.key = 'a', .when = anyOf(kFinished, kSpecial), .does = Action::ShowNotice, .notice = &kNoMoreChanges},
    {.key = 'a', .when = noneOf(kFinished, kSpecial, RoomFlag::PointsWritten),
     .does = Action::AskNumber, .notice = &kNoPoints, .question = &kPointsQuestion,
     .sets = RoomFlag::PointsWritten, .consumesKey = true},
    {.key = 'a', .when = anyOf(RoomFlag::PointsWritten), .does = Action::ShowNotice,
     .notice = &kTwoSetsOfPoints},
    {.key = 'b', .when = noneOf(kFinished, kSpecial, RoomFlag::LightWritten),
     .does = Action::AskNumber, .notice = &kNoLightNoun, .question = &kLightQuestion,
     .sets = RoomFlag::LightWritten, .consumesKey = true},
    {.key = 'b', .when = anyOf(RoomFlag::LightWritten), .does = Action::ShowNotice,
     .notice = &kTwoLightSources},
    {.key = 'b', .when = anyOf(kFinished, kSpecial), .does = Action::ShowNotice, .notice = &kNoMoreChanges},
    {.key = 'p', .when = anyOf(kFinished, kSpecial), .does = Action::ShowNotice, .notice = &kNoMoreSpecials},
    {.key = 'p', .when = noneOf(kFinished, kSpecial), .does = Action::MakeSpecial},
};
// clang-format on

// Every line the grid writes is a room's keyword.
constexpr bool writesRoomKeywords() {
    constexpr auto kRoom = language::body::Room;
    for (const GridRule& rule : kPropertyRules) {
        if (rule.does == Action::WriteMarker && !language::writesObjectKeyword(rule.marker, kRoom))
            return false;
    }
    for (const std::string_view keyword :
         {kPointsQuestion.keyword, kLightQuestion.keyword, kSpecialKeyword, kNoKeyLine, kKeyKeyword,
          kMagicWordKeyword, kChangeLocationKeyword}) {
        if (!language::writesObjectKeyword(keyword, kRoom)) return false;
    }
    return true;
}
static_assert(writesRoomKeywords());

// The three rules of a direction, made from its row.

constexpr GridRule askDirection(const DirectionRow& row) {
    const RoomFlag written = writtenFlag(row.direction);
    return {.key = row.key,
            .when = noneOf(written, kFinished),
            .does = Action::AskNumber,
            .notice = &kNoRoomNumber,
            .question = &row.question,
            .sets = written,
            .consumesKey = true};
}

constexpr GridRule directionAlreadySet(const DirectionRow& row) {
    return {.key = row.key,
            .when = anyOf(writtenFlag(row.direction)),
            .does = Action::ShowNotice,
            .notice = &kAlreadySet};
}

// Tests only the finished flag, so for a direction that is also written this notice and
// kAlreadySet both appear, one after the other.
constexpr GridRule directionsAreFinished(const DirectionRow& row) {
    return {
        .key = row.key, .when = anyOf(kFinished), .does = Action::ShowNotice, .notice = &kDirectionsFinished};
}

// The 3 stands for the ask, already-set and finished rules that gridRules adds for each direction;
// it must change with them.
constexpr std::size_t kRuleCount = std::size(kPropertyRules) + 3 * std::size(kDirections);

constexpr std::array<GridRule, kRuleCount> gridRules() {
    std::array<GridRule, kRuleCount> rules{};
    std::size_t next = 0;
    for (const auto& rule : kPropertyRules) rules[next++] = rule;
    // The row has to be a reference: askDirection stores the address of its question, and a copy
    // would be gone after the round.
    for (const auto& row : kDirections) {
        // The position decides the order of the notices. With both flags set, key 1 shows that the
        // directions are finished and then that this one is set; key 2 shows them the other way
        // round.
        if (row.finishedRuleFirst) rules[next++] = directionsAreFinished(row);
        rules[next++] = askDirection(row);
        rules[next++] = directionAlreadySet(row);
        if (!row.finishedRuleFirst) rules[next++] = directionsAreFinished(row);
    }
    return rules;
}

constexpr auto kGridRules = gridRules();
// 12 property rules and 3 for each of 12 directions: 12 + 36 = 48.
static_assert(kGridRules.size() == 48);

/// What every step of one run of the grid works on.
struct Grid {
    // Borrowed from the caller of runExitsGrid, like the state and the file; flags set through it
    // are therefore seen by the room menu afterwards.
    kit::Kit& ui;
    kit::DisplayScheme scheme;
    RoomEditorState& state;
    kit::ObjectFile& roomFile;
};

// The old file's body (--edit): what the grid's keys answer again.

/// A piece of the old body that a grid key answers: its key, its lines, its room, points or noun (the
/// target of a special, the marker itself) and the flag it sets once written.
struct OldItem {
    char key = 0;
    std::size_t lines = 1;
    std::string answer;
    RoomFlag written = RoomFlag::DirectionsFinished;
};

std::optional<std::string> valueAfter(std::string_view line, std::string_view keyword) {
    if (!line.starts_with(keyword)) return std::nullopt;
    return std::string(line.substr(keyword.size()));
}

// The special's three lines, as the special dialogue writes them: a magic word, or a key noun and a verb.
bool isSpecial(std::span<const std::string> lines) {
    if (lines.size() < 3 || !lines[0].starts_with(kSpecialKeyword)) return false;
    if (lines[1] == kNoKeyLine) return lines[2].starts_with(kMagicWordKeyword);
    return lines[1].starts_with(kKeyKeyword) && lines[2].starts_with(kChangeLocationKeyword);
}

/// The item that the lines begin with, or nothing.
std::optional<OldItem> itemAt(std::span<const std::string> lines) {
    if (lines.empty()) return std::nullopt;
    const std::string& line = lines.front();
    for (const DirectionRow& row : kDirections) {
        if (auto room = valueAfter(line, row.question.keyword)) {
            return OldItem{.key = row.key, .answer = *room, .written = writtenFlag(row.direction)};
        }
    }
    for (const GridRule& rule : kPropertyRules) {
        if (rule.does == Action::AskNumber) {
            if (auto number = valueAfter(line, rule.question->keyword)) {
                return OldItem{.key = rule.key, .answer = *number, .written = *rule.sets};
            }
        }
        if (rule.does == Action::WriteMarker && line == rule.marker) {
            return OldItem{.key = rule.key, .answer = std::string(rule.marker), .written = *rule.sets};
        }
    }
    if (isSpecial(lines)) {
        return OldItem{
            .key = 'p', .lines = 3, .answer = line.substr(kSpecialKeyword.size()), .written = kSpecial};
    }
    return std::nullopt;
}

/// An item of the old body that its key offers again, and where it stands among the lines left.
struct PendingItem {
    std::size_t offset;
    OldItem item;
};

/// The items left in the old body, in its order: for each key the first, unless its flag is set.
std::vector<PendingItem> pendingItems(const RoomEditorState& state) {
    std::vector<PendingItem> pending;
    std::string keys;
    const auto left = state.oldBody.left();
    for (std::size_t offset = 0; offset < left.size();) {
        const auto item = itemAt(left.subspan(offset));
        if (!item) {
            ++offset;
            continue;
        }
        if (!state.has(item->written) && keys.find(item->key) == std::string::npos) {
            pending.push_back({.offset = offset, .item = *item});
            keys += item->key;
        }
        offset += item->lines;
    }
    return pending;
}

/// Writes lines of the old body as they stood, each item setting its flag as its key would.
void keepOldLines(RoomEditorState& state, kit::ObjectFile& roomFile, std::span<const std::string> lines) {
    for (std::size_t at = 0; at < lines.size();) {
        const auto item = itemAt(lines.subspan(at));
        const std::size_t count = item ? item->lines : 1;
        if (item) {
            state.set(item->written);
            if (item->written == kSpecial) state.specialTarget = item->answer;
        }
        roomFile.writeLines(lines.subspan(at, count));
        at += count;
    }
}

/// The old lines of the key's item, taken with the lines before it, which it writes as they stood;
/// nothing when no item of the key is left.
std::optional<std::vector<std::string>> takeOldItem(const Grid& grid, char key) {
    for (const PendingItem& pending : pendingItems(grid.state)) {
        if (pending.item.key != key) continue;
        auto taken = grid.state.oldBody.takeAt(pending.offset);
        keepOldLines(grid.state, grid.roomFile, taken.passed);
        std::vector<std::string> lines{taken.line};
        while (lines.size() < pending.item.lines)
            lines.push_back(*grid.state.oldBody.takeNext(kit::startsWith("")));
        return lines;
    }
    return std::nullopt;
}

// The old answers at the right of the grid's picture, and what they are.
constexpr kit::Rect kOldAnswersArea{65, 5, 76, 22};
constexpr std::size_t kOldAnswerWidth = 11;
constexpr std::string_view kOldAnswersTitle = "Old answers";
constexpr std::string_view kOldAnswersHint = " Each key at the right offers its old answer; q keeps them.";

std::string oldAnswerLabel(const OldItem& item) {
    return (std::string(1, item.key) + ": " + item.answer).substr(0, kOldAnswerWidth);
}

void drawGrid(const Grid& grid) {
    kit::Kit& ui = grid.ui;
    ui.drawScreen(grid.scheme, kGridPanel, kGridArea);
    for (const auto line : kGridPicture) ui.writeLine(kit::cp437FromUtf8(line));
    const auto pending = pendingItems(grid.state);
    if (pending.empty()) return;
    ui.writeText(kOldAnswersHint);
    ui.openTextArea(kOldAnswersArea);
    ui.writeLine(kOldAnswersTitle);
    for (const PendingItem& item : pending) {
        ui.console().writeGlyphs(oldAnswerLabel(item.item));
        ui.writeBlankLine();
    }
}

// With only SpecialMade set, a mask of DirectionsFinished and SpecialMade gives anySet true: AnyOf
// holds and NoneOf does not.
bool holds(const RoomEditorState& state, const Condition& condition) {
    const bool anySet = (state.flags & condition.flags).any();
    return condition.test == Condition::Test::AnyOf ? anySet : !anySet;
}

// An answer without a digit names no number: the compiler refuses it after POINTS and LIGHT, and after an
// exit it would take the lines after it for the exit's message, so that the room lost its description
// and its other exits.
bool holdsANumber(const kit::Answer& answer) {
    return language::readNumberRun(answer).has_value();
}

/// Asks a number (an exit's room, the points, the light's noun) with its old answer, and writes its
/// line; false, with the refusal and nothing written, for an answer without a digit.
bool askNumbered(const Grid& grid, const LineQuestion& question, const Notice& refusal,
                 const std::optional<std::string>& old) {
    grid.ui.drawScreen(grid.scheme, kQuestionPanel, kQuestionArea);
    const kit::Answer number = grid.ui.askAnswer(question.prompt, question.framing, old);
    if (!holdsANumber(number)) {
        grid.ui.showNotice(grid.scheme, refusal);
        return false;
    }
    grid.roomFile.writeKeywordLine(question.keyword, number);
    return true;
}

/// Whether the old file's marker is kept: asked until y or n, Enter keeping it.
bool keepsMarker(const Grid& grid, const kit::Prompt& question) {
    for (;;) {
        grid.ui.drawScreen(grid.scheme, kQuestionPanel, kQuestionArea);
        const auto key = grid.ui.askKeyAnswer(question, {}, kit::OldKey{'y'});
        if (key == 'y' || key == 'n') return key == 'y';
    }
}

/// The special dialogue, its questions answered from the old special's three lines when there are any.
void makeSpecial(const Grid& grid, const std::optional<std::vector<std::string>>& old) {
    kit::Kit& ui = grid.ui;
    const auto oldValue = [&](std::size_t line, std::string_view keyword) -> std::optional<std::string> {
        return old ? valueAfter((*old)[line], keyword) : std::nullopt;
    };
    std::optional<kit::OldKey> oldMagic;
    if (old) oldMagic = kit::OldKey{static_cast<std::uint8_t>((*old)[1] == kNoKeyLine ? 'y' : 'n')};
    ui.drawScreen(grid.scheme, kSpecialPanel, kSpecialArea);
    grid.state.set(RoomFlag::SpecialMade);
    grid.state.specialTarget = ui.askNumber(kSpecialTargetQuestion, kDotPrompt, oldValue(0, kSpecialKeyword));
    if (!holdsANumber(grid.state.specialTarget)) {
        // As if p had not been pressed: no special, and p makes one again.
        grid.state.flags.reset(bitOf(RoomFlag::SpecialMade));
        grid.state.specialTarget.clear();
        return ui.showNotice(grid.scheme, kNoRoomNumber);
    }
    grid.roomFile.writeKeywordLine(kSpecialKeyword, grid.state.specialTarget);

    if (ui.askKeyAnswer(kMagicWordQuestion, {}, oldMagic) == 'y') {
        const auto word = ui.askAnswer(kMagicWordPrompt, kSpaceMark, oldValue(2, kMagicWordKeyword));
        grid.roomFile.writeLine(kNoKeyLine);
        grid.roomFile.writeKeywordLine(kMagicWordKeyword, word);
    } else {
        const std::optional<std::string> oldNoun =
            oldMagic && oldMagic->key == 'n' ? oldValue(1, kKeyKeyword) : std::nullopt;
        grid.roomFile.writeKeywordLine(kKeyKeyword, ui.askNumber(kKeyNounPrompt, kSpaceMark, oldNoun));
        grid.roomFile.writeKeywordLine(
            kChangeLocationKeyword,
            ui.askAnswer(kVerbPrompt, kSpaceMark, oldValue(2, kChangeLocationKeyword)));
    }
    ui.setForeground(kGridPanel.text.in(grid.scheme));
}

void carryOut(const Grid& grid, const GridRule& rule) {
    switch (rule.does) {
        case Action::ShowNotice:
            grid.ui.showNotice(grid.scheme, *rule.notice);
            break;
        case Action::WriteMarker:
            if (takeOldItem(grid, rule.key) && !keepsMarker(grid, *rule.keepQuestion)) return;
            grid.roomFile.writeLine(rule.marker);
            break;
        case Action::AskNumber: {
            const auto old = takeOldItem(grid, rule.key);
            const auto answer = old ? valueAfter(old->front(), rule.question->keyword) : std::nullopt;
            if (!askNumbered(grid, *rule.question, *rule.notice, answer)) return;  // the key stays free
            break;
        }
        case Action::MakeSpecial:
            makeSpecial(grid, takeOldItem(grid, rule.key));
            break;
    }
    if (rule.sets) grid.state.set(*rule.sets);
}

/// Applies the rules of the key in their order, each to the state that the rules before it left; the
/// first rule applied that consumes the key ends its turn.
void applyRules(const Grid& grid, std::uint8_t key) {
    // More than one notice can come of a single key: with the points written and the directions
    // finished, a first shows kNoMoreChanges and then kTwoSetsOfPoints. For p the notice rule has
    // to stand before MakeSpecial, or the special just made would bring up the notice that no more
    // can be made.
    for (const GridRule& rule : kGridRules) {
        // The condition is tested when the rule's turn comes, not for all rules beforehand, since
        // an earlier one may have changed the flags.
        if (key != static_cast<std::uint8_t>(rule.key) || !holds(grid.state, rule.when)) continue;
        carryOut(grid, rule);
        if (rule.consumesKey) return;
    }
}

void askFinishQuestion(const Grid& grid) {
    std::optional<kit::OldKey> old;
    if (grid.state.oldBody.offered()) {
        old = kit::OldKey{static_cast<std::uint8_t>(grid.state.oldEndRoomLeft ? 'y' : 'n')};
    }
    for (;;) {
        grid.ui.drawScreen(grid.scheme, kQuestionPanel, kQuestionArea);
        const auto key = grid.ui.askKeyAnswer(kFinishQuestion, kFinishFraming, old);
        if (key == 'y') return writeEndOfRoom(grid.state, grid.roomFile);
        if (key == 'n') {
            grid.ui.writeBlankLine();
            return;
        }
    }
}

}  // namespace

bool gridWrites(std::string_view line) {
    const std::string text(line);
    return itemAt(std::span(&text, 1)).has_value() || line.starts_with(kSpecialKeyword) ||
           line.starts_with(kKeyKeyword) || line.starts_with(kMagicWordKeyword) ||
           line.starts_with(kChangeLocationKeyword);
}

void keepOldRoomBody(RoomEditorState& state, kit::ObjectFile& roomFile) {
    keepOldLines(state, roomFile, state.oldBody.takeRest());
    if (state.oldEndRoomLeft) writeEndOfRoom(state, roomFile);
}

void writeEndOfRoom(RoomEditorState& state, kit::ObjectFile& roomFile) {
    state.set(RoomFlag::DirectionsFinished);
    roomFile.writeLine(language::objectKind(language::ObjectKind::Room).closing);
    roomFile.writeLine("");
    // The old file's END_ROOM is answered: its empty line is this one.
    if (std::exchange(state.oldEndRoomLeft, false)) state.oldAfter.takeNext(kit::isLine(""));
}

void runExitsGrid(kit::Kit& ui, kit::DisplayScheme scheme, RoomEditorState& state,
                  kit::ObjectFile& roomFile) {
    const Grid grid{.ui = ui, .scheme = scheme, .state = state, .roomFile = roomFile};
    for (;;) {
        drawGrid(grid);
        const auto key = ui.askKey();
        if (key == 'q') break;
        applyRules(grid, key);
    }
    keepOldLines(state, roomFile, state.oldBody.takeRest());
    askFinishQuestion(grid);
}

}  // namespace rooms
