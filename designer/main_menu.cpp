#include "designer/main_menu.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "commands/command_editor.hpp"
#include "editors/creature_editor.hpp"
#include "editors/message_editor.hpp"
#include "editors/noun_editor.hpp"
#include "editors/title_editor.hpp"
#include "kit/kit.hpp"
#include "rooms/room_editor.hpp"

namespace designer {
namespace {

using kit::Colour;
using kit::Rect;
using kit::SchemeColour;

// The directory tools: a screen of their own that asks for a directory's name, then tells how the file
// system took it.

struct DirectoryTool {
    SchemeColour background;
    std::string_view what;
    std::string_view failed;
    bool (kit::FileSystem::*operation)(std::string_view name);
    bool reportsSuccess;
};

constexpr DirectoryTool kMakeDirectory{.background = kit::roles::kRedPanel,
                                       .what = " be made.",
                                       .failed = "Cannot create.",
                                       .operation = &kit::FileSystem::makeDirectory,
                                       .reportsSuccess = false};
constexpr DirectoryTool kRemoveDirectory{.background = kit::roles::kBluePanel,
                                         .what = " be removed.",
                                         .failed = "Cannot remove.",
                                         .operation = &kit::FileSystem::removeDirectory,
                                         .reportsSuccess = false};
constexpr DirectoryTool kChangeDirectory{.background = kit::roles::kGreenPanel,
                                         .what = " change to.",
                                         .failed = "Cannot Change.",
                                         .operation = &kit::FileSystem::changeDirectory,
                                         .reportsSuccess = true};

constexpr SchemeColour kToolScreen{.monochrome = Colour::Black, .colour = Colour::Black};
constexpr Rect kBackdrop{5, 3, 50, 15};
constexpr SchemeColour kBackdropColour = kit::roles::kScreen;
constexpr Rect kToolPanel{10, 5, 30, 12};
constexpr Rect kToolText{11, 6, 29, 11};

constexpr std::string_view kToolQuestion = " Please enter the   directory to  ";
constexpr kit::Framing kToolFraming{.blankLinesBefore = 0, .blankLineAfter = true, .mark = " : "};
constexpr std::string_view kSuccess = " The process was    a success.";
constexpr std::string_view kPressEnter = "Press enter to     continue.";
constexpr std::string_view kPressEnterAfterSuccess = " Press ENTER to     continue.";

template <const DirectoryTool& tool>
void runDirectoryTool(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme) {
    ui.clearScreen(kToolScreen.in(scheme));
    ui.clearArea(kBackdrop, kBackdropColour.in(scheme));
    ui.drawPanel(scheme, {.area = kToolPanel, .background = tool.background});
    ui.openTextArea(kToolText);
    const kit::Answer name = ui.askAnswer({kToolQuestion, tool.what}, kToolFraming);

    const bool done = (files.fileSystem().*tool.operation)(name);
    if (!done) {
        ui.writeLine(tool.failed);
    } else if (tool.reportsSuccess) {
        ui.writeLine(kSuccess);
    }
    ui.writeBlankLine();
    ui.writeLine(done && tool.reportsSuccess ? kPressEnterAfterSuccess : kPressEnter);
    ui.askLine();
}

// The menu screen: its panels in the order they are drawn, and the rows of the two panels that hold keys.

constexpr kit::Panel kToolsPanel{.area = {51, 8, 71, 18}, .background = kit::roles::kBluePanel};
constexpr kit::Panel kFreeSpacePanel{.area = {33, 10, 46, 16}, .background = kit::roles::kGreenPanel};
constexpr kit::Panel kDirectoryPanel{.area = {9, 22, 69, 23}, .background = kit::roles::kGreenPanel};
constexpr kit::Panel kMenuPanel{.area = {7, 8, 27, 18}, .background = kit::roles::kRedPanel};
constexpr Rect kMenuText{8, 9, 26, 17};

/// What a menu key runs; the key without one ends the menu.
using Action = void (*)(kit::Kit&, kit::ObjectFiles&, kit::DisplayScheme);

/// One row of a menu panel: after an empty line or not, its key, the lines of its label (an empty second
/// line is not written), what the key runs, and what it runs on the object's old file (--edit). Each
/// line ends with a line end unless the row says not.
struct MenuRow {
    bool blankBefore = false;
    char key = 0;
    std::array<std::string_view, 2> label{};
    Action action = nullptr;
    Action revision = nullptr;
    bool lineEnd = true;
};

// Written in the tools panel itself, from its top-left cell.
// clang-format off
constexpr MenuRow kToolRows[] = {
    {.blankBefore = true, .key = '1', .label = {" 1: Make a ", " directory."},
     .action = runDirectoryTool<kMakeDirectory>},
    {.blankBefore = true, .key = '2', .label = {" 2: Remove a ", " directory."},
     .action = runDirectoryTool<kRemoveDirectory>},
    {.blankBefore = true, .key = '3', .label = {" 3: Change current", " directory."},
     .action = runDirectoryTool<kChangeDirectory>},
};
// clang-format on

// Written in the menu's text area, which they overfill by one line: the area scrolls once, at the line end
// before the last row, which has none.
// clang-format off
constexpr MenuRow kObjectRows[] = {
    {.blankBefore = true, .key = 'r', .label = {"[R]oom Design."}, .action = rooms::runRoomEditor,
     .revision = rooms::reviseRoom},
    {.key = 'n', .label = {"[N]oun Design."}, .action = editors::runNounEditor,
     .revision = editors::reviseNoun},
    {.key = 'c', .label = {"[C]reature Design."}, .action = editors::runCreatureEditor,
     .revision = editors::reviseCreature},
    {.key = 't', .label = {"[T]itle Screen."}, .action = editors::runTitleEditor,
     .revision = editors::reviseTitle},
    {.blankBefore = true, .key = 'm', .label = {"[M]essages."}, .action = editors::runMessageEditor,
     .revision = editors::reviseMessage},
    {.key = 'o', .label = {"c[O]mmands."}, .action = commands::runCommandEditor,
     .revision = commands::reviseCommand},
    {.blankBefore = true, .key = 'e', .label = {"[E]xit to DOS."}, .lineEnd = false},
};
// clang-format on

constexpr std::span<const MenuRow> kKeyedPanels[] = {kToolRows, kObjectRows};

void writeRow(kit::Kit& ui, const MenuRow& row) {
    if (row.blankBefore) ui.writeBlankLine();
    const bool twoLines = !row.label[1].empty();
    if (twoLines) ui.writeLine(row.label[0]);
    const std::string_view last = row.label[twoLines ? 1 : 0];
    if (row.lineEnd) {
        ui.writeLine(last);
    } else {
        ui.writeText(last);
    }
}

/// The row of the key in either panel; nullptr when neither has it.
const MenuRow* rowOf(std::uint8_t key) {
    for (const std::span<const MenuRow> rows : kKeyedPanels) {
        for (const MenuRow& row : rows) {
            if (key == static_cast<std::uint8_t>(row.key)) return &row;
        }
    }
    return nullptr;
}

void drawMenuScreen(kit::Kit& ui, kit::FileSystem& files, kit::DisplayScheme scheme) {
    ui.clearScreen(kit::roles::kScreen.in(scheme));
    ui.setForeground(kit::roles::kPanelText.in(scheme));

    ui.drawPanel(scheme, kToolsPanel);
    for (const MenuRow& row : kToolRows) writeRow(ui, row);

    ui.drawPanel(scheme, kFreeSpacePanel);
    ui.writeBlankLine();
    ui.writeLine("   Available");
    ui.writeLine("  Disk Space.");
    ui.writeBlankLine();
    ui.writeLine("   " + std::to_string(files.freeSpace()));
    ui.writeLine("    Bytes.");

    ui.drawPanel(scheme, kDirectoryPanel);
    const std::string directory = files.currentDirectory();
    ui.writeLine(" Your current directory is:");
    ui.writeText(std::string(26, ' ') + directory);

    ui.drawPanel(scheme, kMenuPanel);
    ui.openTextArea(kMenuText);
    for (const MenuRow& row : kObjectRows) writeRow(ui, row);
}

}  // namespace

void runMainMenu(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme, OldFiles oldFiles) {
    for (;;) {
        drawMenuScreen(ui, files.fileSystem(), scheme);
        const MenuRow* row = rowOf(ui.askKey());
        if (row == nullptr) continue;
        if (row->action == nullptr) break;
        const bool revising = oldFiles == OldFiles::Offered && row->revision != nullptr;
        (revising ? row->revision : row->action)(ui, files, scheme);
    }
    ui.clearScreen(Colour::Black);
    ui.writeBlankLine();
    ui.writeBlankLine();
}

}  // namespace designer
