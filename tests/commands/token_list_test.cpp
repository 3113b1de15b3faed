#include "commands/token_list.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/commands/command_desk.hpp"

namespace {

using commands::ListCursor;
using commands_testing::Desk;
using commands_testing::kDown;
using commands_testing::kEnd;
using commands_testing::kF1;
using commands_testing::kHome;
using commands_testing::kLeft;
using commands_testing::kPageDown;
using commands_testing::kPageUp;
using commands_testing::kSchemes;
using commands_testing::kUp;
using commands_testing::nameOf;
using commands_testing::runToTheEnd;
using commands_testing::runUntilKeysRunOut;
using commands_testing::screenText;
using commands_testing::typeOpening;
using kit::Colour;
using kit::DisplayScheme;
using Move = ListCursor::Move;

// Holds the cursor to two bounds: the highlight stays within 0 to count - 1, and top is never
// larger than needed to fill the page. With 20 entries and 12 rows the largest top is 8, so Page
// Down from the start moves the highlight by a whole page to 12 but the top only to 8. With 50
// entries nothing stops the top, and both reach 12.
TEST(ListCursor, StaysInsideTheListAndKeepsTheHighlightInSight) {
    struct Case {
        const char* what;
        int count;
        // Braces around a number and a Move mean that many copies, because an int does not convert
        // to Move: {11, Move::Down} is eleven moves down.
        std::vector<Move> moves;
        // Counted from 0 over the whole list, not from the first visible row.
        int highlight;
        // The entry shown in the first row. A list shorter than the page keeps it at 0.
        int top;
    };
    const Case cases[] = {
        {"Up at the top", 20, {Move::Up}, 0, 0},
        {"Page Up at the top", 20, {Move::PageUp}, 0, 0},
        {"Home at the top", 20, {Move::Home}, 0, 0},
        {"Down into the last row", 20, {11, Move::Down}, 11, 0},
        {"Down past the last row scrolls by one", 20, {12, Move::Down}, 12, 1},
        {"Up past the first row scrolls back", 20, {12, Move::Down}, 12, 1},
        {"End", 20, {Move::End}, 19, 8},
        {"Down at the bottom", 20, {Move::End, Move::Down}, 19, 8},
        {"Page Down at the bottom", 20, {Move::End, Move::PageDown}, 19, 8},
        {"End at the bottom", 20, {Move::End, Move::End}, 19, 8},
        {"Page Down from the top", 20, {Move::PageDown}, 12, 8},
        {"Page Up from the bottom", 20, {Move::End, Move::PageUp}, 7, 0},
        {"Home from the bottom", 20, {Move::End, Move::Home}, 0, 0},
        {"Page Down in a long list", 50, {Move::PageDown, Move::Down}, 13, 12},
        {"Page Up in a long list", 50, {Move::End, Move::PageUp}, 37, 26},
        {"End in a list shorter than a page", 5, {Move::End}, 4, 0},
        {"Page Down in a list shorter than a page", 5, {Move::PageDown}, 4, 0},
        {"Down at the end of a list of one", 1, {Move::Down, Move::PageDown, Move::End}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Highlight and top are left to their defaults, so the expected values also depend on a
        // new cursor starting at entry 0 with the list unscrolled.
        ListCursor cursor{.count = c.count, .rows = 12};
        for (const auto move : c.moves) cursor.move(move);
        EXPECT_EQ(cursor.highlight, c.highlight);
        EXPECT_EQ(cursor.top, c.top);
    }
    // The way back must scroll as well. Twelve moves down leave the highlight at 12 and the top at
    // 1; eleven moves up bring the highlight to entry 1, still the first visible row, and only the
    // twelfth pulls the top back to 0.
    ListCursor back{.count = 20, .rows = 12};
    for (int i = 0; i < 12; ++i) back.move(Move::Down);
    for (int i = 0; i < 12; ++i) back.move(Move::Up);
    EXPECT_EQ(back.highlight, 0);
    EXPECT_EQ(back.top, 0);
}

// The Noun Conditions list on the screen, after the cursor keys given.
std::unique_ptr<Desk> nounConditionsAfter(const std::vector<std::uint8_t>& scanCodes, DisplayScheme scheme) {
    // The "n" opens the list and the cursor keys go to it. No Enter or Esc follows, so the list is
    // still on the screen when the keys run out and the caller can read it from the desk returned.
    auto desk = std::make_unique<Desk>();
    typeOpening(*desk);
    desk->terminal.type("n");
    for (const auto code : scanCodes) desk->terminal.extended(code);
    runUntilKeysRunOut(*desk, scheme);
    return desk;
}

// Reads the name column of one list line, columns 4 to 24, and cuts the blanks that pad it. On a
// line that is wholly blank, find_last_not_of gives npos, npos + 1 wraps to 0, and the erase
// leaves an empty string.
std::string rowName(const Desk& desk, int line) {
    std::string text = screenText(desk, line, 4, 24);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The Noun Conditions list as the author sees it: OR, which joins two conditions, and then the conditions
// of the category in the order of AGT's own list of them.
// clang-format off
constexpr std::string_view kNounConditions[] = {
    "OR", "AtLocation", "AtLocationGT", "AtLocationLT", "FirstVisitToRoom", "NewLife", "IsCarryingSomething",
    "IsCarryingNothing", "IsWearingSomething", "IsCarryingTreasure", "IsWearingNothing", "LoadWeightEquals",
    "LoadWeightGT", "LoadWeightLT", "Present", "IsWearing", "IsCarrying", "IsNowhere", "IsSomewhere", "InRoom",
    "IsLocated", "Together", "IsON", "IsOFF", "IsGroupMember", "IsOpen", "IsClosed", "IsLocked", "IsUnLocked",
    "IsEdible", "IsDrinkable", "IsPoisonous", "IsMovable", "NOUNPresent", "NOUNIsWearing", "NOUNIsCarrying",
    "NOUNIsNowhere", "NOUNIsSomewhere", "NOUNInRoom", "NOUNIsLocated", "NOUNIsOn", "NOUNIsOff", "NOUNIsOpen",
    "NOUNIsClosed", "NOUNIsLocked", "NOUNIsUnLocked", "NOUNIsEdible", "NOUNIsDrinkable", "NOUNIsPoisonous",
    "NOUNIsMovable", "NOUNpointsEquals", "NOUNpointsGT", "NOUNpointsLT", "NOUNweightEquals", "NOUNweightGT",
    "NOUNweightLT", "LightPresent", "RoomNeedsLight", "ScoreEquals", "ScoreGT", "ScoreLT", "NumberEquals",
    "NumberGT", "NumberLT", "AnswerIsCorrect", "AnswerIsWrong", "TurnsEquals", "TurnsGT", "TurnsLT",
    "NamePresent", "NameIsNumber", "NOUNIsNumber", "ObjectIsNumber", "SomethingInside", "Chance",
    "PromptForYES", "PromptForNO", "VerbIsDirection", "NOUNIsCreature", "ObjectIsCreature", "ObjectPresent",
};
// clang-format on

TEST(TokenList, CursorKeysAtTheEndsOfTheList) {
    // The index of the last of the 81 entries, 80. End therefore puts the top at last - 11 = 69,
    // and Page Up from there gives highlight 68 and top 57.
    constexpr int last = static_cast<int>(std::size(kNounConditions)) - 1;
    struct Case {
        const char* what;
        // A repeated key needs the parentheses of std::vector<std::uint8_t>(12, kDown). In braces
        // the 12 would itself be taken as a scan code, giving a list of two keys.
        std::vector<std::uint8_t> keys;
        int highlight;
        int top;
    };
    const Case cases[] = {
        {"at the start", {}, 0, 0},
        {"Up at the top", {kUp}, 0, 0},
        {"Page Up at the top", {kPageUp}, 0, 0},
        {"Home at the top", {kHome}, 0, 0},
        {"Down", {kDown}, 1, 0},
        {"Down below the last row", std::vector<std::uint8_t>(12, kDown), 12, 1},
        {"Page Down", {kPageDown}, 12, 12},
        {"Page Down, Page Up", {kPageDown, kPageUp}, 0, 0},
        {"End", {kEnd}, last, last - 11},
        {"Down at the bottom", {kEnd, kDown}, last, last - 11},
        {"Page Down at the bottom", {kEnd, kPageDown}, last, last - 11},
        {"Page Up from the bottom", {kEnd, kPageUp}, last - 12, last - 23},
        {"Home from the bottom", {kEnd, kHome}, 0, 0},
        {"Left and F1 move nothing", {kDown, kLeft, kF1}, 1, 0},
    };
    for (const auto scheme : kSchemes) {
        // In the colour scheme the highlighted row is cyan on a blue list, otherwise black on
        // light grey. Only the backgrounds are compared.
        const Colour highlight = scheme == DisplayScheme::Colour ? Colour::Cyan : Colour::Black;
        const Colour plain = scheme == DisplayScheme::Colour ? Colour::Blue : Colour::LightGrey;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", " + nameOf(scheme));
            const auto desk = nounConditionsAfter(c.keys, scheme);
            // The token count is set flush right, so its start depends on the digits of the
            // number. The screen counts from 1: highlight 8 shows as "Token 9" and starts at
            // offset 3, while highlight 9 would show as "Token 10" and start one column earlier,
            // at 2.
            EXPECT_EQ(screenText(*desk, 2, 40, 76)
                          .find("Token " + std::to_string(c.highlight + 1) + " of 81   Cells"),
                      c.highlight < 9 ? 3u : 2u);
            // Checks the whole page and not just the highlighted row, so a wrong top or a second
            // highlighted row fails too. The index stays inside kNounConditions because the
            // largest top, 69, plus row 11 is 80.
            for (int row = 0; row < 12; ++row) {
                const int line = 4 + row;
                const int entry = c.top + row;
                EXPECT_EQ(rowName(*desk, line), kNounConditions[entry]) << "line " << line;
                const bool highlighted = entry == c.highlight;
                // Columns 3 and 76 are the two ends of the highlight bar, so checking both shows
                // that it spans the row and not only the name.
                EXPECT_EQ(desk->attributeAt(3, line).background, kit::number(highlighted ? highlight : plain))
                    << "line " << line;
                EXPECT_EQ(desk->attributeAt(76, line).background,
                          kit::number(highlighted ? highlight : plain))
                    << "line " << line;
            }
        }
    }
}

// Two choices are made from the same list, which closes after Enter and has to be opened again
// with "p". Four steps up from the end is RemoveEverything and three is KillPlayer. The "x" before
// the first Enter must leave the highlight alone, or another token would be written. In the file
// the chosen tokens stand between Atlocation and donewithturn in the order of choosing.
TEST(TokenList, EnterChoosesTheHighlightedToken) {
    Desk desk;
    typeOpening(desk);
    // The group actions end the list, after RemoveEverything and KillPlayer.
    desk.terminal.type("p").extended(kEnd).extended(kUp).extended(kUp).extended(kUp).extended(kUp).type("x");
    desk.terminal.key('\r');
    desk.terminal.type("p").extended(kEnd).extended(kUp).extended(kUp).extended(kUp).key('\r').type("q");
    runToTheEnd(desk, DisplayScheme::Colour);
    EXPECT_EQ(desk.file("12.cmd"),
              "\r\nCOMMAND open door\r\nAtlocation 5\r\nRemoveEverything\r\nKillPlayer\r\ndonewithturn\r\n"
              "END_COMMAND\r\n");
}

TEST(TokenList, ScreenShowsTheTokensTheirArgumentsAndMeanings) {
    Desk desk;
    typeOpening(desk);
    desk.terminal.type("i").extended(kEnd);
    for (int i = 0; i < 9; ++i) desk.terminal.extended(kUp);
    runUntilKeysRunOut(desk, DisplayScheme::Colour);
    EXPECT_EQ(desk.screenLine(2),
              "   Item/noun Actions.                    Token 14 of 23   Cells used 3 of 30");
    EXPECT_EQ(desk.screenLine(3), "   Token                Arguments       Meaning");
    // The meaning has 36 columns, 41 to 76. A longer text is cut after 33 characters and ends in
    // three dots; the full text appears only in the panel below the list.
    EXPECT_EQ(desk.screenLine(4),
              "   SendToItem           OBJ OBJ         first OBJ goes to where the secon...");
    EXPECT_EQ(desk.screenLine(6),
              "   ShowContents         ROOM/OBJ/1/1000 list what is inside / carried by ...");
    // A token without arguments leaves its column blank, so the meanings still line up.
    EXPECT_EQ(desk.screenLine(11), "   OpenNOUN                             open the NOUN");
    EXPECT_EQ(desk.screenLine(15),
              "   DescribeThing        ROOM/OBJ        print the description of ROOM/OBJ");
    EXPECT_EQ(desk.screenLine(16),
              "   Up/Down/PgUp/PgDn/Home/End: move  Letters: find  Enter: choose  Esc: back");
    // The highlighted token in full below the list, with what its argument takes.
    EXPECT_EQ(desk.screenLine(20),
              "   ShowContents ROOM/OBJ/1/1000: list what is inside / carried by the thing");
    EXPECT_EQ(desk.screenLine(21), "   (1 = player, 1000 = worn)");
    EXPECT_EQ(desk.screenLine(22), "   ROOM/OBJ/1/1000: a room, noun or creature number (1-399 or 1000).");
    EXPECT_EQ(desk.screenLine(23), "");

    EXPECT_EQ(desk.attributeAt(2, 1).background, kit::number(Colour::Blue));
    EXPECT_EQ(desk.attributeAt(5, 2).foreground, kit::number(Colour::White));
    EXPECT_EQ(desk.attributeAt(79, 10).background, kit::number(Colour::Black));  // the list's shadow
    EXPECT_EQ(desk.attributeAt(4, 6).foreground, kit::number(Colour::Black));    // the highlighted row
    EXPECT_EQ(desk.attributeAt(4, 16).foreground, kit::number(Colour::White));
    EXPECT_EQ(desk.attributeAt(4, 20).background, kit::number(Colour::Green));
    EXPECT_EQ(desk.attributeAt(4, 20).foreground, kit::number(Colour::Yellow));
    EXPECT_EQ(desk.attributeAt(79, 22).background, kit::number(Colour::Black));  // the detail's shadow
    EXPECT_EQ(desk.attributeAt(1, 1).background, kit::number(Colour::LightGrey));
}

// The name of the highlighted row, or "" when no row of the list is highlighted.
std::string highlightedRow(const Desk& desk, DisplayScheme scheme) {
    // Must name the same two colours as the cursor key test, since the row is recognised by its
    // background alone.
    const Colour highlight = scheme == DisplayScheme::Colour ? Colour::Cyan : Colour::Black;
    for (int line = 4; line < 16; ++line) {
        if (desk.attributeAt(3, line).background == kit::number(highlight)) return rowName(desk, line);
    }
    return "";
}

// The letters that the help line shows after "Find: ", or "(help)" when it shows the keys' help.
std::string findingShown(const Desk& desk) {
    const std::string help = desk.screenLine(16);
    // A line that is neither the search nor the keys' help is returned whole, so a failed
    // comparison prints what the screen really showed.
    if (!help.starts_with("   Find: ")) return help.starts_with("   Up/Down") ? "(help)" : help;
    // Skips the nine characters of "   Find: ". The letters end at the first blank: "   Find: isc
    // Backspace: clear" gives "isc".
    const std::string letters = help.substr(9);
    return letters.substr(0, letters.find(' '));
}

// The search ignores case but shows the letters as typed, and a complete name wins over an earlier
// token that merely starts with it: "iscarryin" finds IsCarryingSomething, and one more letter
// moves on to IsCarrying further down. It starts from the top of the list, not from the highlight:
// after "is" and Backspace, "n" finds NewLife, which stands just above IsCarryingSomething.
TEST(TokenList, TypingMovesTheHighlightToTheFirstTokenThatStartsWithTheLetters) {
    struct Case {
        // The key that opens the list. It is not part of the letters searched for.
        char category;
        const char* typed;  ///< the keys typed in the list ("\b" is Backspace)
        // The limit lies exactly at 1000: with 999 the "n" after "is" still makes "isn" and finds
        // IsNowhere, with 1000 it stands alone and finds NewLife.
        int pause = 0;      ///< milliseconds waited before the keys of `thenTyped`
        const char* thenTyped = "";
        const char* highlighted;
        const char* shown;  ///< the letters the help line shows
    };
    // clang-format off
    const Case cases[] = {
        {.category = 'n', .typed = "i", .highlighted = "IsCarryingSomething", .shown = "i"},
        {.category = 'n', .typed = "is", .highlighted = "IsCarryingSomething", .shown = "is"},
        {.category = 'n', .typed = "isw", .highlighted = "IsWearingSomething", .shown = "isw"},
        {.category = 'n', .typed = "ISw", .highlighted = "IsWearingSomething", .shown = "ISw"},
        {.category = 'n', .typed = "iscarryingt", .highlighted = "IsCarryingTreasure", .shown = "iscarryingt"},
        {.category = 'n', .typed = "iscarryin", .highlighted = "IsCarryingSomething", .shown = "iscarryin"},
        {.category = 'n', .typed = "iscarrying", .highlighted = "IsCarrying", .shown = "iscarrying"},
        {.category = 'n', .typed = "iscarryings", .highlighted = "IsCarryingSomething", .shown = "iscarryings"},
        {.category = 'n', .typed = "noun", .highlighted = "NOUNPresent", .shown = "noun"},
        {.category = 'n', .typed = "nounpo", .highlighted = "NOUNpointsEquals", .shown = "nounpo"},
        {.category = 'n', .typed = "o", .highlighted = "OR", .shown = "o"},
        {.category = 'n', .typed = "ob", .highlighted = "ObjectIsNumber", .shown = "ob"},
        {.category = 'n', .typed = "objectp", .highlighted = "ObjectPresent", .shown = "objectp"},
        // A letter that finds nothing is forgotten and the highlight stays.
        {.category = 'n', .typed = "isx", .highlighted = "IsCarryingSomething", .shown = "is"},
        {.category = 'n', .typed = "x", .highlighted = "OR", .shown = "(help)"},
        {.category = 'n', .typed = "is5n", .highlighted = "IsNowhere", .shown = "isn"},
        {.category = 'p', .typed = "ki", .highlighted = "KillPlayer", .shown = "ki"},
        {.category = 'i', .typed = "unlockn", .highlighted = "UnlockNOUN", .shown = "unlockn"},
        {.category = 'm', .typed = "q", .highlighted = "QuitThisCMD", .shown = "q"},
        {.category = 'm', .typed = "quita", .highlighted = "QuitAllCMDs", .shown = "quita"},
        {.category = 'f', .typed = "turnc", .highlighted = "TurnCounterOn", .shown = "turnc"},
        // Letters typed within a second add to the ones before; after a second's pause they start over.
        {.category = 'n', .typed = "is", .pause = 999, .thenTyped = "n", .highlighted = "IsNowhere", .shown = "isn"},
        {.category = 'n', .typed = "is", .pause = 1000, .thenTyped = "n", .highlighted = "NewLife", .shown = "n"},
        {.category = 'n', .typed = "is", .pause = 1000, .thenTyped = "x", .highlighted = "IsCarryingSomething", .shown = "(help)"},
        {.category = 'n', .typed = "i", .pause = 600, .thenTyped = "s", .highlighted = "IsCarryingSomething", .shown = "is"},
        // Backspace starts over at once and keeps the highlight where it is.
        {.category = 'n', .typed = "is\b", .highlighted = "IsCarryingSomething", .shown = "(help)"},
        {.category = 'n', .typed = "is\bn", .highlighted = "NewLife", .shown = "n"},
        {.category = 'n', .typed = "nou\bis\bob", .highlighted = "ObjectIsNumber", .shown = "ob"},
    };
    // clang-format on
    for (const auto scheme : kSchemes) {
        for (const auto& c : cases) {
            // The pause belongs in the trace because two cases differ in nothing else that was
            // typed.
            SCOPED_TRACE(std::string(1, c.category) + " " + c.typed + " " + std::to_string(c.pause) + " " +
                         c.thenTyped + ", " + nameOf(scheme));
            Desk desk;
            typeOpening(desk);
            desk.terminal.key(static_cast<std::uint8_t>(c.category)).type(c.typed);
            // Cases without a second part pass a pause of 0 and an empty string here, which adds
            // no keys.
            desk.terminal.pause(c.pause).type(c.thenTyped);
            runUntilKeysRunOut(desk, scheme);
            EXPECT_EQ(highlightedRow(desk, scheme), c.highlighted);
            EXPECT_EQ(findingShown(desk), c.shown);
            // Past the three blanks at the start of the line, the panel has to open with the same
            // name as the highlighted row, so list and panel cannot drift apart while letters are
            // typed.
            EXPECT_EQ(desk.screenLine(20).substr(3).find(c.highlighted), 0u) << "the detail panel";
        }
    }
}

TEST(TokenList, HelpLineShowsTheLettersTypedAndTheKeysThatFollow) {
    Desk desk;
    typeOpening(desk);
    // The first "n" opens the list, so only "isc" is searched for and shown. It finds
    // IsCarryingSomething, the seventh entry.
    desk.terminal.type("nisc");
    runUntilKeysRunOut(desk, DisplayScheme::Colour);
    EXPECT_EQ(desk.screenLine(16),
              "   Find: isc                    Backspace: clear  Enter: choose  Esc: back");
    EXPECT_EQ(desk.screenLine(2),
              "   Noun Conditions                        Token 7 of 81   Cells used 3 of 30");
}

TEST(TokenList, CursorKeysForgetTheLettersTyped) {
    Desk desk;
    typeOpening(desk);
    // The second "n" tells the two outcomes apart: had Down kept the letters, "isn" would find
    // IsNowhere; starting over, "n" alone finds NewLife.
    desk.terminal.type("nis").extended(kDown).type("n");
    runUntilKeysRunOut(desk, DisplayScheme::Colour);
    EXPECT_EQ(highlightedRow(desk, DisplayScheme::Colour), "NewLife");
}

TEST(TokenList, TypedLettersScrollTheFoundTokenIntoSight) {
    Desk desk;
    typeOpening(desk);
    desk.terminal.type("nobjectp");
    runUntilKeysRunOut(desk, DisplayScheme::Colour);
    EXPECT_EQ(rowName(desk, 15), "ObjectPresent");
    EXPECT_EQ(highlightedRow(desk, DisplayScheme::Colour), "ObjectPresent");
    Desk back;
    typeOpening(back);
    back.terminal.type("n").extended(kEnd).type("pre");
    runUntilKeysRunOut(back, DisplayScheme::Colour);
    EXPECT_EQ(rowName(back, 4), "Present");
    EXPECT_EQ(highlightedRow(back, DisplayScheme::Colour), "Present");
}

TEST(TokenList, EnterChoosesTheTokenFound) {
    Desk desk;
    typeOpening(desk);
    // The pause makes "bl" a new search. Without it the "q" would still be held, neither letter
    // would extend it to the start of a token, and Enter would choose QuitThisCMD. The final "q"
    // comes after the list has closed, so it is not searched for.
    desk.terminal.type("pdrope\r").type("mq").pause(2000).type("bl\r").type("q");
    runToTheEnd(desk, DisplayScheme::Colour);
    EXPECT_EQ(desk.file("12.cmd"),
              "\r\nCOMMAND open door\r\nAtlocation 5\r\nDropEverything\r\nBlankLine\r\ndonewithturn\r\n"
              "END_COMMAND\r\n");
}

TEST(TokenList, EveryTokenFitsItsDetailPanel) {
    for (const auto& category : language::categories()) {
        for (const auto& token : category.tokens) {
            SCOPED_TRACE(std::string(token.name));
            const auto detail = commands::tokenDetail(token);
            EXPECT_LE(detail.size(), 4u);
            for (const auto& line : detail) EXPECT_LE(line.size(), 74u);
        }
    }
}

// The width counts the blank that begins each line, continuation lines included. At 19, " Tone NUM
// NUM:" takes 14 and " beep:" would make 20, so the break comes one character before it would fit.
TEST(TokenHeadline, BreaksBetweenWords) {
    const language::Token token{.name = "Tone",
                                .arguments = {language::ArgumentKind::Number, language::ArgumentKind::Number},
                                .meaning = "beep: frequency, duration"};
    EXPECT_EQ(commands::tokenHeadline(token, 74),
              (std::vector<std::string>{" Tone NUM NUM: beep: frequency, duration"}));
    EXPECT_EQ(commands::tokenHeadline(token, 19),
              (std::vector<std::string>{" Tone NUM NUM:", " beep: frequency,", " duration"}));
    // Both arguments are of the same kind, and the detail explains that kind once.
    EXPECT_EQ(commands::tokenDetail(token),
              (std::vector<std::string>{" Tone NUM NUM: beep: frequency, duration",
                                        " NUM: a whole number (0-32767)."}));
    // Without arguments the colon follows the name directly, with no blank left for the missing
    // part.
    const language::Token bare{.name = "ShowScore", .meaning = "show the score"};
    EXPECT_EQ(commands::tokenHeadline(bare, 74), (std::vector<std::string>{" ShowScore: show the score"}));
}

}  // namespace
