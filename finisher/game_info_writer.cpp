#include "finisher/game_info_writer.hpp"

#include <algorithm>
#include <string_view>

#include "finisher/game_info_questions.hpp"
#include "kit/kit.hpp"
#include "language/objects.hpp"

namespace finisher {
namespace {

// The question screen, cleared element by element in this order. The text colour is never set: the
// text keeps the foreground that the console had when the program started.
struct ClearedArea {
    kit::Rect rect;
    kit::Colour background;
};

constexpr ClearedArea kShadow{.rect = {.left = 11, .top = 6, .right = 71, .bottom = 21},
                              .background = kit::Colour::Black};
constexpr ClearedArea kPanel{.rect = {.left = 10, .top = 5, .right = 70, .bottom = 20},
                             .background = kit::Colour::Blue};
constexpr kit::Rect kTextArea{.left = 11, .top = 6, .right = 69, .bottom = 19};

static_assert(std::ranges::all_of(kGameInfoQuestions, [](const kit::LineQuestion& question) {
    return language::writesGameOption(question.keyword);
}));

constexpr std::string_view kFinishing = " Your game will now finish compiling.";
constexpr std::string_view kPressAKey = " Press a key to finish compiling game.";

// The closing screen, below two blank lines; an empty entry is a blank line.
constexpr std::string_view kInstructions[] = {
    " To compile the game make sure the file COMPILE.EXE is in the current",
    "directory, type COMPILE GAME and press enter.",
    "",
    "Your game should compile without any errors.",
    "",
    " If you have any problems phone us and we will fix it as soon as is ",
    "possible.",
    "",
};

void drawQuestionScreen(kit::Kit& ui) {
    ui.clearScreen(kit::Colour::LightGrey);
    ui.clearArea(kShadow.rect, kShadow.background);
    ui.clearArea(kPanel.rect, kPanel.background);
    ui.openTextArea(kTextArea);
}

void askQuestions(kit::Kit& ui, kit::ObjectFile& file) {
    for (const auto& question : kGameInfoQuestions) {
        const kit::Answer answer = ui.askAnswer(question.prompt, question.framing);
        file.writeLine("");
        file.writeKeywordLine(question.keyword, answer);
    }
}

void writeInstructions(kit::Kit& ui) {
    for (const auto line : kInstructions) ui.writeLine(line);
}

}  // namespace

void runGameInfoWriter(kit::Kit& ui, kit::ObjectFiles& files) {
    auto file = files.open(language::objectKind(language::ObjectKind::GameInfo).fixedName);
    drawQuestionScreen(ui);
    askQuestions(ui, file);

    ui.writeBlankLine();
    ui.writeBlankLine();
    ui.writeLine(kFinishing);
    ui.writeBlankLine();
    ui.writeLine(kPressAKey);
    ui.askKey();  // any key goes on

    ui.clearScreen(kit::Colour::Black);
    ui.writeBlankLine();
    ui.writeBlankLine();
    file.writeLine("");
    file.writeLine("");
    file.close();
    writeInstructions(ui);
}

}  // namespace finisher
