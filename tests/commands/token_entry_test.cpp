/*
 * Drives the command editor with scripted keys to check how conditions, actions, NOT and OR are
 * entered between a command's location and its end. A desk holds the script, the screen and the
 * files in memory; a test queues keys on it with typeOpening, typeChoice and the terminal calls,
 * and then runs the editor. Where the script stops short, the test reads the window or colours at
 * the point where the editor waits; where it ends the command, the test compares 12.cmd byte for
 * byte. Keys are consumed strictly in order, so each refusal in a script needs one key for its
 * notice before the next answer. A desk's script is queued before its run, so looking at a later
 * step takes a new desk.
 */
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

// What stands in 12.cmd once the number, text and location are answered. Tests compare with it
// alone to show that no token has been written yet.
constexpr std::string_view kOpening = "\r\nCOMMAND open door\r\nAtlocation 5\r\n";
// Written when the command is finished, so a file read while the editor still waits ends without
// these two lines.
constexpr std::string_view kClosing = "donewithturn\r\nEND_COMMAND\r\n";

// Gives the whole finished file around the given token lines. Each token line must bring its own
// CR LF, and an empty argument stands for a command with no tokens.
std::string commandFile(std::string_view tokenLines) {
    return std::string(kOpening) + std::string(tokenLines) + std::string(kClosing);
}

// SendToRoom with its two arguments takes three cells; eight of them fill the command up to 27.
void typeEightSendToRooms(Desk& desk) {
    // A token takes one cell and each of its arguments another. Three cells are counted before the
    // first token, so eight rounds give 3 + 8 * 3 = 27 and leave three for the test to spend.
    for (int i = 0; i < 8; ++i) {
        typeChoice(desk, 'i', "SendToRoom");
        desk.terminal.line("201").line("12");
    }
}

// The lines typeEightSendToRooms puts in the file; the two must change together, as must the cell
// sums noted in the tests that use them.
constexpr std::string_view kEightSendToRooms =
    "SendToRoom 201 12\r\nSendToRoom 201 12\r\nSendToRoom 201 12\r\nSendToRoom 201 12\r\n"
    "SendToRoom 201 12\r\nSendToRoom 201 12\r\nSendToRoom 201 12\r\nSendToRoom 201 12\r\n";

TEST(TokenEntry, ConditionsActionsNotAndOrLandBetweenTheLocationAndTheEnd) {
    for (const auto scheme : kSchemes) {
        SCOPED_TRACE(nameOf(scheme));
        Desk desk;
        typeOpening(desk);
        // typeChoice goes from the category menu through the list to the token, so the menu must
        // be waiting whenever it is called. What follows it answers the token's own questions.
        typeChoice(desk, 'n', "IsCarrying");
        desk.terminal.type("n").line("201");  // not reversed
        typeChoice(desk, 'n', "IsLocked");
        // The y puts NOT before the token. abc is no number and 150 lies below 200, so each brings
        // a notice that the space closes, and 210 is then taken for the same argument.
        desk.terminal.type("y").line("abc").type(" ").line("150").type(" ").line("210");  // two refusals
        typeChoice(desk, 'n', "OR");
        typeChoice(desk, 'f', "FlagON");
        desk.terminal.type("Y").line("3");  // upper-case Y is not yes
        typeChoice(desk, 'i', "SendToRoom");
        // An empty answer drops the whole token, the 201 already given included, so the expected
        // file has a single SendToRoom line from the next attempt.
        desk.terminal.line("201").line("");  // abandoned at its second argument
        typeChoice(desk, 'i', "SendToRoom");
        desk.terminal.line("201").line("12");
        typeChoice(desk, 'm', "PrintMessage");
        desk.terminal.line("12");
        typeChoice(desk, 'p', "GoToRoom");
        desk.terminal.line("");  // abandoned at once
        // Escape leaves the list without a choice and returns to the menu, where the next
        // typeChoice starts.
        desk.terminal.type("p").key(kEscape);
        typeChoice(desk, 'm', "RedirectTo");
        // The spaces are kept as typed: the line has one space after the token name and then the
        // answer's own leading space, which makes two, and the double space before lamp stays.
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
    // An empty middle shows that no key before the q chose a token, and that Escape in the menu
    // did not end the command early.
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
        // Only the category key is typed, so the script runs out inside the list that it opens,
        // with the title still on the screen.
        desk.terminal.key(static_cast<std::uint8_t>(key));
        runUntilKeysRunOut(desk, DisplayScheme::Monochrome);
        // The title starts at column 3 and the last column is included, so its length plus 2 is
        // the end: the 16 characters of \" Player Actions.\" fill columns 3 to 18.
        EXPECT_EQ(screenText(desk, 2, 3, 2 + static_cast<int>(std::string_view(title).size())), title);
    }
}

TEST(TokenEntry, ConditionIsAskedWhetherToReverseItFirst) {
    // Each step runs the editor afresh with a longer script, to see where it waits.
    const auto upTo = [](std::string_view keys) {
        // The desk outlives the run and is handed back, so that the caller can read the screen as
        // the editor left it.
        auto desk = std::make_unique<Desk>();
        typeOpening(*desk);
        typeChoice(*desk, 'f', "CounterGT");
        desk->terminal.type(keys);
        runUntilKeysRunOut(*desk, DisplayScheme::Colour);
        return desk;
    };
    // With no key after the choice, the editor waits at the NOT question and the line so far is
    // the bare token name.
    const auto atNot = upTo("");
    EXPECT_EQ(windowRows(*atNot),
              (Rows{"", " CounterGT CNT NUM: counter > NUM", "", " The line so far: CounterGT", "",
                    " Reverse this condition with NOT? (y/n)", "", "", "", ""}));

    // The y shows at once as NOT in the line so far, and the same window goes on to the first
    // argument.
    const auto atCounter = upTo("y");
    EXPECT_EQ(windowRows(*atCounter),
              (Rows{"", " CounterGT CNT NUM: counter > NUM", "", " The line so far: NOT CounterGT", "",
                    " CNT: a counter number (0-50).", "", "", "", ""}));
    EXPECT_EQ(atCounter->console.cursor(), (kit::Position{6, 13}));  // after a single space

    // Each accepted argument joins the line so far: y and 4 give NOT CounterGT 4, and the question
    // moves from CNT to NUM.
    const auto atNumber = upTo("y4\r");
    EXPECT_EQ(windowRows(*atNumber)[3], " The line so far: NOT CounterGT 4");
    EXPECT_EQ(windowRows(*atNumber)[5], " NUM: a whole number (0-32767).");
}

// An action has no NOT question, so the first key after the choice already belongs to its first
// argument. The long description here wraps to a second row and pushes the question one row down.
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
    // Zero is a real answer for EXIT, the one that closes the exit, and must not be treated like
    // an empty answer, which would abandon the token.
    whole.terminal.line("3").line("0").type("q");
    runToTheEnd(whole, DisplayScheme::Colour);
    EXPECT_EQ(whole.file("12.cmd"), commandFile("ChangePassageway 3 0\r\n"));
}

TEST(TokenEntry, RefusedArgumentGetsANoticeAndItsQuestionAgain) {
    // reason and takes are the two text lines of the notice; question is the row that must be back
    // in the window once the notice is closed.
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
    constexpr const char* kNumTakes = "NUM takes a whole number from 0 to 32767, with no minus.";
    constexpr const char* kNumQuestion = " NUM: a whole number (0-32767).";
    // Two kinds of refusal are told apart. Text that does not read as a number, such as a leading
    // space, a plus or a lone minus, is not whole; a number that reads but lies outside gets the
    // range notice. The numbers sit at the edges where they can: 199 and 400 around 200-399, and
    // 999 in the gap between 399 and 1000.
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
        {'m', "PlusScore", "+5", kNotWhole, kNumTakes, kNumQuestion},
        {'m', "PlusScore", "32768", "That number is outside the range of NUM.", kNumTakes, kNumQuestion},
        // The compiler reads no sign: -3 would be 3.
        {'n', "AtLocationGT", "-3", "That number is outside the range of NUM.", kNumTakes, kNumQuestion},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.token) + " \"" + c.answer + "\"");
        const auto upTo = [&c](std::string_view keys) {
            auto desk = std::make_unique<Desk>();
            typeOpening(*desk);
            typeChoice(*desk, c.category, c.token);
            // The conditions in this table all come from the n category, and their NOT question
            // must be answered before the argument. The f row is an action; a condition from f,
            // such as FlagON, would need this n as well.
            if (c.category == 'n') desk->terminal.type("n");  // not reversed
            desk->terminal.line(c.answer).type(keys);
            runUntilKeysRunOut(*desk, DisplayScheme::Colour);
            return desk;
        };
        const auto atNotice = upTo("");
        // Rows 8 to 13 are the six rows compared next. The window excludes its frame, which is why
        // the colour checks below look one column and one row outside it.
        EXPECT_EQ(atNotice->console.window(), (kit::Rect{10, 8, 68, 13}));
        EXPECT_EQ(windowRows(*atNotice), (Rows{"", c.reason, c.takes, "", "Press a key to continue.", ""}));
        // Column 9, row 7 is the corner of the frame, just above and left of the window's first
        // cell.
        EXPECT_EQ(atNotice->attributeAt(9, 7).background, kit::number(Colour::Red));
        // Row 9 is the window's second row, so this is the first letter of the reason.
        EXPECT_EQ(atNotice->attributeAt(10, 9).foreground, kit::number(Colour::White));
        EXPECT_EQ(atNotice->attributeAt(70, 8).background, kit::number(Colour::Black));  // its shadow

        // Any key goes back to the same question; nothing is written yet.
        const auto atQuestion = upTo("q");
        const auto rows = windowRows(*atQuestion);
        // The question is searched for in all rows because its place depends on the description:
        // it is the sixth row for IsLocked but the seventh for ChangePassageway, whose description
        // takes two rows.
        EXPECT_NE(std::find(rows.begin(), rows.end(), c.question), rows.end()) << c.question;
        EXPECT_EQ(atQuestion->file("12.cmd"), kOpening);
    }
}

TEST(TokenEntry, EmptyRedirectionIsAbandoned) {
    Desk desk;
    typeOpening(desk);
    typeChoice(desk, 'm', "RedirectTo");
    // The empty answer returns to the menu without a notice, so no extra key is typed before the
    // token is chosen again.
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
    // The refusal comes on the choice, before any argument is asked: PrintMessage needs two cells
    // and 29 + 2 is 31. The count stays at 29, so the one-cell ShowScore still fits.
    desk.terminal.type(" ");             // 31: refused, the notice's key
    typeChoice(desk, 'm', "ShowScore");  // 30
    typeChoice(desk, 'n', "OR");
    desk.terminal.type(" ");  // after an action, and no cell left: refused
    desk.terminal.type("q");
    runToTheEnd(desk, DisplayScheme::Colour);
    EXPECT_EQ(desk.file("12.cmd"),
              commandFile(std::string(kEightSendToRooms) + "GoToRoom 5\r\nShowScore\r\n"));
}

TEST(TokenEntry, FullNoticeSaysThatQFinishesTheCommand) {
    // Both runs share these keys, which end at the notice: the command stands at exactly 30 cells,
    // and KillPlayer would be the 31st.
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
    // The monochrome scheme shows notices as black on light grey, where the colour scheme uses
    // white on red.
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
    // 28 cells are used, and NOT, the name and the argument would make 31. The check waits for the
    // y or n because that answer decides the size: without NOT the same condition ends at exactly
    // 30.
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
    typeChoice(desk, 'f', "CounterGT");
    desk.terminal.type("n").line("4").line("12");
    // The count on the screen is 3 for the opening, 3 for CounterGT with two arguments and 1 for
    // the OR, which makes 7.
    typeChoice(desk, 'n', "OR");  // waits for its condition, its cell counted
    // Opens the player list only because its heading shows the count; nothing is chosen from it.
    desk.terminal.type("p");
    runUntilKeysRunOut(desk, DisplayScheme::Colour);
    EXPECT_EQ(screenText(desk, 2, 43, 76), "Token 1 of 18   Cells used 7 of 30");
    // The waiting OR is counted on the screen but not yet in the file; it is written together with
    // the condition that follows it.
    EXPECT_EQ(desk.file("12.cmd"), std::string(kOpening) + "CounterGT 4 12\r\n");
}

TEST(TokenEntry, OrWaitsForItsConditionAndTakesACellWithIt) {
    Desk desk;
    typeOpening(desk);
    typeEightSendToRooms(desk);  // 27 cells
    typeChoice(desk, 'n', "NewLife");
    desk.terminal.type("n");  // 28
    typeChoice(desk, 'n', "OR");
    typeChoice(desk, 'n', "NewLife");
    // The OR brings 28 to 29, and NOT NewLife would bring it to 31. Only the condition is refused,
    // so the next NewLife, taken without NOT, completes the OR at 30.
    desk.terminal.type("y");  // OR NOT NewLife would take 31: refused, and the OR still waits
    desk.terminal.type(" ");
    typeChoice(desk, 'n', "NewLife");
    desk.terminal.type("n");  // 30
    typeChoice(desk, 'n', "OR");
    desk.terminal.type(" ");  // refused as full
    desk.terminal.type("q");
    runToTheEnd(desk, DisplayScheme::Colour);
    EXPECT_EQ(desk.file("12.cmd"),
              commandFile(std::string(kEightSendToRooms) + "NewLife\r\nOR\r\nNewLife\r\n"));

    // An OR with no room left for a condition after it is refused at once.
    Desk short_;
    typeOpening(short_);
    typeEightSendToRooms(short_);
    typeChoice(short_, 'n', "IsCarrying");
    short_.terminal.type("n").line("201");  // 29
    // At 29 the OR itself would fit as the 30th cell, but the shortest condition after it needs
    // one more. Refusing it here keeps the user from an OR that could not be completed.
    typeChoice(short_, 'n', "OR");
    runUntilKeysRunOut(short_, DisplayScheme::Colour);
    EXPECT_EQ(windowRows(short_),
              (Rows{"", "This command is full: it holds at most 30 cells.",
                    "Press q in the menu to finish it.", "", "Press a key to continue.", ""}));
}

// ---- what the compiler refuses ----

using Script = void (*)(Desk&);

// Runs the editor with the opening and `keys`, to the notice they end at, and checks its two lines; then
// once more with a key for the notice, `more` and q, and checks the file.
void expectNoticeThenFile(Script keys, const Rows& notice, Script more, std::string_view lines) {
    // The notice and the finished file must be the same in both schemes, so only text is compared
    // here. Only the first two rows of notice are read, and it must hold both.
    for (const auto scheme : kSchemes) {
        SCOPED_TRACE(nameOf(scheme));
        Desk desk;
        typeOpening(desk);
        keys(desk);
        runUntilKeysRunOut(desk, scheme);
        EXPECT_EQ(windowRows(desk), (Rows{"", notice[0], notice[1], "", "Press a key to continue.", ""}));

        Desk whole;
        typeOpening(whole);
        keys(whole);
        // One key closes the notice and leaves the editor at the category menu. more must
        // therefore start from the menu and end there, since a q follows it.
        whole.terminal.type(" ");
        more(whole);
        whole.terminal.type("q");
        runToTheEnd(whole, scheme);
        EXPECT_EQ(whole.file("12.cmd"), commandFile(lines));
    }
}

// An OR chosen as the first token is accepted and waits, while one straight after an action is
// refused. Once an OR waits, another OR or an action is refused and the OR stays pending, so the
// condition chosen next goes into the file with it.
TEST(TokenEntry, OrStandsOnlyBetweenTwoConditions) {
    const Rows orWaits{"An OR is waiting for its condition already.",
                       "Choose a condition, or press q in the menu to drop the OR."};
    const Rows noAction{"No action can follow an OR: it waits for a condition.",
                        "Choose a condition, or press q in the menu to drop the OR."};
    const Rows afterAction{"OR stands only between two conditions: choose it", "straight after a condition."};
    struct Case {
        const char* what;
        Script keys;
        Rows notice;
        Script more;
        const char* lines;
    };
    // The scripts are plain function pointers, so these lambdas can capture nothing. In the second
    // case the OR was refused and nothing is pending, so more is empty and the q finishes at once.
    const Case cases[] = {
        {"OR twice",
         [](Desk& d) {
             typeChoice(d, 'n', "OR");
             typeChoice(d, 'n', "OR");
         },
         orWaits,
         [](Desk& d) {
             typeChoice(d, 'n', "IsCarrying");
             d.terminal.type("n").line("201");
         },
         "OR\r\nIsCarrying 201\r\n"},
        {"OR straight after an action",
         [](Desk& d) {
             typeChoice(d, 'm', "ShowScore");
             typeChoice(d, 'n', "OR");
         },
         afterAction, [](Desk&) {}, "ShowScore\r\n"},
        {"OR before an action",
         [](Desk& d) {
             typeChoice(d, 'n', "OR");
             typeChoice(d, 'm', "PrintMessage");
         },
         noAction,
         [](Desk& d) {
             typeChoice(d, 'f', "FlagON");
             d.terminal.type("y").line("3");
             // The condition has fulfilled the OR, so the very action refused before is now
             // accepted.
             typeChoice(d, 'm', "PrintMessage");
             d.terminal.line("1");
         },
         "OR\r\nNOT FlagON 3\r\nPrintMessage 1\r\n"},
        {"OR waiting before a group action",
         [](Desk& d) {
             typeChoice(d, 'n', "IsCarrying");
             d.terminal.type("n").line("201");
             typeChoice(d, 'n', "OR");
             typeChoice(d, 'p', "AddToGroup");
         },
         noAction,
         [](Desk& d) {
             typeChoice(d, 'n', "NewLife");
             d.terminal.type("n");
         },
         "IsCarrying 201\r\nOR\r\nNewLife\r\n"},
        {"OR after a condition that follows an action",
         [](Desk& d) {
             typeChoice(d, 'm', "ShowScore");
             typeChoice(d, 'n', "NewLife");
             d.terminal.type("n");
             // What counts is the token just before: ShowScore came earlier, but NewLife stands
             // between, so this OR is accepted and only the next one is refused.
             typeChoice(d, 'n', "OR");
             typeChoice(d, 'n', "OR");
         },
         orWaits,
         [](Desk& d) {
             typeChoice(d, 'n', "IsLocked");
             d.terminal.type("n").line("210");
         },
         "ShowScore\r\nNewLife\r\nOR\r\nIsLocked 210\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectNoticeThenFile(c.keys, c.notice, c.more, c.lines);
    }
}

TEST(TokenEntry, QWithAnOrWaitingAsksWhetherToDropIt) {
    Desk desk;
    typeOpening(desk);
    typeChoice(desk, 'n', "OR");
    desk.terminal.type("q");
    runUntilKeysRunOut(desk, DisplayScheme::Colour);
    EXPECT_EQ(windowRows(desk), (Rows{"", "An OR is still waiting for the condition after it.",
                                      "Press d to drop the OR and finish the command, or any",
                                      "other key to go back to the menu and add the condition.", "", ""}));
    EXPECT_EQ(desk.attributeAt(9, 7).background, kit::number(Colour::Red));
    // The q has written nothing: neither the waiting OR nor the closing lines are in the file
    // while the question stands.
    EXPECT_EQ(desk.file("12.cmd"), kOpening);

    // d drops the OR and finishes the command as q does.
    Desk dropped;
    typeOpening(dropped);
    typeChoice(dropped, 'n', "IsCarrying");
    dropped.terminal.type("n").line("201");
    typeChoice(dropped, 'n', "OR");
    dropped.terminal.type("qd");
    runToTheEnd(dropped, DisplayScheme::Colour);
    EXPECT_EQ(dropped.file("12.cmd"), commandFile("IsCarrying 201\r\n"));

    // Any other key goes back to the menu, where the condition goes in with the OR.
    Desk added;
    typeOpening(added);
    typeChoice(added, 'n', "OR");
    // Only a lower-case d drops the OR; the upper-case D counts as any other key and goes back to
    // the menu with the OR still waiting.
    added.terminal.type("qD");
    typeChoice(added, 'n', "IsCarrying");
    added.terminal.type("n").line("201");
    added.terminal.type("q");
    runToTheEnd(added, DisplayScheme::Monochrome);
    EXPECT_EQ(added.file("12.cmd"), commandFile("OR\r\nIsCarrying 201\r\n"));
}

TEST(TokenEntry, NothingButQAfterATokenThatEndsTheCommand) {
    struct Case {
        const char* token;
        const char* answer;  ///< RedirectTo's command, or nothing
        const char* line;
    };
    const Case cases[] = {
        {"WinGame", nullptr, "WinGame"},
        {"EndGame", nullptr, "EndGame"},
        {"QuitThisCMD", nullptr, "QuitThisCMD"},
        {"QuitAllCMDs", nullptr, "QuitAllCMDs"},
        {"RedirectTo", "get lamp", "RedirectTo get lamp"},
    };
    for (const auto& c : cases) {
        // Every category key is tried after each ending token, because the refusal must come at
        // the menu, before a list opens.
        for (const char key : std::string_view("npimf")) {
            SCOPED_TRACE(std::string(c.token) + ", then " + key);
            const auto ended = [&c](Desk& desk) {
                typeOpening(desk);
                typeChoice(desk, 'm', c.token);
                // RedirectTo alone asks for an argument, and it ends the command only once that is
                // given.
                if (c.answer != nullptr) desk.terminal.line(c.answer);
            };
            Desk desk;
            ended(desk);
            desk.terminal.key(static_cast<std::uint8_t>(key));
            runUntilKeysRunOut(desk, DisplayScheme::Colour);
            EXPECT_EQ(windowRows(desk),
                      (Rows{"", "Nothing after " + std::string(c.token) + " can run.",
                            "Press q in the menu to finish it.", "", "Press a key to continue.", ""}));

            // The notice's key goes back to the menu; no list opens, so Enter there does nothing.
            Desk whole;
            ended(whole);
            // The space closes the notice, the Enter would choose a token if a list had opened,
            // and the q finishes the command.
            whole.terminal.key(static_cast<std::uint8_t>(key)).type(" \rq");
            runToTheEnd(whole, DisplayScheme::Colour);
            EXPECT_EQ(whole.file("12.cmd"), commandFile(std::string(c.line) + "\r\n"));
        }
    }
}

TEST(TokenEntry, RangeGivenHighToLowAsksTheSecondEndAgain) {
    struct Case {
        char category;
        const char* token;
        const char* first;
        const char* refused;
        const char* taken;
        const char* question;
    };
    // Each refused number lies within its argument's own range, so only the comparison with the
    // first end can refuse it. It compares numbers, not text: 9 is below 10 although it sorts
    // after it. Equal ends are accepted, as in 3 3.
    const Case cases[] = {
        {'m', "RandomMessage", "10", "9", "12", " MSG: a message number (1-250)."},
        {'m', "RandomMessage", "3", "1", "3", " MSG: a message number (1-250)."},
        {'p', "GoToRandomRoom", "40", "12", "40", " ROOM: a room number (2-199)."},
        {'m', "GetNumberInput", "5", "1", "5", " NUM: a whole number (0-32767)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.token) + " " + c.first + " " + c.refused);
        // Two answers are typed before keys, so an empty keys stops at the notice and a single
        // space brings back the question for the second end.
        const auto upTo = [&c](std::string_view keys) {
            auto desk = std::make_unique<Desk>();
            typeOpening(*desk);
            typeChoice(*desk, c.category, c.token);
            desk->terminal.line(c.first).line(c.refused).type(keys);
            runUntilKeysRunOut(*desk, DisplayScheme::Colour);
            return desk;
        };
        const auto atNotice = upTo("");
        EXPECT_EQ(windowRows(*atNotice),
                  (Rows{"", "A range runs from low to high: this end is below " + std::string(c.first) + ".",
                        "Give a number from " + std::string(c.first) + " up.", "", "Press a key to continue.",
                        ""}));
        // The second end is asked again, after the first.
        const auto again = windowRows(*upTo(" "));
        EXPECT_NE(std::find(again.begin(), again.end(),
                            " The line so far: " + std::string(c.token) + " " + c.first),
                  again.end());
        EXPECT_NE(std::find(again.begin(), again.end(), c.question), again.end());

        Desk whole;
        typeOpening(whole);
        typeChoice(whole, c.category, c.token);
        // The first end is typed once only: after the notice the editor still holds it, and the
        // next number replaces just the refused end.
        whole.terminal.line(c.first).line(c.refused).type(" ").line(c.taken).type("q");
        runToTheEnd(whole, DisplayScheme::Colour);
        EXPECT_EQ(whole.file("12.cmd"),
                  commandFile(std::string(c.token) + " " + c.first + " " + c.taken + "\r\n"));
    }
}

TEST(TokenEntry, NumbersAreTheSixteenBitsThatAgtKeeps) {
    Desk desk;
    typeOpening(desk);
    typeChoice(desk, 'm', "PlusScore");
    // 32767 is the largest signed 16-bit number. 32768 is one past it, and 99999999999 does not
    // fit 32 bits either, so it must be refused rather than cut down to something in range.
    desk.terminal.line("32768").type(" ").line("99999999999").type(" ").line("32767");
    typeChoice(desk, 'm', "MinusScore");
    // With no sign read, a minus is refused as well.
    desk.terminal.line("-1").type(" ").line("0");
    typeChoice(desk, 'f', "SetVariableTo");
    // The 7 is taken as the first argument. The refusal of -32768 concerns only the second, so
    // after the notice's key the 1 completes the line.
    desk.terminal.line("7").line("-32768").type(" ").line("1");
    desk.terminal.type("q");
    runToTheEnd(desk, DisplayScheme::Colour);
    EXPECT_EQ(desk.file("12.cmd"), commandFile("PlusScore 32767\r\nMinusScore 0\r\nSetVariableTo 7 1\r\n"));
}

TEST(TokenEntry, RedirectionIsReadAsACommandHeader) {
    struct Case {
        const char* header;
        Rows notice;
    };
    // Each header fails at a different place: an extra word where a preposition should follow the
    // first noun, a comma with no command behind it, and a preposition standing as the second
    // noun.
    const Case cases[] = {
        {"put x y z",
         {"Unrecognized preposition 'z': after the first noun comes a", "preposition or nothing"}},
        {"rub lamp,",
         {"Nothing after the comma: the words before it are a",
          "creature spoken to, with no command for it"}},
        {"rub lamp with in",
         {"Do not recognize object 'in': a preposition cannot stand", "for the second noun"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        Desk desk;
        typeOpening(desk);
        typeChoice(desk, 'm', "RedirectTo");
        desk.terminal.line(c.header);
        runUntilKeysRunOut(desk, DisplayScheme::Colour);
        EXPECT_EQ(windowRows(desk), (Rows{"", c.notice[0], c.notice[1], "", "Press a key to continue.", ""}));

        // Asked again; a header that any game could take goes in as typed.
        Desk whole;
        typeOpening(whole);
        typeChoice(whole, 'm', "RedirectTo");
        // After the notice's key the header is asked again without choosing RedirectTo anew. Here
        // the comma is followed by a command for the creature, so the answer is accepted.
        whole.terminal.line(c.header).type(" ").line("troll, rub sharp lamp").type("q");
        runToTheEnd(whole, DisplayScheme::Colour);
        EXPECT_EQ(whole.file("12.cmd"), commandFile("RedirectTo troll, rub sharp lamp\r\n"));
    }
}

TEST(TokenEntry, GroupActionsAreOfferedAmongThePlayerActions) {
    Desk desk;
    typeOpening(desk);
    typeChoice(desk, 'p', "AddToGroup");
    // 201 would do for an OBJ argument, which takes 200 to 399, but not for this one. The space
    // closes the notice and 301 is accepted.
    desk.terminal.line("201").type(" ").line("301");  // a noun is no creature
    typeChoice(desk, 'p', "RemoveFromGroup");
    desk.terminal.line("302");
    // The p opens the player list, movet finds MoveTheGroup whatever the case of its letters, and
    // Enter chooses it; 12 is its argument.
    desk.terminal.type("pmovet\r").line("12");  // found by its first letters
    desk.terminal.type("q");
    runToTheEnd(desk, DisplayScheme::Colour);
    EXPECT_EQ(desk.file("12.cmd"),
              commandFile("AddToGroup 301\r\nRemoveFromGroup 302\r\nMoveTheGroup 12\r\n"));
}

}  // namespace
