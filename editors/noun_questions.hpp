/*
 * Pairs each prompt of the noun dialogue with the keyword or flag line that its answer puts in the
 * file. The noun editor uses the same constants to ask, to check the keywords at compile time and
 * to recognise the lines of an old file, so changing a keyword changes all three. The questions
 * are split into arrays and single constants because an array holds one question type, while the
 * dialogue mixes them.
 */
#pragma once

#include "kit/dialogue.hpp"

// The noun editor's questions, in the order it asks them, with the lines their answers write: gather
// names them where a line they wrote is wrong.
namespace editors::noun_questions {

using kit::ChoiceQuestion;
using kit::KeyQuestion;
using kit::LineQuestion;

// The range is only text for the user; runNoun tests the answer with kit::isObjectNumber.
inline constexpr kit::Prompt kNumberPrompt{" Please enter the noun number (200-299)."};

// A keyword ends in a space to part it from the typed answer: 5 as the weight gives WEIGHT 5.
inline constexpr LineQuestion kLineQuestions[] = {
    {.prompt = {" Now enter a one line description of the noun."}, .keyword = ""},
    {.prompt = {" Now enter the size of the noun."}, .keyword = "SIZE "},
    {.prompt = {" Enter the weight of the noun."}, .keyword = "WEIGHT "},
    {.prompt = {" In which room is it located? (1-199)."}, .keyword = "LOCATION "},
};

// The one question whose n sets its property.
inline constexpr KeyQuestion kMoveQuestion{
    .prompt = {" Can you move the noun? (y/n)."},
    .flag = "UNMOVABLE",
    .settingKey = 'n',
    .denyingKey = 'y',
};

// Array order is the order of asking, and no question depends on an earlier one: whether the noun
// is closed is asked even after n to closable. LOCKED has a follow-up question for the KEY line.
inline constexpr KeyQuestion kPropertyQuestions[] = {
    {.prompt = {" Is the noun closable? (y/n)."}, .flag = "CLOSABLE"},
    {.prompt = {" Is the noun closed? (y/n)."}, .flag = "CLOSED"},
    {.prompt = {" Is the noun lockable? (y/n)."}, .flag = "LOCKABLE"},
    {.prompt = {" Is the noun locked? (y/n)."},
     .flag = "LOCKED",
     .followUp =
         LineQuestion{.prompt = {" What is the number of the noun which can open it."}, .keyword = "KEY "}},
    {.prompt = {" Can it be eaten? (y/n)."}, .flag = "EDIBLE"},
    {.prompt = {" Can you drink it? (y/n)."}, .flag = "DRINKABLE"},
    {.prompt = {" Is it poisonous? (y/n)."}, .flag = "POISONOUS"},
    {.prompt = {" Can you push it? (y/n).", " If you can you must make a pull description later on."},
     .flag = "PUSHABLE"},
    {.prompt = {" Can you play it? (y/n).", " If so then you must make a play description."},
     .flag = "PLAYABLE"},
    {.prompt = {" Can you pull it? (y/n).", " If so then you must make a pull description."},
     .flag = "PULLABLE"},
    {.prompt = {" Can the noun be turned? (y/n).", " If you can turn the noun then you must have a turn",
                " description."},
     .flag = "TURNABLE"},
    {.prompt = {" Does the object provide light? (y/n)."}, .flag = "IS_LIGHT"},
    {.prompt = {" Is it ON? (y/n)."}, .flag = "ON"},
};

// Stands apart to keep its place between the ON flag and GAME_WIN.
inline constexpr LineQuestion kPointsQuestion{.prompt = {" How many points is it worth?"},
                                              .keyword = "POINTS "};

inline constexpr KeyQuestion kWinShootWearQuestions[] = {
    {.prompt = {" Is the game won when you collect this noun? (y/n)."}, .flag = "GAME_WIN"},
    {.prompt = {" Can you shoot this noun."},
     .flag = "CAN_SHOOT",
     .followUp = LineQuestion{.prompt = {" How many bullets do you have?"}, .keyword = "NUM_SHOTS "}},
    {.prompt = {" Can you wear it? (y/n)."}, .flag = "WEARABLE"},
};

inline constexpr LineQuestion kPositionQuestion{.prompt = {" In what position is it?"},
                                                .keyword = "POSITION "};

// Either key writes a line, 1 SINGULAR and m PLURAL, unlike a key question, which has a single
// flag to set.
inline constexpr ChoiceQuestion kCountQuestion{
    .prompt = {" Is there one of this noun or more? (1/m)"},
    .firstKey = '1',
    .firstLine = "SINGULAR",
    .secondKey = 'm',
    .secondLine = "PLURAL",
};

}  // namespace editors::noun_questions
