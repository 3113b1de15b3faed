#pragma once

#include "kit/dialogue.hpp"

// The finisher's questions, with the lines of game.inf their answers write: gather names them where a
// line they wrote is wrong.
namespace finisher {

// Each question after an empty line; its answer is typed at the start of the line below the prompt,
// with no space before it.
inline constexpr kit::LineQuestion kGameInfoQuestions[] = {
    {.prompt = {"In which room does your game start?"}, .keyword = "STARTING_ROOM "},
    {.prompt = {"What is the maximum score available in the game?"}, .keyword = "MAXIMUM_SCORE "},
    {.prompt = {"When the player dies what is the number of the room in ", "which he/she is placed?"},
     .keyword = "RESURRECTION_ROOM "},
    {.prompt = {"How many lives does the player have?"}, .keyword = "MAX_LIVES "},
};

}  // namespace finisher
