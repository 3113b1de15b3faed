/*
 * Holds the creature dialogue as constant tables and single questions, which the creature editor
 * also uses to recognise the lines of an old file. runCreature goes through the line questions,
 * then the key questions, then gender and other names, writing as it goes, so moving a row changes
 * the file as well as the dialogue.
 */
#pragma once

#include "kit/dialogue.hpp"

// The creature editor's questions, in the order it asks them, with the lines their answers write: gather
// names them where a line they wrote is wrong.
namespace editors::creature_questions {

using kit::ChoiceQuestion;
using kit::KeyQuestion;
using kit::LineQuestion;

inline constexpr kit::Prompt kNumberPrompt{" What is the number of the Creature?"};

// The first two rows have no keyword: the answer alone is the line, and only its place tells
// adjective from description. The third keeps its spaces in the keyword, so room 12 gives
// "LOCATION  12".
inline constexpr LineQuestion kLineQuestions[] = {
    {.prompt = {" Enter an adjective to describe the creature."}, .keyword = ""},
    {.prompt = {" Enter a one-line description of the creature."}, .keyword = ""},
    {.prompt = {" In which room is the creature located? "}, .keyword = "LOCATION  "},
};

// A row may have a flag, a follow-up or both: a hostile creature with the answer 3 gives HOSTILE
// and then "THRESHOLD 3", the weapon row writes only its follow-up, and the group row only its
// flag.
inline constexpr KeyQuestion kKeyQuestions[] = {
    {.prompt = {" Can a weapon kill the creature? (y/n)."},
     .followUp = LineQuestion{.prompt = {" What noun can kill it?"}, .keyword = "WEAPON "}},
    {.prompt = {" Is the creature hostile? (y/n)."},
     .flag = "HOSTILE",
     .followUp = LineQuestion{.prompt = {" How many times can the creature be attacked", " un-successfully?"},
                              .keyword = "THRESHOLD "}},
    {.prompt = {" Is there a maximum number of turns in the", " same room as this creature? (y/n)."},
     .followUp = LineQuestion{.prompt = {" What is the maximum number of turns in the same",
                                         " room as this creature? "},
                              .keyword = "TIME_THRESH "}},
    {.prompt = {" Are there points for being in the same room", " as this creature?"},
     .followUp = LineQuestion{.prompt = {" How many points?"}, .keyword = "POINTS "}},
    {.prompt = {" Will this creature join the group? (y/n)."}, .flag = "GROUPMEMBER"},
};

inline constexpr ChoiceQuestion kGenderQuestion{
    .prompt = {" What gender is the creature? (m/f)."},
    .firstKey = 'm',
    .firstLine = "MALE",
    .secondKey = 'f',
    .secondLine = "FEMALE",
};

inline constexpr KeyQuestion kOtherNamesQuestion{
    .prompt = {" Are there any other names for the creature? (y/n)."},
    .followUp = LineQuestion{.prompt = {" Please enter them on one continuous line."},
                             .keyword = "CREATURE_SYNONYMS "},
};

}  // namespace editors::creature_questions
