#pragma once

#include "kit/kit.hpp"

namespace finisher {

/// The finisher's dialogue: four game-wide answers into "game.inf", then the instructions for running
/// the compiler on the game.
class GameInfoWriter {
public:
    explicit GameInfoWriter(kit::Kit& kit) : kit_(kit) {}
    /// Runs the dialogue to its end; "game.inf" is complete and closed when it returns, and the screen
    /// shows the closing instructions.
    void run();

private:
    void drawQuestionScreen();
    void askQuestions(kit::ObjectFile& file);
    void writeInstructions();

    kit::Kit& kit_;
};

}  // namespace finisher
