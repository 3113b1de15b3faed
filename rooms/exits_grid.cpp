#include "rooms/exits_grid.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "kit/cp437.hpp"
#include "kit/kit.hpp"
#include "language/objects.hpp"
#include "rooms/room_screens.hpp"

namespace rooms {

namespace {

using kit::Colour;
using kit::LineQuestion;
using kit::Notice;

// The grid screen.

constexpr kit::Panel kGridPanel{.area = {2, 4, 77, 23}, .background = kit::roles::kBluePanel};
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

// The questions.

constexpr LineQuestion kPointsQuestion{.prompt = {"How many points are there for being here?"},
                                       .keyword = "POINTS ",
                                       .framing = kDotPromptAfterBlank};
constexpr LineQuestion kLightQuestion{.prompt = {"What is the number of the noun which provides the light?"},
                                      .keyword = "LIGHT ",
                                      .framing = kDotPromptAfterBlank};

struct DirectionRow {
    char key;
    Direction direction;
    LineQuestion question;
    /// Key 1 looks at the finished directions before its question; the others after it.
    bool finishedRuleFirst = false;
};

// clang-format off
constexpr DirectionRow kDirections[] = {
    {.key = '1', .direction = Direction::Enter,
     .question = {{"To which room does this path lead?"}, "ENTER ", kDotPrompt}, .finishedRuleFirst = true},
    {.key = '2', .direction = Direction::Exit,
     .question = {{"Which room does this take the player to."}, "EXIT ", kDotPrompt}},
    {.key = '3', .direction = Direction::Northwest,
     .question = {{"After selecting Northwest which room is the player sent to."}, "NORTHWEST ", kDotPrompt}},
    {.key = '4', .direction = Direction::Northeast,
     .question = {{"Which room does the NorthEast path lead."}, "NORTHEAST ", kDotPromptAfterBlank}},
    {.key = '5', .direction = Direction::Southwest,
     .question = {{"Which room does this path lead?"}, "SOUTHWEST ", kDotPromptAfterBlank}},
    {.key = '6', .direction = Direction::Southeast,
     .question = {{"Which room does this path lead to?"}, "SOUTHEAST ", kDotPromptAfterBlank}},
    {.key = 'u', .direction = Direction::Up,
     .question = {{"Which room is above this one?"}, "UP ", kDotPromptAfterBlank}},
    {.key = 'd', .direction = Direction::Down,
     .question = {{"Which room is below this one?"}, "DOWN ", kDotPromptAfterBlank}},
    {.key = 'n', .direction = Direction::North,
     .question = {{"Which room does this path go to."}, "NORTH ", kDotPromptAfterBlank}},
    {.key = 's', .direction = Direction::South,
     .question = {{"Which room does this southern path go to?"}, "SOUTH ", kDotPrompt}},
    {.key = 'e', .direction = Direction::East,
     .question = {{"Which room is to the east of this one?"}, "EAST ", kDotPromptAfterBlank}},
    {.key = 'w', .direction = Direction::West,
     .question = {{"To which room does this western exit go to?"}, "WEST ", kDotPromptAfterBlank}},
};
// clang-format on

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
constexpr std::string_view kSpecialKeyword = "SPECIAL ";
constexpr std::string_view kNoKeyLine = "KEY 0";
constexpr std::string_view kKeyKeyword = "KEY ";
constexpr std::string_view kMagicWordKeyword = "ROOM_SYNONYMS MAGIC_WORD ";
constexpr std::string_view kChangeLocationKeyword = "ROOM_SYNONYMS CHANGE_LOCATION ";

constexpr kit::Panel kSpecialPanel{
    .area = {9, 4, 69, 19}, .background = kit::roles::kBluePanel, .text = {Colour::Black, Colour::Cyan}};
constexpr kit::Rect kSpecialArea{10, 5, 68, 18};

// The answers after the special's target follow a single space on the line below their prompt.
constexpr kit::Framing kSpaceMark{.mark = " "};

constexpr kit::Prompt kSpecialTargetQuestion{
    "Enter the number of the room which this special sends the",
    "player to.",
};
constexpr kit::Prompt kMagicWordQuestion{" Do you wish to use a magic word? (y/n)"};
constexpr kit::Prompt kMagicWordPrompt{" Please enter the word to use."};
constexpr kit::Prompt kKeyNounPrompt{" Enter the noun number to use as the key."};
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

// The rules that a key is put to, in their order.

/// Holds when any of the flags is set (AnyOf), or when none of them is (NoneOf).
struct Condition {
    enum class Test : std::uint8_t { AnyOf, NoneOf };
    Test test = Test::AnyOf;
    RoomFlags flags;
};

template <class... Flags>
constexpr Condition anyOf(Flags... flags) {
    return {.test = Condition::Test::AnyOf, .flags = RoomFlags((0ULL | ... | (1ULL << bitOf(flags))))};
}

template <class... Flags>
constexpr Condition noneOf(Flags... flags) {
    return {.test = Condition::Test::NoneOf, .flags = anyOf(flags...).flags};
}

enum class Action : std::uint8_t { ShowNotice, WriteMarker, AskQuestion, AskExit, MakeSpecial };

constexpr auto kFinished = RoomFlag::DirectionsFinished;
constexpr auto kSpecial = RoomFlag::SpecialMade;

/// One rule of the grid: it applies when its key was read and not yet consumed, and its condition holds.
/// What it does can set a flag of the room.
struct GridRule {
    char key = 0;
    Condition when;
    Action does = Action::ShowNotice;
    const Notice* notice = nullptr;
    std::string_view marker{};
    const LineQuestion* question = nullptr;
    std::optional<RoomFlag> sets{};
    bool consumesKey = false;
};

// clang-format off
constexpr GridRule kPropertyRules[] = {
    {.key = '8', .when = anyOf(kFinished, kSpecial, RoomFlag::GameEndWritten),
     .does = Action::ShowNotice, .notice = &kNoMoreChanges},
    {.key = '8', .when = noneOf(kFinished, kSpecial, RoomFlag::GameEndWritten),
     .does = Action::WriteMarker, .marker = "GAME_END", .sets = RoomFlag::GameEndWritten,
     .consumesKey = true},
    {.key = '7', .when = noneOf(kFinished, kSpecial, RoomFlag::GameWinWritten),
     .does = Action::WriteMarker, .marker = "GAME_WIN", .sets = RoomFlag::GameWinWritten,
     .consumesKey = true},
    {.key = '7', .when = anyOf(kFinished, kSpecial, RoomFlag::GameWinWritten),
     .does = Action::ShowNotice, .notice = &kNoMoreChangesWin},
    {.key = 'a', .when = anyOf(kFinished, kSpecial), .does = Action::ShowNotice, .notice = &kNoMoreChanges},
    {.key = 'a', .when = noneOf(kFinished, kSpecial, RoomFlag::PointsWritten),
     .does = Action::AskQuestion, .question = &kPointsQuestion, .sets = RoomFlag::PointsWritten,
     .consumesKey = true},
    {.key = 'a', .when = anyOf(RoomFlag::PointsWritten), .does = Action::ShowNotice,
     .notice = &kTwoSetsOfPoints},
    {.key = 'b', .when = noneOf(kFinished, kSpecial, RoomFlag::LightWritten),
     .does = Action::AskQuestion, .question = &kLightQuestion, .sets = RoomFlag::LightWritten,
     .consumesKey = true},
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
            .does = Action::AskExit,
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

constexpr GridRule directionsAreFinished(const DirectionRow& row) {
    return {
        .key = row.key, .when = anyOf(kFinished), .does = Action::ShowNotice, .notice = &kDirectionsFinished};
}

constexpr std::size_t kRuleCount = std::size(kPropertyRules) + 3 * std::size(kDirections);

constexpr std::array<GridRule, kRuleCount> gridRules() {
    std::array<GridRule, kRuleCount> rules{};
    std::size_t next = 0;
    for (const auto& rule : kPropertyRules) rules[next++] = rule;
    for (const auto& row : kDirections) {
        if (row.finishedRuleFirst) rules[next++] = directionsAreFinished(row);
        rules[next++] = askDirection(row);
        rules[next++] = directionAlreadySet(row);
        if (!row.finishedRuleFirst) rules[next++] = directionsAreFinished(row);
    }
    return rules;
}

constexpr auto kGridRules = gridRules();
static_assert(kGridRules.size() == 48);

/// What every step of one run of the grid works on.
struct Grid {
    kit::Kit& ui;
    kit::DisplayScheme scheme;
    RoomEditorState& state;
    kit::ObjectFile& roomFile;
};

void drawGrid(kit::Kit& ui, kit::DisplayScheme scheme) {
    ui.drawScreen(scheme, kGridPanel, kGridArea);
    for (const auto line : kGridPicture) ui.writeLine(kit::cp437FromUtf8(line));
}

bool holds(const RoomEditorState& state, const Condition& condition) {
    const bool anySet = (state.flags & condition.flags).any();
    return condition.test == Condition::Test::AnyOf ? anySet : !anySet;
}

// An answer without a digit names no room: the compiler would take the lines after its exit for the
// exit's message, and the room would lose its description and its other exits.
bool namesARoom(const kit::Answer& answer) {
    return std::ranges::any_of(answer, [](char c) { return c >= '0' && c <= '9'; });
}

/// Asks an exit's room and writes its line; false, with a notice and nothing written, for an answer
/// that names no room.
bool askExit(const Grid& grid, const LineQuestion& question) {
    grid.ui.drawScreen(grid.scheme, kQuestionPanel, kQuestionArea);
    const kit::Answer room = grid.ui.askAnswer(question.prompt, question.framing);
    if (!namesARoom(room)) {
        grid.ui.showNotice(grid.scheme, kNoRoomNumber);
        return false;
    }
    grid.roomFile.writeKeywordLine(question.keyword, room);
    return true;
}

void makeSpecial(const Grid& grid) {
    kit::Kit& ui = grid.ui;
    ui.drawScreen(grid.scheme, kSpecialPanel, kSpecialArea);
    grid.state.set(RoomFlag::SpecialMade);
    grid.state.specialTarget = ui.askNumber(kSpecialTargetQuestion, kDotPrompt);
    if (!namesARoom(grid.state.specialTarget)) {
        // As if p had not been pressed: no special, and p makes one again.
        grid.state.flags.reset(bitOf(RoomFlag::SpecialMade));
        grid.state.specialTarget.clear();
        return ui.showNotice(grid.scheme, kNoRoomNumber);
    }
    grid.roomFile.writeKeywordLine(kSpecialKeyword, grid.state.specialTarget);

    if (ui.askKeyAnswer(kMagicWordQuestion) == 'y') {
        const auto word = ui.askAnswer(kMagicWordPrompt, kSpaceMark);
        grid.roomFile.writeLine(kNoKeyLine);
        grid.roomFile.writeKeywordLine(kMagicWordKeyword, word);
    } else {
        grid.roomFile.writeKeywordLine(kKeyKeyword, ui.askNumber(kKeyNounPrompt, kSpaceMark));
        grid.roomFile.writeKeywordLine(kChangeLocationKeyword, ui.askAnswer(kVerbPrompt, kSpaceMark));
    }
    ui.setForeground(kGridPanel.text.in(grid.scheme));
}

void carryOut(const Grid& grid, const GridRule& rule) {
    switch (rule.does) {
        case Action::ShowNotice:
            grid.ui.showNotice(grid.scheme, *rule.notice);
            break;
        case Action::WriteMarker:
            grid.roomFile.writeLine(rule.marker);
            break;
        case Action::AskQuestion:
            grid.ui.drawScreen(grid.scheme, kQuestionPanel, kQuestionArea);
            grid.ui.ask(grid.roomFile, *rule.question);
            break;
        case Action::AskExit:
            if (!askExit(grid, *rule.question)) return;  // the direction stays unwritten
            break;
        case Action::MakeSpecial:
            makeSpecial(grid);
            break;
    }
    if (rule.sets) grid.state.set(*rule.sets);
}

/// Applies the rules of the key in their order, each to the state that the rules before it left; the
/// first rule applied that consumes the key ends its turn.
void applyRules(const Grid& grid, std::uint8_t key) {
    for (const GridRule& rule : kGridRules) {
        if (key != static_cast<std::uint8_t>(rule.key) || !holds(grid.state, rule.when)) continue;
        carryOut(grid, rule);
        if (rule.consumesKey) return;
    }
}

void askFinishQuestion(const Grid& grid) {
    for (;;) {
        grid.ui.drawScreen(grid.scheme, kQuestionPanel, kQuestionArea);
        const auto key = grid.ui.askKeyAnswer(kFinishQuestion, kFinishFraming);
        if (key == 'y') {
            grid.state.set(RoomFlag::DirectionsFinished);
            grid.roomFile.writeLine(language::objectKind(language::ObjectKind::Room).closing);
            grid.roomFile.writeLine("");
            return;
        }
        if (key == 'n') {
            grid.ui.writeBlankLine();
            return;
        }
    }
}

}  // namespace

void runExitsGrid(kit::Kit& ui, kit::DisplayScheme scheme, RoomEditorState& state,
                  kit::ObjectFile& roomFile) {
    const Grid grid{.ui = ui, .scheme = scheme, .state = state, .roomFile = roomFile};
    for (;;) {
        drawGrid(ui, scheme);
        const auto key = ui.askKey();
        if (key == 'q') break;
        applyRules(grid, key);
    }
    askFinishQuestion(grid);
}

}  // namespace rooms
