#include "rooms/room_editor.hpp"

#include "kit/dialogue.hpp"
#include "rooms/exits_grid.hpp"
#include "rooms/room_screens.hpp"

namespace rooms {

/// One of the three text blocks of the description menu.
struct DescriptionBlock {
    kit::Panel panel;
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

constexpr kit::Panel kMenuBarPanel{.area = {4, 4, 74, 6}, .background = kit::roles::kBluePanel};
constexpr kit::Rect kMenuBarArea{5, 5, 73, 6};
constexpr SchemeColour kMenuBarText = kit::roles::kPanelText;
constexpr SchemeColour kMenuBarHighlight{Colour::Black, Colour::Cyan};

constexpr kit::BarPiece kMenuBar[] = {
    {.text = "    D", .highlighted = true},
    {.text = "irections.               "},
    {.text = "M", .highlighted = true},
    {.text = "iscellaneous.            "},
    {.text = "Q", .highlighted = true},
    {.text = "uit."},
};

// The description menu, drawn over the room menu bar.

constexpr kit::Panel kDescriptionMenuPanel{.area = {2, 10, 77, 15}, .background = kit::roles::kGreenPanel};
constexpr kit::Rect kDescriptionMenuArea{3, 11, 76, 14};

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

// The notices.

constexpr std::string_view kNotFinishedLines[] = {
    "", "", "You have not finished programing all ", "your directions yet.", "", "Press a key to continue."};
constexpr std::string_view kSpecialNotYetLines[] = {
    "", "You cannot Enter a special description yet.", "", "Press a key to continue."};

constexpr kit::Notice kNotFinished{
    .panel = kNoticePanel, .textArea = kNoticeArea, .lines = kNotFinishedLines};
/// Shown in the colour scheme only.
constexpr kit::Notice kSpecialNotYet{
    .panel = kNoticePanel, .textArea = kNoticeArea, .lines = kSpecialNotYetLines};

}  // namespace

void RoomEditor::run() {
    RoomEditorState state;
    kit::drawScreen(kit_, scheme_, kQuestionPanel, kQuestionArea);
    state.roomNumber = kit::askAnswer(kit_, {kRoomNumberQuestion}, kDotPrompt);
    state.roomName = kit::askAnswer(kit_, {kRoomNameQuestion}, kDotPromptAfterBlank);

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
    kit::drawScreen(kit_, scheme_, kMenuBarPanel, kMenuBarArea);
    kit::writeBar(kit_, scheme_, kMenuBar, kMenuBarText, kMenuBarHighlight);
}

void RoomEditor::runDescriptionMenu(const RoomEditorState& state, kit::ObjectFile& roomFile) {
    kit::drawPanel(kit_, scheme_, kDescriptionMenuPanel);
    kit_.openTextArea(kDescriptionMenuArea);
    for (const auto line : kDescriptionMenu) kit_.writeLine(line);

    const auto key = kit_.askKey();
    switch (key) {
        case '1':
        case '2':
            if (state.directionsFinished) {
                takeBlock(key == '1' ? kRoomDescription : kRoomHelp, state.roomNumber, roomFile);
            } else {
                kit::showNotice(kit_, scheme_, kNotFinished);
            }
            break;
        case '3':
            if (state.specialMade && state.directionsFinished) {
                takeBlock(kSpecialDescription, state.specialTarget, roomFile);
            } else if (!state.specialMade && !state.directionsFinished && scheme_ == kit::DisplayScheme::Colour) {
                kit::showNotice(kit_, scheme_, kSpecialNotYet);
            }
            break;
        default:
            break;
    }
}

void RoomEditor::takeBlock(const DescriptionBlock& block, std::string_view opening, kit::ObjectFile& roomFile) {
    kit::drawScreen(kit_, scheme_, block.panel, block.area);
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
