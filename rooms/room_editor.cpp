#include "rooms/room_editor.hpp"

#include "rooms/exits_grid.hpp"
#include "rooms/room_screens.hpp"

namespace rooms {

/// One of the three text blocks of the description menu.
struct DescriptionBlock {
    kit::Rect panel;
    kit::Rect area;
    std::string_view instructions[2];
    std::string_view openingKeyword;
    std::string_view closingKeyword;
};

namespace {

using kit::Colour;
using kit::SchemeColour;

// The opening questions.

constexpr std::string_view kRoomNumberQuestion = "Please enter the room number (2-199).";
constexpr std::string_view kRoomNameQuestion = "Now enter the name of the room.";

// The room menu bar.

constexpr kit::Rect kMenuBarPanel{4, 4, 74, 6};
constexpr kit::Rect kMenuBarArea{5, 5, 73, 6};
constexpr SchemeColour kMenuBarBackground = kit::roles::kBluePanel;
constexpr SchemeColour kMenuBarText = kit::roles::kPanelText;
constexpr SchemeColour kMenuBarHighlight{Colour::Black, Colour::Cyan};

struct BarPiece {
    std::string_view text;
    bool highlighted = false;
};

constexpr BarPiece kMenuBar[] = {
    {.text = "    D", .highlighted = true},
    {.text = "irections.               "},
    {.text = "M", .highlighted = true},
    {.text = "iscellaneous.            "},
    {.text = "Q", .highlighted = true},
    {.text = "uit."},
};

// The description menu, drawn over the room menu bar.

constexpr kit::Rect kDescriptionMenuPanel{2, 10, 77, 15};
constexpr kit::Rect kDescriptionMenuArea{3, 11, 76, 14};
constexpr SchemeColour kDescriptionMenuBackground = kit::roles::kGreenPanel;

constexpr std::string_view kDescriptionMenu[] = {
    "1 Give room description.",
    "2 Give room help.",
    "3 Give Special Description.",
};

// The description blocks.

constexpr SchemeColour kBlockBackground = kit::roles::kGreenPanel;
constexpr SchemeColour kBlockText{Colour::Black, Colour::Yellow};
constexpr std::string_view kFinishBlock = "To finish press -.";
constexpr char kAddLineKey = '+';
constexpr char kCloseBlockKey = '-';

constexpr DescriptionBlock kRoomDescription{
    .panel = {2, 10, 78, 20},
    .area = {3, 11, 67, 19},
    .instructions = {"Enter the description line by line. Once you reach the end",
                     "of a line press enter. To do another line press +."},
    .openingKeyword = "ROOM_DESCR ",
    .closingKeyword = "END_ROOM_DESCR",
};
constexpr DescriptionBlock kRoomHelp{
    .panel = {10, 10, 70, 20},
    .area = {11, 11, 69, 19},
    .instructions = {"Enter the help description line by line. Once you reach the",
                     "end of a line press enter. To do another line press +."},
    .openingKeyword = "HELP  ",
    .closingKeyword = "END_HELP",
};
constexpr DescriptionBlock kSpecialDescription{
    .panel = {10, 10, 70, 20},
    .area = {11, 11, 69, 19},
    .instructions = {"Enter the special description line by line. Once you reach",
                     "the end of a line press enter. To do another line press +."},
    .openingKeyword = "SPECIAL  ",
    .closingKeyword = "END_SPECIAL",
};

// The notices.

constexpr std::string_view kNotFinishedLines[] = {
    "", "", "You have not finished programing all ", "your directions yet.", "", "Press a key to continue."};
constexpr std::string_view kSpecialNotYetLines[] = {
    "", "You cannot Enter a special description yet.", "", "Press a key to continue."};

constexpr Notice kNotFinished{.lines = kNotFinishedLines};
/// Shown in the colour scheme only.
constexpr Notice kSpecialNotYet{.lines = kSpecialNotYetLines};

}  // namespace

void RoomEditor::run() {
    RoomEditorState state;
    drawRoomQuestionPanel(kit_, scheme_);
    state.roomNumber = askAfterDot(kit_, kRoomNumberQuestion);
    kit_.writeBlankLine();
    state.roomName = askAfterDot(kit_, kRoomNameQuestion);

    auto roomFile = kit_.openObjectFile(state.roomNumber + ".dta");
    kit_.writeKeywordLine(roomFile, "ROOM ", state.roomNumber);
    kit_.writeFileLine(roomFile, state.roomName);

    for (;;) {
        drawMenuBar();
        const auto key = kit_.askKey();
        if (key == 'q') break;
        if (key == 'd') ExitsGrid(kit_, scheme_, state, roomFile).run();
        if (key == 'm') runDescriptionMenu(state, roomFile);
    }
    kit_.closeObjectFile(roomFile);
}

void RoomEditor::drawMenuBar() {
    kit_.clearScreen(kit::roles::kScreen.in(scheme_));
    kit_.drawPanel(kMenuBarPanel, kMenuBarBackground.in(scheme_), kMenuBarText.in(scheme_));
    kit_.openTextArea(kMenuBarArea);
    for (const auto& piece : kMenuBar) {
        kit_.setForeground((piece.highlighted ? kMenuBarHighlight : kMenuBarText).in(scheme_));
        kit_.writeText(piece.text);
    }
}

void RoomEditor::runDescriptionMenu(const RoomEditorState& state, kit::ObjectFile& roomFile) {
    kit_.drawPanel(kDescriptionMenuPanel, kDescriptionMenuBackground.in(scheme_),
                   kit::roles::kPanelText.in(scheme_));
    kit_.openTextArea(kDescriptionMenuArea);
    for (const auto line : kDescriptionMenu) kit_.writeLine(line);

    const auto key = kit_.askKey();
    switch (key) {
        case '1':
        case '2':
            if (state.directionsFinished) {
                takeBlock(key == '1' ? kRoomDescription : kRoomHelp, state.roomNumber, roomFile);
            } else {
                showNotice(kit_, scheme_, kNotFinished);
            }
            break;
        case '3':
            if (state.specialMade && state.directionsFinished) {
                takeBlock(kSpecialDescription, state.specialTarget, roomFile);
            } else if (!state.specialMade && !state.directionsFinished && scheme_ == kit::DisplayScheme::Colour) {
                showNotice(kit_, scheme_, kSpecialNotYet);
            }
            break;
        default:
            break;
    }
}

void RoomEditor::takeBlock(const DescriptionBlock& block, std::string_view opening, kit::ObjectFile& roomFile) {
    kit_.clearScreen(kit::roles::kScreen.in(scheme_));
    kit_.drawPanel(block.panel, kBlockBackground.in(scheme_), kBlockText.in(scheme_));
    kit_.openTextArea(block.area);
    for (const auto line : block.instructions) kit_.writeLine(line);
    kit_.writeLine(kFinishBlock);
    kit_.writeBlankLine();

    kit_.writeFileLine(roomFile, "");
    kit_.writeKeywordLine(roomFile, block.openingKeyword, opening);
    kit_.enterTextBlock(roomFile, kAddLineKey, kCloseBlockKey, true);
    kit_.writeFileLine(roomFile, block.closingKeyword);
    kit_.writeFileLine(roomFile, "");
}

}  // namespace rooms
