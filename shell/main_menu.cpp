/*
 * Draws the designer's home screen, reads one key and carries out its action, over and over until
 * e is pressed. The screen is built anew on each pass, so the free space and the current directory
 * are read again after every action and show what a directory tool has changed. The three
 * directory tools share one dialogue and differ only in a table entry that holds their colour,
 * texts and file operation. Colours are kept as pairs, and the display scheme handed down through
 * the calls picks one of each pair.
 */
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

// The scheme chooses between the two values when the colour is used: in(scheme) gives light grey
// for the colour scheme and black for the monochrome one.
constexpr SchemeColour kScreen{.monochrome = Colour::Black, .colour = Colour::LightGrey};
constexpr SchemeColour kScreenText{.monochrome = Colour::Black, .colour = Colour::White};
constexpr SchemeColour kPanelText{.monochrome = Colour::Black, .colour = Colour::White};

// A panel has no text colour of its own, since all of them take kPanelText. In monochrome the four
// panels also share a light grey background, so only the colour scheme tells them apart by colour.
struct Panel {
    Rect rect;
    SchemeColour background;
};

constexpr Panel kToolsPanel{.rect = {51, 8, 71, 18}, .background = {Colour::LightGrey, Colour::Blue}};
constexpr Panel kFreeSpacePanel{.rect = {33, 10, 46, 16}, .background = {Colour::LightGrey, Colour::Green}};
constexpr Panel kDirectoryPanel{.rect = {9, 22, 69, 23}, .background = {Colour::LightGrey, Colour::Green}};
constexpr Panel kMenuPanel{.rect = {7, 8, 27, 18}, .background = {Colour::LightGrey, Colour::Red}};
// Lies one cell inside kMenuPanel on every side, which leaves 19 columns and 9 rows for the menu's
// text.
constexpr Rect kMenuText{8, 9, 26, 17};

// The screen of the directory tools.
constexpr SchemeColour kToolScreen{.monochrome = Colour::Black, .colour = Colour::Black};
constexpr Rect kBackdrop{5, 3, 50, 15};
constexpr SchemeColour kBackdropColour{.monochrome = Colour::Black, .colour = Colour::LightGrey};
constexpr Rect kToolPanel{10, 5, 30, 12};
constexpr Rect kToolText{11, 6, 29, 11};

/// One of the three directory tools of keys 1, 2 and 3.
struct DirectoryTool {
    SchemeColour background;
    const char* what;
    const char* failed;
    // A pointer to a member function, so one dialogue can serve all three tools; an operation must
    // take the name and answer true for success to fit here.
    bool (kit::FileSystem::*operation)(std::string_view name);
    // When false, a success goes without a message and only a failure is told.
    bool reportsSuccess;
};

constexpr DirectoryTool kMakeDirectory{.background = {Colour::LightGrey, Colour::Red},
                                                 .what = " be made.",
                                                 .failed = "Cannot create.",
                                                 .operation = &kit::FileSystem::makeDirectory,
                                                 .reportsSuccess = false};
constexpr DirectoryTool kRemoveDirectory{.background = {Colour::LightGrey, Colour::Blue},
                                                   .what = " be removed.",
                                                   .failed = "Cannot remove.",
                                                   .operation = &kit::FileSystem::removeDirectory,
                                                   .reportsSuccess = false};
constexpr DirectoryTool kChangeDirectory{.background = {Colour::LightGrey, Colour::Green},
                                                   .what = " change to.",
                                                   .failed = "Cannot Change.",
                                                   .operation = &kit::FileSystem::changeDirectory,
                                                   .reportsSuccess = true};

// Each panel must be drawn just before its own text, because the writes carry no position and go
// wherever the last panel or text area was opened.
void drawMenuScreen(kit::Kit& kit, kit::DisplayScheme scheme) {
    auto drawPanel = [&](const Panel& panel) {
        kit.drawPanel(panel.rect, panel.background.in(scheme), kPanelText.in(scheme));
    };
    kit.clearScreen(kScreen.in(scheme));
    kit.setForeground(kScreenText.in(scheme));

    drawPanel(kToolsPanel);
    kit.writeBlankLine();
    kit.writeLine(" 1: Make a ");
    kit.writeLine(" directory.");
    kit.writeBlankLine();
    kit.writeLine(" 2: Remove a ");
    kit.writeLine(" directory.");
    kit.writeBlankLine();
    kit.writeLine(" 3: Change current");
    kit.writeLine(" directory.");

    drawPanel(kFreeSpacePanel);
    kit.writeBlankLine();
    kit.writeLine("   Available");
    kit.writeLine("  Disk Space.");
    kit.writeBlankLine();
    // The three spaces leave 11 of the panel's 14 columns for the number.
    kit.writeLine("   " + std::to_string(kit.files().freeSpace()));
    kit.writeLine("    Bytes.");

    drawPanel(kDirectoryPanel);
    const std::string directory = kit.files().currentDirectory();
    kit.writeLine(" Your current directory is:");
    // Written without a line end: the panel has just two rows, and a new line after the second
    // would scroll the heading away. The 26 spaces put the directory under the heading's colon and
    // leave 35 of the 61 columns for it.
    kit.writeText(std::string(26, ' ') + directory);

    drawPanel(kMenuPanel);
    kit.openTextArea(kMenuText);
    kit.writeBlankLine();
    kit.writeLine("[R]oom Design.");
    kit.writeLine("[N]oun Design.");
    kit.writeLine("[C]reature Design.");
    kit.writeLine("[T]itle Screen.");
    kit.writeBlankLine();
    kit.writeLine("[M]essages.");
    kit.writeLine("c[O]mmands.");
    kit.writeBlankLine();
    // This is the tenth line in an area of nine rows, so the area has scrolled by one and the
    // blank line written first is gone. Ending it with a new line would scroll away the room entry
    // as well.
    kit.writeText("[E]xit to DOS.");
}

// Declared ahead because act, which comes first, calls it.
void runDirectoryTool(kit::Kit& kit, kit::DisplayScheme scheme, const DirectoryTool& tool);

/// Carries out the menu key; false for e, which ends the menu.
bool act(kit::Kit& kit, kit::DisplayScheme scheme, std::uint8_t key) {
    // The cases are lower-case codes, although the menu shows capitals in its brackets. Any code
    // without a case does nothing but have the screen drawn again.
    switch (key) {
        case 't':
            editors::runTitleEditor(kit, scheme);
            break;
        case 'r':
            rooms::runRoomEditor(kit, scheme);
            break;
        case 'n':
            editors::runNounEditor(kit, scheme);
            break;
        case 'c':
            editors::runCreatureEditor(kit, scheme);
            break;
        case 'o':
            commands::runCommandEditor(kit, scheme);
            break;
        case 'm':
            editors::runMessageEditor(kit, scheme);
            break;
        case '1':
            runDirectoryTool(kit, scheme, kMakeDirectory);
            break;
        case '2':
            runDirectoryTool(kit, scheme, kRemoveDirectory);
            break;
        case '3':
            runDirectoryTool(kit, scheme, kChangeDirectory);
            break;
        case 'e':
            return false;
        default:
            break;
    }
    return true;
}

// Asks for a name, runs the tool's operation on it once and waits for Enter. A failure is not
// asked again: the player returns to the menu and has to choose the tool anew.
void runDirectoryTool(kit::Kit& kit, kit::DisplayScheme scheme, const DirectoryTool& tool) {
    kit.clearScreen(kToolScreen.in(scheme));
    kit.clearArea(kBackdrop, kBackdropColour.in(scheme));
    kit.drawPanel(kToolPanel, tool.background.in(scheme), kPanelText.in(scheme));
    kit.openTextArea(kToolText);
    // The run of spaces is measured for the area's 19 columns: the first 19 characters fill one
    // row, and the next begins with a space before "directory to". The closing messages below are
    // padded in the same way.
    kit.writeLine(" Please enter the   directory to  ");
    kit.writeLine(tool.what);
    kit.writeBlankLine();
    kit.writeText(" : ");
    // The parameter named kit does not get in the way of kit::Answer, since a name before :: is
    // looked up only among namespaces, types and templates.
    const kit::Answer name = kit.askLine();

    const bool done = (kit.files().*tool.operation)(name);
    if (!done) {
        kit.writeLine(tool.failed);
    } else if (tool.reportsSuccess) {
        kit.writeLine(" The process was    a success.");
    }
    kit.writeBlankLine();
    kit.writeLine(done && tool.reportsSuccess ? " Press ENTER to     continue." : "Press enter to     continue.");
    // The answer is dropped; the call only holds the result on the screen until Enter, as the menu
    // clears it at once.
    kit.askLine();
}

}  // namespace

// The body comes before the test, so the menu is shown at least once, and act returns false for e
// alone.
void runMainMenu(kit::Kit& kit, kit::DisplayScheme scheme) {
    do {
        drawMenuScreen(kit, scheme);
    } while (act(kit, scheme, kit.askKey()));
    // Leaves a black screen in both schemes, with the cursor two lines down for whatever is
    // written next.
    kit.clearScreen(Colour::Black);
    kit.writeBlankLine();
    kit.writeBlankLine();
}

}  // namespace shell
