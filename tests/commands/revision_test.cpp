// The command editor on a command's old file (the designer's --edit): every answer kept gives the old file
// byte for byte, one changed the old file with that change alone; each old token line is offered below its
// token.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/command_editor.hpp"
#include "tests/commands/command_desk.hpp"
#include "tests/support/golden_objects.hpp"

namespace {

using commands_testing::Desk;
using commands_testing::typeChoice;
using commands_testing::typeOpening;
using kit::DisplayScheme;
using testing_support::MemoryFileSystem;

/// A command as the command editor writes it for the keys.
std::string written(void (*type)(Desk&), const std::string& name) {
    Desk desk;
    type(desk);
    commands::runCommandEditor(desk.ui, desk.objectFiles, DisplayScheme::Monochrome);
    return desk.file(name);
}

/// The command editor on the old file, with the keys; the file it wrote.
std::string revised(const std::string& name, const std::string& old, const std::string& keys,
                    DisplayScheme scheme = DisplayScheme::Colour) {
    Desk desk;
    desk.files.putFile(std::string(MemoryFileSystem::kStartDirectory) + "/" + name, old);
    desk.terminal.type(keys);
    try {
        commands::reviseCommand(desk.ui, desk.objectFiles, scheme);
    } catch (const testing_support::ScriptExhausted& exhausted) {
        ADD_FAILURE() << exhausted.what();
    }
    EXPECT_EQ(desk.terminal.keysLeft(), 0u);
    EXPECT_EQ(desk.file(name + ".~1~"), old);
    return desk.file(name);
}

void typeRubLamp(Desk& desk) {
    typeOpening(desk, "1", "rub lamp", "13");
    typeChoice(desk, 'n', "IsCarrying");
    desk.terminal.type("n").line("201");
    typeChoice(desk, 'n', "IsLocked");
    desk.terminal.type("y").line("210");
    typeChoice(desk, 'n', "OR");
    typeChoice(desk, 'f', "FlagON");
    desk.terminal.type("n").line("3");
    typeChoice(desk, 'm', "PrintMessage");
    desk.terminal.line("1");
    typeChoice(desk, 'm', "RedirectTo");
    desk.terminal.line(" look at  lamp");
    desk.terminal.type("q");
}

void typeAtOnce(Desk& desk) {
    typeOpening(desk, "2", "open door", "5");
    desk.terminal.type("q");
}

TEST(CommandRevision, EveryAnswerKeptGivesTheOldFileByteForByte) {
    std::vector<testing_support::GoldenObject> commands = {
        {.name = "1.cmd", .bytes = written(typeRubLamp, "1.cmd")},
        {.name = "2.cmd", .bytes = written(typeAtOnce, "2.cmd")},
    };
    for (auto& golden : testing_support::goldenObjects()) {
        if (golden.name.ends_with(".cmd")) commands.push_back(std::move(golden));
    }
    ASSERT_GT(commands.size(), 50u);
    for (const auto& old : commands) {
        const std::string number = old.name.substr(0, old.name.find('.'));
        SCOPED_TRACE(old.game + " " + old.name + ":\n" + old.bytes);
        // The number, Enter for the command text and the location, k for the first old token line and the
        // rest, and q in the category menu.
        EXPECT_EQ(revised(old.name, old.bytes, number + "\r\r\rkq"), old.bytes);
    }
}

TEST(CommandRevision, OneAnswerChangedGivesTheOldFileWithThatChangeAlone) {
    struct Case {
        const char* what;
        std::string keys;  // after the number
        std::string from;
        std::string to;
    };
    const std::string esc = "\x1b";
    const Case cases[] = {
        {"the command's text", esc + "rub the lamp\r\rkq", "COMMAND rub lamp\r\n",
         "COMMAND rub the lamp\r\n"},
        {"the location", "\r\b4\rkq", "Atlocation 13\r\n", "Atlocation 14\r\n"},
        {"a token's argument", "\r\rc\r\b2\rkq", "IsCarrying 201\r\n", "IsCarrying 202\r\n"},
        {"a token reversed", "\r\rcy\rkq", "IsCarrying 201\r\n", "NOT IsCarrying 201\r\n"},
        {"NOT taken off", "\r\r\rcn\rkq", "NOT IsLocked 210\r\n", "IsLocked 210\r\n"},
        {"a token left out", "\r\r\r\r\r\rdkq", "PrintMessage 1\r\n", ""},
        {"the last one left out", "\r\r\r\r\r\r\rdq", "RedirectTo  look at  lamp\r\n", ""},
        {"the OR and its condition left out", "\r\r\r\rddkq", "OR\r\nFlagON 3\r\n", ""},
        // After RedirectTo nothing can run: it is left out, and PrintMessage found by its first letters.
        {"the last one left out and a token added", "\r\r\r\r\r\r\rdmPrintM\r7\rq",
         "RedirectTo  look at  lamp\r\n", "PrintMessage 7\r\n"},
    };
    const std::string old = written(typeRubLamp, "1.cmd");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string expected = old;
        ASSERT_NE(old.find(c.from), std::string::npos) << old;
        expected.replace(old.find(c.from), c.from.size(), c.to);
        EXPECT_EQ(revised("1.cmd", old, "1\r" + c.keys), expected);
    }
}

TEST(CommandRevision, EachOldLineIsOfferedBelowItsToken) {
    Desk desk;
    const std::string old = written(typeRubLamp, "1.cmd");
    desk.files.putFile(std::string(MemoryFileSystem::kStartDirectory) + "/1.cmd", old);
    desk.terminal.type("1\r\r\r\r");  // the command text, the location and IsCarrying kept
    EXPECT_THROW(commands::reviseCommand(desk.ui, desk.objectFiles, DisplayScheme::Colour),
                 testing_support::ScriptExhausted);
    EXPECT_EQ(commands_testing::windowRows(desk),
              (std::vector<std::string>{
                  "", " IsLocked OBJ: OBJ is locked", "", " The line so far: NOT IsLocked 210", "",
                  " Enter keeps this line of the old command, c changes it,",
                  " d leaves it out, k keeps it and every line after it.", "", "", ""}));
    EXPECT_EQ(desk.file("1.cmd"), "\r\nCOMMAND rub lamp\r\nAtlocation 13\r\nIsCarrying 201\r\n");
}

TEST(CommandRevision, LinesThatAreNoTokensOfTheCategoriesAreKeptAsTheyStand) {
    const std::string old =
        "\r\nCOMMAND rub lamp\r\n! by hand\r\nAtlocation 13\r\nPlaySound 3\r\nPrintMessage "
        "1\r\ndonewithturn\r\n"
        "END_COMMAND\r\n! after\r\n";
    std::string expected = old;
    expected.replace(expected.find("PrintMessage 1"), 14, "PrintMessage 2");
    // The notice, then the text, the location and PrintMessage changed.
    EXPECT_EQ(revised("1.cmd", old, "1\r \r\rc\b2\rq"), expected);
}

TEST(CommandRevision, AFileThatIsNoCommandIsAnsweredAsANewOne) {
    const std::string old = "\r\nROOM 1\r\nHall\r\nEND_ROOM\r\n";
    EXPECT_EQ(revised("1.cmd", old, "1\r open door\r5\rq"),
              "\r\nCOMMAND open door\r\nAtlocation 5\r\ndonewithturn\r\nEND_COMMAND\r\n");
}

}  // namespace
