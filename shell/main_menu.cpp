#include "shell/main_menu.hpp"

#include <string>

#include "commands/command_editor.hpp"
#include "editors/creature_editor.hpp"
#include "editors/message_editor.hpp"
#include "editors/noun_editor.hpp"
#include "editors/title_editor.hpp"
#include "rooms/room_editor.hpp"

namespace shell {
namespace {

using kit::Colour;
using kit::Rect;
using kit::SchemeColour;

constexpr SchemeColour kScreen{.monochrome = Colour::Black, .colour = Colour::LightGrey};
constexpr SchemeColour kScreenText{.monochrome = Colour::Black, .colour = Colour::White};
constexpr SchemeColour kPanelText{.monochrome = Colour::Black, .colour = Colour::White};

struct Panel {
    Rect rect;
    SchemeColour background;
};

constexpr Panel kToolsPanel{.rect = {51, 8, 71, 18}, .background = {Colour::LightGrey, Colour::Blue}};
constexpr Panel kFreeSpacePanel{.rect = {33, 10, 46, 16}, .background = {Colour::LightGrey, Colour::Green}};
constexpr Panel kDirectoryPanel{.rect = {9, 22, 69, 23}, .background = {Colour::LightGrey, Colour::Green}};
constexpr Panel kMenuPanel{.rect = {7, 8, 27, 18}, .background = {Colour::LightGrey, Colour::Red}};
constexpr Rect kMenuText{8, 9, 26, 17};

// The screen of the directory tools.
constexpr SchemeColour kToolScreen{.monochrome = Colour::Black, .colour = Colour::Black};
constexpr Rect kBackdrop{5, 3, 50, 15};
constexpr SchemeColour kBackdropColour{.monochrome = Colour::Black, .colour = Colour::LightGrey};
constexpr Rect kToolPanel{10, 5, 30, 12};
constexpr Rect kToolText{11, 6, 29, 11};

}  // namespace

struct MainMenu::DirectoryTool {
    SchemeColour background;
    const char* what;
    const char* failed;
    bool (kit::FileSystem::*operation)(std::string_view name);
    bool reportsSuccess;
};

namespace {

constexpr MainMenu::DirectoryTool kMakeDirectory{.background = {Colour::LightGrey, Colour::Red},
                                                 .what = " be made.",
                                                 .failed = "Cannot create.",
                                                 .operation = &kit::FileSystem::makeDirectory,
                                                 .reportsSuccess = false};
constexpr MainMenu::DirectoryTool kRemoveDirectory{.background = {Colour::LightGrey, Colour::Blue},
                                                   .what = " be removed.",
                                                   .failed = "Cannot remove.",
                                                   .operation = &kit::FileSystem::removeDirectory,
                                                   .reportsSuccess = false};
constexpr MainMenu::DirectoryTool kChangeDirectory{.background = {Colour::LightGrey, Colour::Green},
                                                   .what = " change to.",
                                                   .failed = "Cannot Change.",
                                                   .operation = &kit::FileSystem::changeDirectory,
                                                   .reportsSuccess = true};

}  // namespace

void MainMenu::run() {
    do {
        drawMenuScreen();
    } while (act(kit_.askKey()));
    kit_.clearScreen(Colour::Black);
    kit_.writeBlankLine();
    kit_.writeBlankLine();
}

void MainMenu::drawMenuScreen() {
    auto drawPanel = [&](const Panel& panel) {
        kit_.drawPanel(panel.rect, panel.background.in(scheme_), kPanelText.in(scheme_));
    };
    kit_.clearScreen(kScreen.in(scheme_));
    kit_.setForeground(kScreenText.in(scheme_));

    drawPanel(kToolsPanel);
    kit_.writeBlankLine();
    kit_.writeLine(" 1: Make a ");
    kit_.writeLine(" directory.");
    kit_.writeBlankLine();
    kit_.writeLine(" 2: Remove a ");
    kit_.writeLine(" directory.");
    kit_.writeBlankLine();
    kit_.writeLine(" 3: Change current");
    kit_.writeLine(" directory.");

    drawPanel(kFreeSpacePanel);
    kit_.writeBlankLine();
    kit_.writeLine("   Available");
    kit_.writeLine("  Disk Space.");
    kit_.writeBlankLine();
    kit_.writeLine("   " + std::to_string(kit_.files().freeSpace()));
    kit_.writeLine("    Bytes.");

    drawPanel(kDirectoryPanel);
    const std::string directory = kit_.files().currentDirectory();
    kit_.writeLine(" Your current directory is:");
    kit_.writeText(std::string(26, ' ') + directory);

    drawPanel(kMenuPanel);
    kit_.openTextArea(kMenuText);
    kit_.writeBlankLine();
    kit_.writeLine("[R]oom Design.");
    kit_.writeLine("[N]oun Design.");
    kit_.writeLine("[C]reature Design.");
    kit_.writeLine("[T]itle Screen.");
    kit_.writeBlankLine();
    kit_.writeLine("[M]essages.");
    kit_.writeLine("c[O]mmands.");
    kit_.writeBlankLine();
    kit_.writeText("[E]xit to DOS.");
}

bool MainMenu::act(std::uint8_t key) {
    switch (key) {
        case 't':
            editors::TitleEditor(kit_, scheme_).run();
            break;
        case 'r':
            rooms::RoomEditor(kit_, scheme_).run();
            break;
        case 'n':
            editors::NounEditor(kit_, scheme_).run();
            break;
        case 'c':
            editors::CreatureEditor(kit_, scheme_).run();
            break;
        case 'o':
            commands::CommandEditor(kit_, scheme_).run();
            break;
        case 'm':
            editors::MessageEditor(kit_, scheme_).run();
            break;
        case '1':
            runDirectoryTool(kMakeDirectory);
            break;
        case '2':
            runDirectoryTool(kRemoveDirectory);
            break;
        case '3':
            runDirectoryTool(kChangeDirectory);
            break;
        case 'e':
            return false;
        default:
            break;
    }
    return true;
}

void MainMenu::runDirectoryTool(const DirectoryTool& tool) {
    kit_.clearScreen(kToolScreen.in(scheme_));
    kit_.clearArea(kBackdrop, kBackdropColour.in(scheme_));
    kit_.drawPanel(kToolPanel, tool.background.in(scheme_), kPanelText.in(scheme_));
    kit_.openTextArea(kToolText);
    kit_.writeLine(" Please enter the   directory to  ");
    kit_.writeLine(tool.what);
    kit_.writeBlankLine();
    kit_.writeText(" : ");
    const kit::Answer name = kit_.askLine();

    const bool done = (kit_.files().*tool.operation)(name);
    if (!done) {
        kit_.writeLine(tool.failed);
    } else if (tool.reportsSuccess) {
        kit_.writeLine(" The process was    a success.");
    }
    kit_.writeBlankLine();
    kit_.writeLine(done && tool.reportsSuccess ? " Press ENTER to     continue." : "Press enter to     continue.");
    kit_.askLine();
}

}  // namespace shell
