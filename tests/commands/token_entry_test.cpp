#include "commands/token_entry.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/commands/command_desk.hpp"

namespace {

using commands_testing::Desk;
using commands_testing::kEscape;
using commands_testing::kF1;
using commands_testing::kSchemes;
using commands_testing::nameOf;
using commands_testing::runToTheEnd;
using commands_testing::runUntilKeysRunOut;
using commands_testing::screenText;
using commands_testing::typeChoice;
using commands_testing::typeOpening;
using commands_testing::windowRows;
using kit::Colour;
using kit::DisplayScheme;
using Rows = std::vector<std::string>;

constexpr std::string_view kOpening = "\r\nCOMMAND open door\r\nAtlocation 5\r\n";
constexpr std::string_view kClosing = "donewithturn\r\nEND_COMMAND\r\n";

std::string commandFile(std::string_view tokenLines) {
    return std::string(kOpening) + std::string(tokenLines) + std::string(kClosing);
}

// SendToRoom with its two arguments takes three cells; eight of them fill the command up to 27.
void typeEightSendToRooms(Desk& desk) {
    for (int i = 0; i < 8; ++i) {
        typeChoice(desk, 'i', "SendToRoom");
        desk.terminal.line("201").line("12");
    }
}

constexpr std::string_view kEightSendToRooms =
    "SendToRoom 201 12\r\nSendToRoom 201 12\r\nSendToRoom 201 12\r\nSendToRoom 201 12\r\n"
    "SendToRoom 201 12\r\nSendToRoom 201 12\r\nSendToRoom 201 12\r\nSendToRoom 201 12\r\n";

TEST(TokenEntry, ConditionsActionsNotAndOrLandBetweenTheLocationAndTheEnd) {
    for (const auto scheme : kSchemes) {
        SCOPED_TRACE(nameOf(scheme));
        Desk desk;
        typeOpening(desk);
        typeChoice(desk, 'n', "IsCarrying");
        desk.terminal.type("n").line("201");  // not reversed
        typeChoice(desk, 'n', "IsLocked");
        desk.terminal.type("y").line("abc").type(" ").line("150").type(" ").line("210");  // two refusals
        typeChoice(desk, 'n', "OR");
        typeChoice(desk, 'f', "FlagON");
        desk.terminal.type("Y").line("3");  // upper-case Y is not yes
        typeChoice(desk, 'i', "SendToRoom");
        desk.terminal.line("201").line("");  // abandoned at its second argument
        typeChoice(desk, 'i', "SendToRoom");
        desk.terminal.line("201").line("12");
        typeChoice(desk, 'm', "PrintMessage");
        desk.terminal.line("12");
        typeChoice(desk, 'p', "GoToRoom");
        desk.terminal.line("");  // abandoned at once
        desk.terminal.type("p").key(kEscape);
        typeChoice(desk, 'm', "RedirectTo");
        desk.terminal.line(" look at  lamp");
        desk.terminal.type("q");
        runToTheEnd(desk, scheme);
        EXPECT_EQ(desk.file("12.cmd"), commandFile("IsCarrying 201\r\n"
                                                   "NOT IsLocked 210\r\n"
                                                   "OR\r\n"
                                                   "FlagON 3\r\n"
                                                   "SendToRoom 201 12\r\n"
                                                   "PrintMessage 12\r\n"
                                                   "RedirectTo  look at  lamp\r\n"));
    }
}

TEST(TokenEntry, OtherKeysOfTheMenuStartNoList) {
    Desk desk;
    typeOpening(desk);
    // Upper-case letters, other letters and signs only draw the menu again; so does a key without a
    // character, whose scan code (here that of F1) is one more key of the menu.
    desk.terminal.type("NPIMFxo*+-9\r").key(kEscape).extended(kF1).type("q");
    runToTheEnd(desk, DisplayScheme::Colour);
    EXPECT_EQ(desk.file("12.cmd"), commandFile(""));
}

TEST(TokenEntry, EveryCategoryKeyOpensItsOwnList) {
    const std::pair<char, const char*> cases[] = {
        {'n', " Noun Conditions"},         {'p', " Player Actions."},
        {'i', " Item/noun Actions."},      {'m', " Miscellaneous Action Tokens."},
        {'f', " Flag & Counter Control."},
    };
    for (const auto& [key, title] : cases) {
        SCOPED_TRACE(title);
        Desk desk;
        typeOpening(desk);
        desk.terminal.key(static_cast<std::uint8_t>(key));
        runUntilKeysRunOut(desk, DisplayScheme::Monochrome);
        EXPECT_EQ(screenText(desk, 2, 3, 2 + static_cast<int>(std::string_view(title).size())), title);
    }
}

TEST(TokenEntry, ConditionIsAskedWhetherToReverseItFirst) {
    // Each step runs the editor afresh with a longer script, to see where it waits.
    const auto upTo = [](std::string_view keys) {
        auto desk = std::make_unique<Desk>();
        typeOpening(*desk);
        typeChoice(*desk, 'f', "CounterGT");
        desk->terminal.type(keys);
        runUntilKeysRunOut(*desk, DisplayScheme::Colour);
        return desk;
    };
    const auto atNot = upTo("");
    EXPECT_EQ(windowRows(*atNot),
              (Rows{"", " CounterGT CNT NUM: counter > NUM", "", " The line so far: CounterGT", "",
                    " Reverse this condition with NOT? (y/n)", "", "", "", ""}));

    const auto atCounter = upTo("y");
    EXPECT_EQ(windowRows(*atCounter),
              (Rows{"", " CounterGT CNT NUM: counter > NUM", "", " The line so far: NOT CounterGT", "",
                    " CNT: a counter number (0-50).", "", "", "", ""}));
    EXPECT_EQ(atCounter->console.cursor(), (kit::Position{6, 13}));  // after a single space

    const auto atNumber = upTo("y4\r");
    EXPECT_EQ(windowRows(*atNumber)[3], " The line so far: NOT CounterGT 4");
    EXPECT_EQ(windowRows(*atNumber)[5], " NUM: a whole number (a leading minus makes it negative).");
}

TEST(TokenEntry, ActionAsksItsArgumentsAtOnce) {
    Desk desk;
    typeOpening(desk);
    typeChoice(desk, 'm', "ChangePassageway");
    runUntilKeysRunOut(desk, DisplayScheme::Colour);
    EXPECT_EQ(windowRows(desk),
              (Rows{"", " ChangePassageway DIR EXIT: set the current room's exit DIR to EXIT (0",
                    " closes it); the reverse exit is set too", "", " The line so far: ChangePassageway", "",
                    " DIR: a direction (1-12).",
                    " 1 N 2 S 3 E 4 W 5 NE 6 NW 7 SE 8 SW 9 up 10 down 11 enter 12 exit", "", ""}));

    Desk whole;
    typeOpening(whole);
    typeChoice(whole, 'm', "ChangePassageway");
    whole.terminal.line("3").line("0").type("q");
    runToTheEnd(whole, DisplayScheme::Colour);
    EXPECT_EQ(whole.file("12.cmd"), commandFile("ChangePassageway 3 0\r\n"));
}

TEST(TokenEntry, RefusedArgumentGetsANoticeAndItsQuestionAgain) {
    struct Case {
        char category;
        const char* token;
        const char* answer;
        const char* reason;
        const char* takes;
        const char* question;
    };
    constexpr const char* kObjTakes = "OBJ takes a noun or creature number from 200 to 399.";
    constexpr const char* kObjQuestion = " OBJ: a noun or creature number (200-399).";
    constexpr const char* kNotWhole = "That is not a whole number.";
    const Case cases[] = {
        {'n', "IsLocked", "abc", kNotWhole, kObjTakes, kObjQuestion},
        {'n', "IsLocked", " 201", kNotWhole, kObjTakes, kObjQuestion},
        {'n', "IsLocked", "-", kNotWhole, kObjTakes, kObjQuestion},
        {'n', "IsLocked", "2.5", kNotWhole, kObjTakes, kObjQuestion},
        {'n', "IsLocked", "199", "That number is outside the range of OBJ.", kObjTakes, kObjQuestion},
        {'n', "IsLocked", "400", "That number is outside the range of OBJ.", kObjTakes, kObjQuestion},
        {'p', "GoToRoom", "1", "That number is outside the range of ROOM.",
         "ROOM takes a room number from 2 to 199.", " ROOM: a room number (2-199)."},
        {'i', "SendNOUNToRoom", "999", "That number is outside the range of LOC.",
         "LOC takes 0, 1, a number from 2 to 399, or 1000.", " LOC: a location (0, 1, 2-399 or 1000)."},
        {'m', "ChangePassageway", "13", "That number is outside the range of DIR.",
         "DIR takes a direction from 1 to 12.", " DIR: a direction (1-12)."},
        {'f', "TurnFlagOn", "0", "That number is outside the range of FLAG.",
         "FLAG takes a flag number from 1 to 255.", " FLAG: a flag number (1-255)."},
        {'m', "PlusScore", "+5", kNotWhole, "NUM takes a whole number from -32768 to 32767.",
         " NUM: a whole number (a leading minus makes it negative)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.token) + " \"" + c.answer + "\"");
        const auto upTo = [&c](std::string_view keys) {
            auto desk = std::make_unique<Desk>();
            typeOpening(*desk);
            typeChoice(*desk, c.category, c.token);
            if (c.category == 'n') desk->terminal.type("n");  // not reversed
            desk->terminal.line(c.answer).type(keys);
            runUntilKeysRunOut(*desk, DisplayScheme::Colour);
            return desk;
        };
        const auto atNotice = upTo("");
        EXPECT_EQ(atNotice->console.window(), (kit::Rect{10, 8, 68, 13}));
        EXPECT_EQ(windowRows(*atNotice), (Rows{"", c.reason, c.takes, "", "Press a key to continue.", ""}));
        EXPECT_EQ(atNotice->attributeAt(9, 7).background, kit::number(Colour::Red));
        EXPECT_EQ(atNotice->attributeAt(10, 9).foreground, kit::number(Colour::White));
        EXPECT_EQ(atNotice->attributeAt(70, 8).background, kit::number(Colour::Black));  // its shadow

        // Any key goes back to the same question; nothing is written yet.
        const auto atQuestion = upTo("q");
        const auto rows = windowRows(*atQuestion);
        EXPECT_NE(std::find(rows.begin(), rows.end(), c.question), rows.end()) << c.question;
        EXPECT_EQ(atQuestion->file("12.cmd"), kOpening);
    }
}

TEST(TokenEntry, EmptyRedirectionIsAbandoned) {
    Desk desk;
    typeOpening(desk);
    typeChoice(desk, 'm', "RedirectTo");
    desk.terminal.line("");
    typeChoice(desk, 'm', "RedirectTo");
    desk.terminal.line("get lamp").type("q");
    runToTheEnd(desk, DisplayScheme::Monochrome);
    EXPECT_EQ(desk.file("12.cmd"), commandFile("RedirectTo get lamp\r\n"));
}

// ---- the 30 cells of a command ----

TEST(TokenEntry, TokenThatWouldPassThirtyCellsIsRefused) {
    Desk desk;
    typeOpening(desk);
    typeEightSendToRooms(desk);  // 27 cells
    typeChoice(desk, 'p', "GoToRoom");
    desk.terminal.line("5");  // 29
    typeChoice(desk, 'm', "PrintMessage");
    desk.terminal.type(" ");             // 31: refused, the notice's key
    typeChoice(desk, 'm', "ShowScore");  // 30
    typeChoice(desk, 'n', "OR");
    desk.terminal.type(" ");  // 31: refused
    desk.terminal.type("q");
    runToTheEnd(desk, DisplayScheme::Colour);
    EXPECT_EQ(desk.file("12.cmd"),
              commandFile(std::string(kEightSendToRooms) + "GoToRoom 5\r\nShowScore\r\n"));
}

TEST(TokenEntry, FullNoticeSaysThatQFinishesTheCommand) {
    const auto fill = [](Desk& desk) {
        typeOpening(desk);
        typeEightSendToRooms(desk);
        typeChoice(desk, 'p', "GoToRandomRoom");  // three more: 30
        desk.terminal.line("2").line("9");
        typeChoice(desk, 'p', "KillPlayer");
    };
    Desk desk;
    fill(desk);
    runUntilKeysRunOut(desk, DisplayScheme::Monochrome);
    EXPECT_EQ(windowRows(desk),
              (Rows{"", "This command is full: it holds at most 30 cells.",
                    "Press q in the menu to finish it.", "", "Press a key to continue.", ""}));
    EXPECT_EQ(desk.attributeAt(9, 7).background, kit::number(Colour::LightGrey));
    EXPECT_EQ(desk.attributeAt(10, 9).foreground, kit::number(Colour::Black));

    // The notice goes back to the category menu, whose q finishes the command.
    Desk whole;
    fill(whole);
    whole.terminal.type(" q");
    runToTheEnd(whole, DisplayScheme::Monochrome);
    EXPECT_EQ(whole.file("12.cmd"), commandFile(std::string(kEightSendToRooms) + "GoToRandomRoom 2 9\r\n"));
}

TEST(TokenEntry, NotTakesACellOfItsOwn) {
    Desk desk;
    typeOpening(desk);
    typeEightSendToRooms(desk);
    typeChoice(desk, 'm', "ShowScore");  // 28
    typeChoice(desk, 'n', "IsCarrying");
    desk.terminal.type("y");  // NOT IsCarrying 201 would take three: refused before its argument
    desk.terminal.type(" ");
    typeChoice(desk, 'n', "IsCarrying");
    desk.terminal.type("n").line("201");  // 30
    desk.terminal.type("q");
    runToTheEnd(desk, DisplayScheme::Colour);
    EXPECT_EQ(desk.file("12.cmd"),
              commandFile(std::string(kEightSendToRooms) + "ShowScore\r\nIsCarrying 201\r\n"));
}

TEST(TokenEntry, ListShowsTheCellsUsed) {
    Desk desk;
    typeOpening(desk);
    typeChoice(desk, 'f', "SetVariableTo");
    desk.terminal.line("4").line("-12");
    typeChoice(desk, 'n', "OR");
    desk.terminal.type("p");
    runUntilKeysRunOut(desk, DisplayScheme::Colour);
    EXPECT_EQ(screenText(desk, 2, 43, 76), "Token 1 of 18   Cells used 7 of 30");
    EXPECT_EQ(desk.file("12.cmd"), std::string(kOpening) + "SetVariableTo 4 -12\r\nOR\r\n");
}

}  // namespace
