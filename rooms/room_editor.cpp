/*
 * Builds one room's object file on screen, appending to it as the user answers. A single
 * RoomEditorState passes through the questions, the exits grid and the description menu, carrying
 * the room's number, its flags and the old lines still left when a room is revised. Because the
 * file is written front to back, the order of calls is the order of its contents: opening line and
 * name, room body, then the description blocks. Leaving the menu writes whatever old lines remain
 * and closes the file.
 */
#include "rooms/room_editor.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/kit.hpp"
#include "language/objects.hpp"
#include "language/read_back.hpp"
#include "language/words.hpp"
#include "old_files/old_object.hpp"
#include "rooms/exits_grid.hpp"
#include "rooms/room_questions.hpp"
#include "rooms/room_screens.hpp"

namespace rooms {

namespace {

using kit::Colour;
using kit::SchemeColour;

// The opening questions.

constexpr std::string_view kRoomNameQuestion = "Now enter the name of the room.";

// The room menu bar.

constexpr kit::Panel kMenuBarPanel{.area = {4, 4, 74, 6}, .background = kit::roles::kBluePanel};
constexpr kit::Rect kMenuBarArea{5, 5, 73, 6};
constexpr SchemeColour kMenuBarText = kit::roles::kPanelText;
constexpr SchemeColour kMenuBarHighlight{Colour::Black, Colour::Cyan};

// Pieces are written one after another, so the spaces inside the texts set the distance between
// the entries; changing a text shifts those after it.
constexpr kit::BarPiece kMenuBar[] = {
    {.text = "    D", .highlighted = true}, {.text = "irections.               "},
    {.text = "M", .highlighted = true},     {.text = "iscellaneous.            "},
    {.text = "Q", .highlighted = true},     {.text = "uit."},
};

// The description menu, drawn over the room menu bar.

constexpr kit::Panel kDescriptionMenuPanel{.area = {2, 10, 77, 15}, .background = kit::roles::kGreenPanel};
constexpr kit::Rect kDescriptionMenuArea{3, 11, 76, 14};

// The digit in each text is the key that runDescriptionMenu compares in its switch, and the
// position is the index into kDescriptionBlocks. Reordering the texts means changing both.
constexpr std::string_view kDescriptionMenu[] = {
    "1 Give room description.",
    "2 Give room help.",
    "3 Give Special Description.",
};

// The description blocks.

/// One of the three text blocks of the description menu.
struct DescriptionBlock {
    kit::Panel panel;
    kit::Rect area;
    std::string_view instructions[2];
    // Keeps its trailing spaces, because takeBlock appends the room number or target directly:
    // "HELP  " and room 12 give "HELP  12".
    std::string_view openingKeyword;
    std::string_view closingKeyword;
};

constexpr SchemeColour kBlockBackground = kit::roles::kGreenPanel;
constexpr SchemeColour kBlockText{Colour::Black, Colour::Yellow};
constexpr std::string_view kFinishBlock = "To finish press -.";
// Both keys are also named in the texts on screen, the closing one in kFinishBlock and this one in
// each block's instructions, so a changed key needs changed texts.
constexpr char kAddLineKey = '+';
constexpr char kCloseBlockKey = '-';

constexpr DescriptionBlock kRoomDescription{
    .panel = {.area = {2, 10, 78, 20}, .background = kBlockBackground, .text = kBlockText},
    .area = {3, 11, 67, 19},
    .instructions = {"Enter the description line by line. Once you reach the end",
                     "of a line press enter. To do another line press +."},
    .openingKeyword = "ROOM_DESCR ",
    .closingKeyword = "END_ROOM_DESCR",
};
constexpr DescriptionBlock kRoomHelp{
    .panel = {.area = {10, 10, 70, 20}, .background = kBlockBackground, .text = kBlockText},
    .area = {11, 11, 69, 19},
    .instructions = {"Enter the help description line by line. Once you reach the",
                     "end of a line press enter. To do another line press +."},
    .openingKeyword = "HELP  ",
    .closingKeyword = "END_HELP",
};
constexpr DescriptionBlock kSpecialDescription{
    .panel = {.area = {10, 10, 70, 20}, .background = kBlockBackground, .text = kBlockText},
    .area = {11, 11, 69, 19},
    .instructions = {"Enter the special description line by line. Once you reach",
                     "the end of a line press enter. To do another line press +."},
    .openingKeyword = "SPECIAL  ",
    .closingKeyword = "END_SPECIAL",
};

/// The blocks in the order of the description menu's keys.
constexpr const DescriptionBlock* kDescriptionBlocks[] = {&kRoomDescription, &kRoomHelp,
                                                          &kSpecialDescription};
// The menu marks old texts by using one index for both arrays, so a text without a block would
// read past the end.
static_assert(std::size(kDescriptionBlocks) == std::size(kDescriptionMenu));

// Checks at compile time that the language accepts each keyword pair for a room, so a mistyped
// keyword stops the build. The blocks are listed by hand here; a new one must be added to be
// checked.
static_assert(std::ranges::all_of(std::array{kRoomDescription, kRoomHelp, kSpecialDescription},
                                  [](const auto& block) {
                                      return language::writesDescriptionBlock(block.openingKeyword,
                                                                              block.closingKeyword,
                                                                              language::ObjectKind::Room);
                                  }));

// The notices.

constexpr std::string_view kNotFinishedLines[] = {
    "", "", "You have not finished programing all ", "your directions yet.", "", "Press a key to continue."};
constexpr std::string_view kSpecialNotYetLines[] = {"", "You cannot Enter a special description yet.", "",
                                                    "Press a key to continue."};

constexpr kit::Notice kNotFinished{
    .panel = kNoticePanel, .textArea = kNoticeArea, .lines = kNotFinishedLines};
/// Shown in the colour scheme only.
constexpr kit::Notice kSpecialNotYet{
    .panel = kNoticePanel, .textArea = kNoticeArea, .lines = kSpecialNotYetLines};

void drawMenuBar(kit::Kit& ui, kit::DisplayScheme scheme) {
    ui.drawScreen(scheme, kMenuBarPanel, kMenuBarArea);
    ui.writeBar(scheme, kMenuBar, kMenuBarText, kMenuBarHighlight);
}

// Drops the spaces that the opening keyword carries for its number, leaving the bare word to
// compare with old lines.
std::string_view keywordOf(const DescriptionBlock& block) {
    return language::firstWord(block.openingKeyword);
}

/// One description block, opened by its keyword followed by `opening`; the old file's next block of its
/// kind offered (--edit), taken with the old lines before it, which it writes as they stood.
void takeBlock(kit::Kit& ui, kit::DisplayScheme scheme, const DescriptionBlock& block,
               std::string_view opening, RoomEditorState& state, kit::ObjectFile& roomFile) {
    ui.drawScreen(scheme, block.panel, block.area);
    for (const auto line : block.instructions) ui.writeLine(line);
    ui.writeLine(kFinishBlock);
    ui.writeBlankLine();

    // Stays without a value when no old block matches, so the text entry below is then given no
    // old text.
    std::optional<std::vector<std::string>> oldText;
    const std::string openingLine = std::string(block.openingKeyword) + std::string(opening);
    if (auto old = old_files::takeBlock(state.oldAfter, openingLine, true)) {
        // Old lines that stood before the matched block go out first; written after the new block,
        // they would change their order in the file.
        roomFile.writeLines(old->passed);
        oldText = std::move(old->text);
    }
    roomFile.writeLine("");
    roomFile.writeKeywordLine(block.openingKeyword, opening);
    ui.enterTextBlock(roomFile, kAddLineKey, kCloseBlockKey, true, oldText);
    roomFile.writeLine(block.closingKeyword);
    roomFile.writeLine("");
}

// The description menu's marks of the old file's blocks that are left (--edit).
constexpr std::size_t kMarkColumn = 32;
constexpr std::string_view kOldTextMark = "(an old text)";
constexpr std::string_view kOldTextsHint = "The old texts are kept at q; the key of one offers it again.";

// Looks for the keyword alone, without a number or target, and takes nothing, so drawing the menu
// leaves the old lines as they are.
bool oldBlockLeft(const RoomEditorState& state, const DescriptionBlock& block) {
    return std::ranges::any_of(state.oldAfter.left(), [&](const std::string& line) {
        return language::opensBlock(line, keywordOf(block));
    });
}

// Handles one key and returns to the room menu, so each call writes at most one block. Another key
// than 1, 2 or 3 changes nothing.
void runDescriptionMenu(kit::Kit& ui, kit::DisplayScheme scheme, RoomEditorState& state,
                        kit::ObjectFile& roomFile) {
    ui.drawPanel(scheme, kDescriptionMenuPanel);
    ui.openTextArea(kDescriptionMenuArea);
    bool marked = false;
    for (std::size_t i = 0; i < std::size(kDescriptionMenu); ++i) {
        std::string line(kDescriptionMenu[i]);
        if (oldBlockLeft(state, *kDescriptionBlocks[i])) {
            // Pads the text to 32 characters so that the marks line up: "3 Give Special
            // Description." has 27 and gains five spaces. A text longer than the column would be
            // cut here.
            line.resize(kMarkColumn, ' ');
            line += kOldTextMark;
            marked = true;
        }
        ui.writeLine(line);
    }
    if (marked) ui.writeText(kOldTextsHint);

    const auto key = ui.askKey();
    switch (key) {
        case '1':
        case '2':
            // Description blocks follow END_ROOM in the file, so they wait until the directions
            // are finished; one written earlier would land inside the room's body.
            if (state.has(RoomFlag::DirectionsFinished)) {
                takeBlock(ui, scheme, key == '1' ? kRoomDescription : kRoomHelp, state.roomNumber, state,
                          roomFile);
            } else {
                ui.showNotice(scheme, kNotFinished);
            }
            break;
        case '3':
            // The block opens with the special's target instead of the room number, so a special
            // must exist as well as finished directions. With neither, the colour scheme shows a
            // notice; with only one of the two, the key does nothing.
            if (state.has(RoomFlag::SpecialMade) && state.has(RoomFlag::DirectionsFinished)) {
                takeBlock(ui, scheme, kSpecialDescription, state.specialTarget, state, roomFile);
            } else if (!state.has(RoomFlag::SpecialMade) && !state.has(RoomFlag::DirectionsFinished) &&
                       scheme == kit::DisplayScheme::Colour) {
                ui.showNotice(scheme, kSpecialNotYet);
            }
            break;
        default:
            break;
    }
}

void runRoom(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme, bool revising) {
    RoomEditorState state;
    // Kept as a callable because readOldObject is handed it too, besides the direct call below.
    const auto drawQuestionScreen = [&] { ui.drawScreen(scheme, kQuestionPanel, kQuestionArea); };
    drawQuestionScreen();
    // An object's number, as the other editors ask theirs: without it the file would be named ".dta" and
    // hidden, or be put in another folder.
    state.roomNumber = ui.askUntil(kit::isObjectNumber, {kRoomNumberQuestion}, kDotPrompt);
    // If no old object comes back, the state keeps its defaults and the room is entered like a new
    // one.
    if (revising) {
        if (auto old = old_files::readOldObject(ui, files, scheme, language::ObjectKind::Room,
                                                state.roomNumber, gridWrites, drawQuestionScreen)) {
            state.oldBody = std::move(old->body);
            state.oldAfter = std::move(old->after);
            state.oldEndRoomLeft = old->closed;
        }
    }
    // The old name is taken from the old body before the grid runs, so it is offered as the answer
    // here and not kept again among the lines left at the end.
    state.roomName =
        ui.askAnswer({kRoomNameQuestion}, kDotPromptAfterBlank, state.oldBody.takeNext(kit::startsWith("")));

    // Opened only once the old object with this number has been read and the name answered; keep
    // the reading ahead of the opening.
    auto roomFile = files.open(language::objectFileName(language::ObjectKind::Room, state.roomNumber));
    roomFile.writeLine(language::openingLine(language::ObjectKind::Room, state.roomNumber));
    roomFile.writeLine(state.roomName);

    // The bar is drawn again on every pass, since the grid and the description menu draw over the
    // screen. Both may be entered repeatedly, and each entry appends to the same open file.
    for (;;) {
        drawMenuBar(ui, scheme);
        const auto key = ui.askKey();
        if (key == 'q') break;
        if (key == 'd') runExitsGrid(ui, scheme, state, roomFile);
        if (key == 'm') runDescriptionMenu(ui, scheme, state, roomFile);
    }
    // The rest of the old body, with its END_ROOM if still due, must precede the old blocks below;
    // swapped, those blocks would stand inside the body.
    keepOldRoomBody(state, roomFile);
    roomFile.writeLines(state.oldAfter.takeRest());
    roomFile.close();
}

}  // namespace

// Starts a new room: no old object is read, so nothing old is offered.
void runRoomEditor(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme) {
    runRoom(ui, files, scheme, false);
}

// Runs the same questions and menus, with the old object's lines offered as answers and those left
// over kept.
void reviseRoom(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme) {
    runRoom(ui, files, scheme, true);
}

}  // namespace rooms
