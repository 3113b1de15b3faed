/*
 * Keeps the room editor's questions as compile-time data, so that the wording of a question, the
 * keyword of the line its answer writes and the layout on the screen stand together. A
 * LineQuestion joins these three; the table of directions adds the menu key and the Direction,
 * from which writtenFlag finds the flag of an exit already written. The texts for the special and
 * its key are plain prompts, with their keywords beside them. Nothing here asks or writes by
 * itself.
 */
#pragma once

#include <string_view>

#include "kit/dialogue.hpp"
#include "language/objects.hpp"
#include "rooms/room_screens.hpp"

// The room's number question, the exits and properties grid's questions and the special's, with the lines
// their answers write: gather names them where a line they wrote is wrong.
namespace rooms {

using kit::LineQuestion;
using language::Direction;

// The range is only told to the player here; the constant itself checks nothing.
inline constexpr std::string_view kRoomNumberQuestion = "Please enter the room number (2-199).";

// The keyword brings its own closing space, which parts it from what follows on the line.
inline constexpr LineQuestion kPointsQuestion{.prompt = {"How many points are there for being here?"},
                                              .keyword = "POINTS ",
                                              .framing = kDotPromptAfterBlank};
inline constexpr LineQuestion kLightQuestion{
    .prompt = {"What is the number of the noun which provides the light?"},
    .keyword = "LIGHT ",
    .framing = kDotPromptAfterBlank};

// The rows stand in the order of their keys, not of Direction, so a Direction must not be used as
// an index into the table. Its value leads to the flag instead: Exit is 11, and 11 added to
// NorthWritten's 6 gives 17, ExitWritten.
struct DirectionRow {
    char key;
    Direction direction;
    LineQuestion question;
    /// Key 1 looks at the finished directions before its question; the others after it.
    bool finishedRuleFirst = false;
};

// clang-format off
inline constexpr DirectionRow kDirections[] = {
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

// The special's room and its key noun, after their keywords.
inline constexpr std::string_view kSpecialKeyword = "SPECIAL ";
inline constexpr std::string_view kKeyKeyword = "KEY ";
// The two strings are two rows, broken by hand: the first has 57 characters, and with the next
// word it would need 64, more than the 59 columns of kQuestionArea.
inline constexpr kit::Prompt kSpecialTargetQuestion{
    "Enter the number of the room which this special sends the",
    "player to.",
};
inline constexpr kit::Prompt kKeyNounPrompt{" Enter the noun number to use as the key."};

}  // namespace rooms
