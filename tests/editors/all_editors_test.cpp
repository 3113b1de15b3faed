// What every editor does alike, tested over a table of the editors: the colours and panels of its
// screen; for the three editors that ask for a number first, how that number is asked and what a file
// that cannot be opened or written does; and, for the noun and the creature editor, what their
// questions write and show.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editors/creature_editor.hpp"
#include "editors/message_editor.hpp"
#include "editors/noun_editor.hpp"
#include "editors/title_editor.hpp"
#include "kit/stops.hpp"
#include "tests/editors/editor_desk.hpp"
#include "tests/editors/editor_scripts.hpp"

namespace {

using editors_testing::CellColours;
using editors_testing::Desk;
using editors_testing::fileNames;
using editors_testing::rowsAboveCursor;
using kit::Colour;
using kit::SchemeColour;
using Rows = std::vector<std::string>;

using editors_testing::RunEditor;
using editors_testing::runUntilScriptEnds;

// Used in the trace messages of the tests that run both schemes, so that a failure names the
// scheme it happened in. A value other than Colour is called monochrome.
const char* nameOf(kit::DisplayScheme scheme) {
    return scheme == kit::DisplayScheme::Colour ? "colour" : "monochrome";
}

// ---- the screen of every editor ----

struct PanelRow {
    // Goes into the labels of the cells that cellsOf derives from this panel, for example "text
    // panel shadow, right", so two panels of one editor need different names to be told apart in a
    // failure.
    std::string name;
    kit::Rect area;
    // A pair of colours, one for each display scheme. The two values stand in the same order here,
    // in the text colour and in the constants of cellsOf, so a new row has to keep that order.
    SchemeColour background;
};

// One editor's screen as the colour test expects it. cellsOf turns the panels, the text area and
// the first text into single cells with their colours; the window and the first line are compared
// directly by the test.
struct EditorScreen {
    // Appears in the trace message, so that a failure in the shared test body can be traced to its
    // row.
    const char* editor;
    RunEditor run;
    /// Typed before the screen is looked at.
    std::string keys;
    /// In the order they are drawn; the text area is inside the last.
    std::vector<PanelRow> panels;
    // Has to equal the console's window when the keys have run out, and its top left cell is
    // looked at for colour. In these rows it is the last panel less one cell on each side: {10, 8,
    // 70, 18} gives {11, 9, 69, 17}.
    kit::Rect textArea;
    // The text colour expected on the cells inside the panels, including cells where nothing is
    // written, such as a panel's corners. It is one pair for the whole editor, so the title
    // editor's two panels share it.
    SchemeColour text;
    /// A cell of the first line the editor writes, that line's number and the whole line.
    kit::Position firstText;
    // Counted on the whole screen, not within the window, because it is handed to screenLine. It
    // has to be the same line as the one in the first text's position.
    int firstLine;
    // The line from the screen's column 1, so it begins with the blanks outside the panel and on
    // its border. For the creature editor ten spaces fill columns 1 to 10, the prompt's own
    // leading space is column 11, and the W falls on column 12, the column of its first text.
    std::string firstLineText;
};

const std::vector<EditorScreen>& editorScreens() {
    static const std::vector<EditorScreen> screens = {
        {.editor = "creature",
         .run = editors::runCreatureEditor,
         .keys = "",
         .panels = {{"panel", {10, 8, 70, 18}, {Colour::LightGrey, Colour::Blue}}},
         .textArea = {11, 9, 69, 17},
         .text = {Colour::Black, Colour::White},
         .firstText = {12, 10},
         .firstLine = 10,
         .firstLineText = std::string(10, ' ') + " What is the number of the Creature?"},
        {.editor = "noun",
         .run = editors::runNounEditor,
         .keys = "",
         .panels = {{"panel", {10, 5, 70, 20}, {Colour::LightGrey, Colour::Green}}},
         .textArea = {11, 6, 69, 19},
         .text = {Colour::Black, Colour::Black},
         .firstText = {12, 7},
         .firstLine = 7,
         .firstLineText = std::string(10, ' ') + " Please enter the noun number (200-299)."},
        {.editor = "message",
         .run = editors::runMessageEditor,
         .keys = "",
         .panels = {{"panel", {10, 8, 70, 18}, {Colour::LightGrey, Colour::Green}}},
         .textArea = {11, 9, 69, 17},
         .text = {Colour::Black, Colour::White},
         .firstText = {12, 11},
         .firstLine = 11,
         .firstLineText = std::string(10, ' ') + " What is the message number? (1-199)"},
        {.editor = "title",
         .run = editors::runTitleEditor,
         .keys = "*title\r",
         .panels = {{"instruction panel", {9, 4, 69, 5}, {Colour::LightGrey, Colour::Green}},
                    {"text panel", {9, 9, 69, 19}, {Colour::LightGrey, Colour::Blue}}},
         .textArea = {10, 10, 68, 18},
         .text = {Colour::Black, Colour::White},
         .firstText = {10, 4},
         .firstLine = 4,
         .firstLineText = "         Press * to enter a new line of text."},
    };
    return screens;
}

const PanelRow& panelHolding(const EditorScreen& screen, kit::Position cell) {
    // Backwards, because a panel drawn later covers the ones before it: were two to overlap, the
    // later one's colour is what the cell would show.
    for (auto panel = screen.panels.rbegin(); panel != screen.panels.rend(); ++panel) {
        const kit::Rect area = panel->area;
        if (cell.column >= area.left && cell.column <= area.right && cell.line >= area.top &&
            cell.line <= area.bottom) {
            return *panel;
        }
    }
    // A mistake in the table, not in an editor. ADD_FAILURE records it and goes on, which a
    // function with a return value needs, since the fatal FAIL can stand only in a function
    // returning void. The first panel is then returned so that there is something to refer to.
    ADD_FAILURE() << "no panel holds " << cell.column << ", " << cell.line;
    return screen.panels.front();
}

// The cells to look at: the screen around each panel, the panel's corners and its shadow, the text
// area and the first line written.
std::vector<CellColours> cellsOf(const EditorScreen& screen) {
    // The colour of the screen where no panel and no shadow lies. Both constants are pairs like
    // those in the table, one colour for each scheme.
    constexpr SchemeColour kScreenColour{Colour::Black, Colour::LightGrey};
    constexpr SchemeColour kBlack{Colour::Black, Colour::Black};
    // The top left corner of the screen stands for the area outside the panels, so no panel in the
    // table may reach it. The last field is left empty for cells of the screen and the shadows,
    // and holds the text colour for cells of the panels.
    std::vector<CellColours> cells = {{"screen", {1, 1}, kScreenColour, {}}};
    for (const PanelRow& panel : screen.panels) {
        const kit::Rect a = panel.area;
        const std::string& name = panel.name;
        // Level with the panel's top line the cell to its right is still plain screen, because the
        // shadow starts one line lower. For the panel {10, 8, 70, 18} this is cell 71, 8, and the
        // shadow's first cell in that column is 71, 9.
        cells.push_back({"screen right of the " + name, {a.right + 1, a.top}, kScreenColour, {}});
        // The same at the bottom: the shadow starts one column to the right of the left edge, so
        // for {10, 8, 70, 18} cell 10, 19 is screen and cell 11, 19 is shadow. Together with the
        // cell before, this pins down the shadow's offset and not just its presence.
        cells.push_back(
            {"screen below the " + name + "'s left edge", {a.left, a.bottom + 1}, kScreenColour, {}});
        cells.push_back({name, {a.left, a.top}, panel.background, screen.text});
        // The opposite corner, on the inclusive right and bottom edge. With the top left cell it
        // shows that the panel has its full size; a panel one column or line short would show the
        // shadow or the screen here.
        cells.push_back({name + ", last cell", {a.right, a.bottom}, panel.background, screen.text});
        // Shadow cells are black in both schemes. The three of them, for {10, 8, 70, 18} the cells
        // 71, 9 and 11, 19 and 71, 19, are the two ends nearest the panel's corners and the point
        // where the right and the bottom strip meet.
        cells.push_back({name + " shadow, right", {a.right + 1, a.top + 1}, kBlack, {}});
        cells.push_back({name + " shadow, bottom", {a.left + 1, a.bottom + 1}, kBlack, {}});
        cells.push_back({name + " shadow, corner", {a.right + 1, a.bottom + 1}, kBlack, {}});
    }
    // The text area has no background of its own in the table; it is expected to show that of the
    // panel around it. A text area outside the panels is reported by panelHolding.
    const kit::Position areaStart{screen.textArea.left, screen.textArea.top};
    cells.push_back({"text area", areaStart, panelHolding(screen, areaStart).background, screen.text});
    // A cell with a written character, where the others may be blank: it shows that the writing
    // itself used the text colour and kept the panel's background.
    cells.push_back({"first line written", screen.firstText,
                     panelHolding(screen, screen.firstText).background, screen.text});
    return cells;
}

// The expected cells are worked out once for an editor and serve both schemes, because each colour
// in them is a pair from which the scheme chooses. The editor is not run to its end: it is stopped
// where it waits for a key, and the screen is looked at as it stands there.
TEST(AllEditors, ColoursOfEachScheme) {
    for (const EditorScreen& screen : editorScreens()) {
        const std::vector<CellColours> cells = cellsOf(screen);
        for (const kit::DisplayScheme scheme : editors_testing::kSchemes) {
            SCOPED_TRACE(std::string(screen.editor) + " editor, " + nameOf(scheme));
            // A new desk for each run, so that neither files nor screen contents of the scheme
            // before can satisfy a check. The keys are queued before the editor starts, since the
            // run is over as soon as it asks for a key that is not there.
            Desk desk;
            desk.terminal.type(screen.keys);
            runUntilScriptEnds(desk, screen.run, scheme);
            editors_testing::expectColours(desk, scheme, cells);
            // The window still set when the editor waits has to be the text area. Were it the
            // whole screen, the cells could have the right colours and later text would still run
            // over the panel's edge.
            EXPECT_EQ(desk.console.window(), screen.textArea);
            EXPECT_EQ(desk.screenLine(screen.firstLine), screen.firstLineText);
        }
    }
}

// ---- the editors that ask for a number first ----

struct NumberedEditor {
    // Names the row in trace messages. The row itself serves two tests: the prompt, the file name
    // parts and the name fields belong to the one about the number, the last four fields to the
    // one about the failed write.
    const char* editor;
    RunEditor run;
    // The row expected directly above the cursor after a refused number, with its leading space,
    // as the question is asked again.
    const char* numberPrompt;
    /// The file of a number is the prefix, the number and the extension.
    const char* filePrefix;
    // With the dot. Number 5 gives c5.chr for the creature editor, 5.non for the noun editor and
    // 5.mes for the message editor.
    const char* fileExtension;
    /// The file's first line is the keyword and the number.
    const char* keyword;
    /// Typed after the number ("" when the file opens at once), and the line it writes.
    std::string nameKeys;
    // The file's second line, with its line end. It is empty for the message editor, whose file
    // holds just the keyword line when the editor starts to wait for the text.
    std::string nameLine;
    /// The rows below the number once the name is typed, down to the cursor.
    Rows rowsAfterNumber;
    /// A dialogue whose `failingWrite`th line fails, and the lines on disk before it.
    std::string failedWriteKeys;
    // Counted from 1, over the lines written to the file. It has to be one more than the number of
    // lines in linesBeforeFailure: the noun's four lines are on disk when the fifth, its size,
    // fails. A change to the order of an editor's lines moves this number too.
    int failingWrite;
    // The complete file name for the number typed in failedWriteKeys, written out rather than put
    // together from the prefix and the extension, so both have to be changed together.
    std::string failedWriteFile;
    // The entire contents expected afterwards, so neither the failing line nor a later one may
    // appear, in part or whole. For the creature editor the six lines end with WEAPON 205, and the
    // seventh, HOSTILE, is the one that fails.
    std::string linesBeforeFailure;
};

// The failed-write keys may go on past the failing line, as the creature's do after the y of the
// hostile question; the editor stops there and leaves the rest unread. The message editor's row
// fails at the write that follows the closing +, after both its keyword line and its text are on
// disk.
const std::vector<NumberedEditor>& numberedEditors() {
    static const std::vector<NumberedEditor> editors = {
        {.editor = "creature",
         .run = editors::runCreatureEditor,
         .numberPrompt = " What is the number of the Creature?",
         .filePrefix = "c",
         .fileExtension = ".chr",
         .keyword = "CREATURE ",
         .nameKeys = "troll\r",
         .nameLine = "troll\r\n",
         .rowsAfterNumber = {"", " What is the name of the creature?", "troll", "",
                             " Enter an adjective to describe the creature."},
         .failedWriteKeys = "301\rtroll\rugly\rAn ugly troll.\r7\ry205\ry3\rnnnmn+",
         .failingWrite = 7,
         .failedWriteFile = "c301.chr",
         .linesBeforeFailure =
             "CREATURE 301\r\ntroll\r\nugly\r\nAn ugly troll.\r\nLOCATION  7\r\nWEAPON 205\r\n"},
        {.editor = "noun",
         .run = editors::runNounEditor,
         .numberPrompt = " Please enter the noun number (200-299).",
         .filePrefix = "",
         .fileExtension = ".non",
         .keyword = "NOUN ",
         .nameKeys = "lamp\r",
         .nameLine = "lamp\r\n",
         .rowsAfterNumber = {"", " Now enter the name of the noun.", "lamp",
                             " Now enter an adjective for the noun."},
         .failedWriteKeys = "201\rlamp\rbrass\rA brass lamp.\r2\r",
         .failingWrite = 5,
         .failedWriteFile = "201.non",
         .linesBeforeFailure = "NOUN 201\r\nlamp\r\nbrass\r\nA brass lamp.\r\n"},
        {.editor = "message",
         .run = editors::runMessageEditor,
         .numberPrompt = " What is the message number? (1-199)",
         .filePrefix = "",
         .fileExtension = ".mes",
         .keyword = "MESSAGE ",
         .nameKeys = "",
         .nameLine = "",
         .rowsAfterNumber = {"", " Please enter the message you wish to use.",
                             " Press * to enter a new line of text.",
                             " Press + to finish editing the message.", ""},
         .failedWriteKeys = "12\r*The door creaks open.\r+",
         .failingWrite = 3,
         .failedWriteFile = "12.mes",
         .linesBeforeFailure = "MESSAGE 12\r\nThe door creaks open.\r\n"},
    };
    return editors;
}

// The number is compared as text, not by its value. "-5" and " 12" are refused because a minus
// sign and a space sort before 0; "00" is taken because it is longer than "0", and "abc" because
// letters sort after digits. The range in the prompt is not enforced, so "500" and "999" pass.
// "x/5" would sort after zero and is refused for its slash, while the backslash in "5\x" is an
// ordinary character of the file name.
TEST(AllEditors, NumberIsAskedUntilItSortsAfterZeroAndNamesAFileOfTheFolder) {
    // A number after a space is refused, whatever the number; so is one that names a folder, which would
    // put the file elsewhere.
    const std::pair<const char*, bool> answers[] = {
        {"", false},     {"0", false},    {"-5", false},  {" 12", false},
        {" 201", false}, {" 301", false}, {"x/5", false}, {"sub/../../escaped", false},
        {"5/", false},   {"00", true},    {"5", true},    {"500", true},
        {"abc", true},   {"999", true},   {"5\\x", true},
    };
    for (const NumberedEditor& editor : numberedEditors()) {
        for (const auto& [number, taken] : answers) {
            SCOPED_TRACE(std::string(editor.editor) + " editor, number \"" + number + '"');
            Desk desk;
            desk.terminal.line(number);
            // After a refused number the editor asks for a number again, so a name typed here
            // would be read as the next number, and "troll" would be taken as one.
            if (taken) desk.terminal.type(editor.nameKeys);
            runUntilScriptEnds(desk, editor.run);
            if (taken) {
                // The number goes into the name exactly as typed: "00" gives c00.chr and not
                // c0.chr.
                const std::string fileName = editor.filePrefix + std::string(number) + editor.fileExtension;
                // The whole list of the folder, so the number must have produced this one file and
                // nothing beside it.
                EXPECT_EQ(fileNames(desk), Rows{fileName});
                EXPECT_EQ(desk.file(fileName),
                          editor.keyword + std::string(number) + "\r\n" + editor.nameLine);
                // The number as it was echoed, then the rows the editor put under it. For the
                // creature editor that makes six rows, the last being the question for the
                // adjective, which shows that the name was accepted as well.
                Rows shown = {number};
                shown.insert(shown.end(), editor.rowsAfterNumber.begin(), editor.rowsAfterNumber.end());
                EXPECT_EQ(rowsAboveCursor(desk, shown.size()), shown);
            } else {
                // A refused number must not leave even an empty file behind, so the check has to
                // come before the file is opened for writing.
                EXPECT_TRUE(fileNames(desk).empty());
                // The refused number stays on the screen, an empty row follows, and the question
                // stands again. For the empty answer the first of the three rows is empty too.
                EXPECT_EQ(rowsAboveCursor(desk, 3), (Rows{number, "", editor.numberPrompt}));
            }
        }
    }
}

// The lines already written have to survive a failure in the middle of the dialogue, so they must
// be on disk when the failing write happens and must not be lost or removed when the editor stops.
TEST(AllEditors, AFailedWriteStopsWithTheLinesBeforeOnDisk) {
    for (const NumberedEditor& editor : numberedEditors()) {
        SCOPED_TRACE(std::string(editor.editor) + " editor");
        Desk desk;
        // Set before the editor runs, because the count includes the keyword line, which is
        // written right after the number. ENOSPC is the system's error for a full disk.
        desk.files.failWrite(editor.failingWrite, ENOSPC);
        desk.terminal.type(editor.failedWriteKeys);
        try {
            // Called directly and not through runUntilScriptEnds, so that the stop reaches the
            // catch below. A return without a stop arrives at the failure on the next line; an
            // exception of another type leaves the test body and fails it there.
            editor.run(desk.ui, desk.objectFiles, kit::DisplayScheme::Monochrome);
            ADD_FAILURE() << "the editor went on";
        } catch (const kit::RuntimeErrorStop& stop) {
            EXPECT_EQ(stop.code, 101);
        }
        EXPECT_EQ(desk.file(editor.failedWriteFile), editor.linesBeforeFailure);
        // The message has to be on the console as well as in the exception. What follows "at " is
        // left out of the comparison, so the test does not depend on it.
        EXPECT_NE(desk.console.dump().find("Runtime error 101 at "), std::string::npos);
    }
}

// ---- the editors that ask key questions: noun and creature ----

namespace noun = editors_testing::noun;
namespace creature = editors_testing::creature;

using editors_testing::answeredUpTo;
using editors_testing::emptyRowsAfter;
using editors_testing::keyQuestionsAnswered;
using editors_testing::KeyRule;
using editors_testing::Step;
using editors_testing::type;
using editors_testing::windowRows;

/// A whole dialogue on the keys, in both schemes: the file it writes and, where the row gives them, the
/// window's rows at its end. A dialogue run to its end uses every key; one that is not stops where it
/// waits for more.
struct Dialogue {
    const char* what;
    RunEditor run;
    // One entry for each step of the dialogue, mostly a question's whole answer. The split does
    // not matter to the editor, which sees one stream of keys, but the noun scripts are changed by
    // position and rely on it.
    Rows keys;
    // Decides how the editor is run: true means that it must return by itself with no keys left
    // over, false that it is stopped when it asks for a key beyond the script.
    bool toTheEnd;
    std::string fileName;
    // The complete contents, compared byte for byte, with \r\n line ends and the answers in code
    // page 437. For a dialogue that is cut short these are the lines written up to that point.
    std::string file;
    // Without a value the rows are not compared, which is different from an empty list, which
    // would demand a window without rows. The default lets a row of the table leave the field out.
    std::optional<Rows> lastRows{};
};

// Starts from the script that answers the key questions with x and turns it into a natural
// dialogue. The three y come first, so that the loop after them finds no x there and leaves them
// alone; the others become n. The y to the move question writes nothing, hence the file has
// CLOSABLE and IS_LIGHT but no line about moving.
Rows nounWorkedExampleKeys() {
    Rows script = noun::otherKeysScript();
    for (const int entry : {noun::kMove, noun::kClosable, noun::kLight}) script[entry] = "y";
    // The range also holds answers that are text, such as the points "5\r". Testing for x keeps
    // those, where setting the whole range to n would drop the points from the file.
    for (int entry = noun::kClosed; entry <= noun::kWear; ++entry) {
        if (script[entry] == "x") script[entry] = "n";
    }
    script[noun::kOneOrMore] = "1";
    // The upper end is left out: the noun description is not a y/n question, and its entry is set
    // separately with the text and the + that closes it.
    for (int entry = noun::kPlayDescription; entry < noun::kNounDescription; ++entry) script[entry] = "n";
    script[noun::kNounDescription] = "*It is an old brass lamp.\r+";
    return script;
}

// Entries that end with a carriage return are line answers and shrink to the bare key; key answers
// stay x. An entry must not be empty, because its last character is read.
Rows nounEmptyAnswers() {
    Rows script = noun::otherKeysScript();
    for (std::string& entry : script) {
        if (entry.back() == '\r') entry = "\r";
    }
    // Set after the loop, which has just emptied it: an empty number is refused, and the dialogue
    // would not get past its first question.
    script[0] = "201\r";
    // The y is the key answer and the carriage return the empty line for the question it opens.
    // This and the shooting question below are what bring "KEY " and "NUM_SHOTS " into the file
    // with nothing after the space.
    script[noun::kLocked] = "y\r";
    script[noun::kShoot] = "y\r";
    // The star opens a line, the carriage return ends it empty, and + closes the description,
    // which gives one empty line between NOUN_DESCR and END_NOUN_DESCR.
    script[noun::kNounDescription] = "*\r+";
    return script;
}

Rows nounCp437Answers() {
    Rows script = noun::otherKeysScript();
    // Positions 1 and 2 are the name and the adjective, after the number at 0. The letters that
    // follow these escapes are chosen by the words, and a hexadecimal escape takes in as many hex
    // digits as follow it: "\x8Ebel" would not be read as intended, which is why such a string in
    // the table below is split in two.
    script[1] = "caf\x82\r";
    script[2] = "\xE1ig\r";
    script[noun::kPosition] = "\xAE under \xAF\r";
    // Keeps the entries before the question of one or more, so the position is the last answer
    // given and the file ends with its line. The row that uses this script has to have toTheEnd
    // false.
    script.resize(noun::kOneOrMore);
    return script;
}

// In the creature row with empty answers the description shows what counts as a line: text after a
// star is written, even when it reads like a closing keyword, while the "x\r" typed without a star
// leaves nothing in the file. The last END_CREATURE_DESCR there is the editor's own, written at
// the +.
const std::vector<Dialogue>& dialogues() {
    static const std::vector<Dialogue> dialogues = {
        {.what = "noun editor, worked example",
         .run = editors::runNounEditor,
         .keys = nounWorkedExampleKeys(),
         .toTheEnd = true,
         .fileName = "201.non",
         .file =
             "NOUN 201\r\nlamp\r\nbrass\r\nA brass lamp.\r\nSIZE 2\r\nWEIGHT 1\r\nLOCATION 12\r\nCLOSABLE\r\n"
             "IS_LIGHT\r\nPOINTS 5\r\nPOSITION on the table\r\nSINGULAR\r\nEND_NOUN\r\n\r\nNOUN_DESCR 201\r\n"
             "It is an old brass lamp.\r\nEND_NOUN_DESCR\r\n\r\n",
         // Each n to a description question left a spacer line; the noun description's lines start after
         // one space.
         .lastRows =
             Rows{
                 "",
                 " Do you wish to use a PULL description? (y/n).",
                 "",
                 "",
                 " Do you wish to use a TURN-ON description? (y/n).",
                 "",
                 "",
                 "",
                 " Now enter the noun description.",
                 " To enter another text line press *.",
                 " To finish description press +.",
                 "",
                 " It is an old brass lamp.",
                 "",
             }},
        {.what = "creature editor, worked example",
         .run = editors::runCreatureEditor,
         .keys = {"301\r", "troll\r", "ugly\r", "An ugly troll.\r", "7\r", "y205\r", "y3\r", "n", "n", "n",
                  "m", "n", "*The troll blocks the bridge.\r+"},
         .toTheEnd = true,
         .fileName = "c301.chr",
         .file = "CREATURE 301\r\ntroll\r\nugly\r\nAn ugly troll.\r\nLOCATION  7\r\nWEAPON 205\r\nHOSTILE\r\n"
                 "THRESHOLD 3\r\nMALE\r\nEND_CREATURE\r\n\r\nCREATURE_DESCR 301\r\nThe troll blocks the "
                 "bridge.\r\n"
                 "END_CREATURE_DESCR\r\n",
         .lastRows =
             Rows{
                 "",
                 " Please enter the creature description.",
                 "",
                 " Now enter the creature description.",
                 " To enter another text line press *.",
                 " To finish description press +.",
                 "",
                 " The troll blocks the bridge.",
                 "",
             }},
        // The keywords and their separators alone.
        {.what = "noun editor, every answer empty",
         .run = editors::runNounEditor,
         .keys = nounEmptyAnswers(),
         .toTheEnd = true,
         .fileName = "201.non",
         .file = "NOUN 201\r\n\r\n\r\n\r\nSIZE \r\nWEIGHT \r\nLOCATION \r\nLOCKED\r\nKEY \r\nPOINTS \r\n"
                 "CAN_SHOOT\r\nNUM_SHOTS \r\nPOSITION \r\nEND_NOUN\r\n\r\nNOUN_DESCR "
                 "201\r\n\r\nEND_NOUN_DESCR\r\n\r\n"},
        {.what = "creature editor, every answer empty",
         .run = editors::runCreatureEditor,
         .keys = {"301\r", "\r", "\r", "\r", "\r", "y\r", "y\r", "y\r", "y\r", "y", "f", "y\r",
                  "*\r*END_CREATURE_DESCR\r*END_CREATURE\rx\r+"},
         .toTheEnd = true,
         .fileName = "c301.chr",
         .file =
             "CREATURE 301\r\n\r\n\r\n\r\nLOCATION  \r\nWEAPON \r\nHOSTILE\r\nTHRESHOLD \r\nTIME_THRESH \r\n"
             "POINTS \r\nGROUPMEMBER\r\nFEMALE\r\nCREATURE_SYNONYMS \r\nEND_CREATURE\r\n\r\nCREATURE_DESCR "
             "301\r\n\r\nEND_CREATURE_DESCR\r\nEND_CREATURE\r\nEND_CREATURE_DESCR\r\n"},
        // The bytes kept as typed; the noun's dialogue stops after the position.
        {.what = "noun editor, code page 437 answers",
         .run = editors::runNounEditor,
         .keys = nounCp437Answers(),
         .toTheEnd = false,
         .fileName = "201.non",
         .file = "NOUN 201\r\ncaf\x82\r\n\xE1ig\r\nA brass lamp.\r\nSIZE 2\r\nWEIGHT 1\r\nLOCATION 12\r\n"
                 "POINTS 5\r\nPOSITION \xAE under \xAF\r\n"},
        {.what = "creature editor, code page 437 answers",
         .run = editors::runCreatureEditor,
         .keys = {"301\r", "gn\x94me\r", "\xE1ig\r", "An ugly troll.\r", "7\r", "x", "x", "x", "x", "x", "x",
                  "y\x8E"
                  "bel \xAEgn\x94me\xAF\r",
                  "*It says \x9B.\r+"},
         .toTheEnd = true,
         .fileName = "c301.chr",
         .file = "CREATURE 301\r\ngn\x94me\r\n\xE1ig\r\nAn ugly troll.\r\nLOCATION  7\r\n"
                 "CREATURE_SYNONYMS \x8E"
                 "bel \xAEgn\x94me\xAF\r\nEND_CREATURE\r\n\r\nCREATURE_DESCR 301\r\n"
                 "It says \x9B.\r\nEND_CREATURE_DESCR\r\n"},
    };
    return dialogues;
}

// The file and the rows are the same for both schemes, so the scheme may change colours but
// neither the questions nor what is written.
TEST(AllEditors, WholeDialogues) {
    for (const Dialogue& dialogue : dialogues()) {
        for (const kit::DisplayScheme scheme : editors_testing::kSchemes) {
            SCOPED_TRACE(std::string(dialogue.what) + ", " + nameOf(scheme));
            Desk desk;
            type(desk, dialogue.keys);
            if (dialogue.toTheEnd) {
                dialogue.run(desk.ui, desk.objectFiles, scheme);
                // Without this an editor that skipped its last questions could still pass where
                // the unasked answers write nothing; the unused keys give it away.
                EXPECT_EQ(desk.terminal.keysLeft(), 0u);
            } else {
                runUntilScriptEnds(desk, dialogue.run, scheme);
            }
            EXPECT_EQ(desk.file(dialogue.fileName), dialogue.file);
            if (dialogue.lastRows) {
                EXPECT_EQ(windowRows(desk), *dialogue.lastRows);
            }
        }
    }
}

/// Every question in its order, answered y wherever y counts: what the screen shows while the dialogue
/// waits after each step; then the file of the whole dialogue, closed with +.
struct QuestionOrder {
    const char* editor;
    RunEditor run;
    // The keys of a step and the rows on the screen once they are read. The first step has no keys
    // and shows the question that stands before anything is typed. The last step leaves the
    // description open, since the test adds the closing + itself.
    std::vector<Step> steps;
    std::string fileName;
    // Belongs to the steps' keys with one + after them. It holds the lines of questions that
    // appear only after a y, such as KEY after LOCKED and NUM_SHOTS after CAN_SHOOT.
    std::string file;
};

// Shared by the steps in which a noun description opens and by those after it, where it is the
// topmost row listed.
constexpr const char* kFinishDescription = " To finish description press +.";

// The number of empty rows is part of what is tested. After y to the move question two stand
// before the next question, because y is that question's denying key and leaves a spacer; after y
// to the closable question there is one. Descriptions closed at once with + still write their
// opening and closing keywords, and the read description is filed under TEXT.
const std::vector<QuestionOrder>& questionOrders() {
    static const std::vector<QuestionOrder> orders = {
        {.editor = "noun",
         .run = editors::runNounEditor,
         .steps =
             {
                 {"", {"", " Please enter the noun number (200-299)."}},
                 {"201\r", {"201", "", " Now enter the name of the noun."}},
                 {"lamp\r", {"lamp", " Now enter an adjective for the noun."}},
                 {"brass\r", {"brass", "", " Now enter a one line description of the noun."}},
                 {"A brass lamp.\r", {"A brass lamp.", "", " Now enter the size of the noun."}},
                 {"2\r", {"2", "", " Enter the weight of the noun."}},
                 {"1\r", {"1", "", " In which room is it located? (1-199)."}},
                 {"12\r", {"12", "", "", " Can you move the noun? (y/n)."}},
                 {"y", {" Can you move the noun? (y/n).", "", "", " Is the noun closable? (y/n)."}},
                 {"y", {" Is the noun closable? (y/n).", "", " Is the noun closed? (y/n)."}},
                 {"y", {" Is the noun closed? (y/n).", "", " Is the noun lockable? (y/n)."}},
                 {"y", {" Is the noun lockable? (y/n).", "", " Is the noun locked? (y/n)."}},
                 {"y",
                  {" Is the noun locked? (y/n).", "", " What is the number of the noun which can open it."}},
                 {"202\r", {"202", "", " Can it be eaten? (y/n)."}},
                 {"y", {" Can it be eaten? (y/n).", "", " Can you drink it? (y/n)."}},
                 {"y", {" Can you drink it? (y/n).", "", " Is it poisonous? (y/n)."}},
                 {"y",
                  {" Is it poisonous? (y/n).", "", " Can you push it? (y/n).",
                   " If you can you must make a pull description later on."}},
                 {"y",
                  {" If you can you must make a pull description later on.", "", " Can you play it? (y/n).",
                   " If so then you must make a play description."}},
                 {"y",
                  {" If so then you must make a play description.", "", " Can you pull it? (y/n).",
                   " If so then you must make a pull description."}},
                 {"y",
                  {" If so then you must make a pull description.", "", " Can the noun be turned? (y/n).",
                   " If you can turn the noun then you must have a turn", " description."}},
                 {"y", {" description.", "", " Does the object provide light? (y/n)."}},
                 {"y", {" Does the object provide light? (y/n).", "", " Is it ON? (y/n)."}},
                 {"y", {" Is it ON? (y/n).", "", " How many points is it worth?"}},
                 {"5\r", {"5", "", " Is the game won when you collect this noun? (y/n)."}},
                 {"y",
                  {" Is the game won when you collect this noun? (y/n).", "", " Can you shoot this noun."}},
                 {"y", {" Can you shoot this noun.", "", " How many bullets do you have?"}},
                 {"6\r", {"6", "", " Can you wear it? (y/n)."}},
                 {"y", {" Can you wear it? (y/n).", "", " In what position is it?"}},
                 {"on the table\r", {"on the table", "", " Is there one of this noun or more? (1/m)"}},
                 {"1",
                  {" Is there one of this noun or more? (1/m)", "",
                   " Do you wish to use a PLAY description? (y/n)."}},
                 {"y",
                  {" Do you wish to use a PLAY description? (y/n).", "", "",
                   " Now enter the play description.", " To enter another text line press *.",
                   kFinishDescription, ""}},
                 {"*tune\r", {kFinishDescription, "", " tune"}},
                 {"+", {" tune", "", " Do you wish to use a READ description? (y/n)."}},
                 {"y",
                  {" Do you wish to use a READ description? (y/n).", "", "",
                   " Now enter the read description.", " To enter another text line press *.",
                   kFinishDescription, ""}},
                 {"+", {kFinishDescription, "", "", " Do you wish to use a PUSH description? (y/n)."}},
                 {"y",
                  {"", "", " Now enter the push description.", " To enter another text line press *.",
                   kFinishDescription, ""}},
                 {"+", {kFinishDescription, "", "", " Do you wish to use a PULL description? (y/n)."}},
                 {"y",
                  {"", "", " Now enter the pull description.", " To enter another text line press *.",
                   kFinishDescription, ""}},
                 {"+", {kFinishDescription, "", "", " Do you wish to use a TURN-ON description? (y/n)."}},
                 {"y",
                  {"", "", " Now enter the turn description.", " To enter another text line press *.",
                   kFinishDescription, ""}},
                 {"+",
                  {kFinishDescription, "", "", "", " Now enter the noun description.",
                   " To enter another text line press *.", kFinishDescription, ""}},
                 {"*It is an old brass lamp.\r", {kFinishDescription, "", " It is an old brass lamp."}},
             },
         .fileName = "201.non",
         .file = "NOUN 201\r\nlamp\r\nbrass\r\nA brass lamp.\r\nSIZE 2\r\nWEIGHT 1\r\nLOCATION 12\r\n"
                 "CLOSABLE\r\nCLOSED\r\nLOCKABLE\r\nLOCKED\r\nKEY 202\r\nEDIBLE\r\nDRINKABLE\r\nPOISONOUS\r\n"
                 "PUSHABLE\r\nPLAYABLE\r\nPULLABLE\r\nTURNABLE\r\nIS_LIGHT\r\nON\r\nPOINTS 5\r\nGAME_WIN\r\n"
                 "CAN_SHOOT\r\nNUM_SHOTS 6\r\nWEARABLE\r\nPOSITION on the table\r\nSINGULAR\r\nEND_NOUN\r\n"
                 "\r\nPLAY_DESCR 201\r\ntune\r\nEND_PLAY_DESCR\r\n\r\n"
                 "\r\nTEXT 201\r\nEND_TEXT\r\n\r\n"
                 "\r\nPUSH_DESCR 201\r\nEND_PUSH_DESCR\r\n\r\n"
                 "\r\nPULL_DESCR 201\r\nEND_PULL_DESCR\r\n\r\n"
                 "\r\nTURN_DESCR 201\r\nEND_TURN_DESCR\r\n\r\n"
                 "\r\nNOUN_DESCR 201\r\nIt is an old brass lamp.\r\nEND_NOUN_DESCR\r\n\r\n"},
        {.editor = "creature",
         .run = editors::runCreatureEditor,
         .steps =
             {
                 {"", {"", " What is the number of the Creature?"}},
                 {"301\r", {"301", "", " What is the name of the creature?"}},
                 {"troll\r", {"troll", "", " Enter an adjective to describe the creature."}},
                 {"ugly\r", {"ugly", "", " Enter a one-line description of the creature."}},
                 {"An ugly troll.\r", {"An ugly troll.", "", " In which room is the creature located?"}},
                 {"7\r", {"7", "", " Can a weapon kill the creature? (y/n)."}},
                 {"y", {" Can a weapon kill the creature? (y/n).", "", " What noun can kill it?"}},
                 {"205\r", {"205", "", " Is the creature hostile? (y/n)."}},
                 {"y",
                  {" Is the creature hostile? (y/n).", "", " How many times can the creature be attacked",
                   " un-successfully?"}},
                 {"3\r",
                  {"3", "", " Is there a maximum number of turns in the",
                   " same room as this creature? (y/n)."}},
                 {"y",
                  {" same room as this creature? (y/n).", "",
                   " What is the maximum number of turns in the same", " room as this creature?"}},
                 {"10\r", {"10", "", " Are there points for being in the same room", " as this creature?"}},
                 {"y", {" as this creature?", "", " How many points?"}},
                 {"4\r", {"4", "", " Will this creature join the group? (y/n)."}},
                 {"y",
                  {" Will this creature join the group? (y/n).", "", " What gender is the creature? (m/f)."}},
                 {"f",
                  {" What gender is the creature? (m/f).", "",
                   " Are there any other names for the creature? (y/n)."}},
                 {"y",
                  {" Are there any other names for the creature? (y/n).", "",
                   " Please enter them on one continuous line."}},
                 {"big troll\r",
                  {"big troll", "", " Please enter the creature description.", "",
                   " Now enter the creature description.", " To enter another text line press *.",
                   " To finish description press +.", ""}},
                 {"*The troll blocks the bridge.\r",
                  {" To finish description press +.", "", " The troll blocks the bridge."}},
             },
         .fileName = "c301.chr",
         .file = std::string(creature::kHead) +
                 "WEAPON 205\r\nHOSTILE\r\nTHRESHOLD 3\r\nTIME_THRESH 10\r\nPOINTS 4\r\n"
                 "GROUPMEMBER\r\nFEMALE\r\nCREATURE_SYNONYMS big troll\r\nEND_CREATURE\r\n\r\n"
                 "CREATURE_DESCR 301\r\nThe troll blocks the bridge.\r\nEND_CREATURE_DESCR\r\n"},
    };
    return orders;
}

TEST(AllEditors, QuestionsInTheirOrder) {
    for (const QuestionOrder& order : questionOrders()) {
        SCOPED_TRACE(std::string(order.editor) + " editor");
        // Checks the screen step by step and hands back the script of keys, so the second run
        // below uses the same answers without a second list that could drift from the first.
        const Rows script = editors_testing::expectEachStepShown(order.run, order.steps);
        Desk desk;
        type(desk, script);
        // Closes the description that the last step left open. Without it the editor, called
        // directly on the next line, would ask for a key that is not there instead of returning.
        desk.terminal.type("+");
        order.run(desk.ui, desk.objectFiles, kit::DisplayScheme::Colour);
        EXPECT_EQ(desk.file(order.fileName), order.file);
    }
}

/// The key questions of a dialogue, each answered with the keys y, n, Y, N and x.
struct KeyQuestions {
    const char* editor;
    RunEditor run;
    // What the denying key leaves on the screen, a spacer line or an empty one. It holds for the
    // editor as a whole, and so is given once and not with each rule.
    kit::Denial denial;
    // The answers for the questions around the one being tried. Its key answers are ones that the
    // questions do not name, so the lines found in the file come from the tried question alone.
    Rows script;
    std::string fileName;
    // The lines written before the first key question, from the number to the location. What a
    // rule writes is expected after them.
    std::string head;
    // A rule gives the question's place in the script, its last row on the screen, the lines the
    // setting key writes, and whether a line answer follows that key. The setting and the denying
    // key are y and n where they are left out, and the last field holds lines that stand between
    // the head and the rule's own.
    std::vector<KeyRule> rules;
};

// The points are asked between the ON question and the one about winning the game. The three noun
// rules after that have this line before their own in the file; the earlier rules do not.
constexpr const char* kNounPointsLine = "POINTS 5\r\n";

// Where a question takes two rows, the rule names the lower one, the row above the empty lines
// being checked: " description." is the end of the question about turning. Rules marked true write
// the typed number too, so that locked gives both LOCKED and KEY 9 from one y.
const std::vector<KeyQuestions>& keyQuestions() {
    static const std::vector<KeyQuestions> questions = {
        // The denying key shows a spacer line. The move question is set by n and denied by y.
        {.editor = "noun",
         .run = editors::runNounEditor,
         .denial = kit::Denial::SpacerLine,
         .script = noun::otherKeysScript(),
         .fileName = "201.non",
         .head = noun::kHead,
         .rules =
             {
                 {noun::kMove, " Can you move the noun? (y/n).", "UNMOVABLE\r\n", false, 'n', 'y'},
                 {noun::kClosable, " Is the noun closable? (y/n).", "CLOSABLE\r\n", false},
                 {noun::kClosed, " Is the noun closed? (y/n).", "CLOSED\r\n", false},
                 {noun::kLockable, " Is the noun lockable? (y/n).", "LOCKABLE\r\n", false},
                 {noun::kLocked, " Is the noun locked? (y/n).", "LOCKED\r\nKEY 9\r\n", true},
                 {noun::kEdible, " Can it be eaten? (y/n).", "EDIBLE\r\n", false},
                 {noun::kDrinkable, " Can you drink it? (y/n).", "DRINKABLE\r\n", false},
                 {noun::kPoisonous, " Is it poisonous? (y/n).", "POISONOUS\r\n", false},
                 {noun::kPushable, " If you can you must make a pull description later on.", "PUSHABLE\r\n",
                  false},
                 {noun::kPlayable, " If so then you must make a play description.", "PLAYABLE\r\n", false},
                 {noun::kPullable, " If so then you must make a pull description.", "PULLABLE\r\n", false},
                 {noun::kTurnable, " description.", "TURNABLE\r\n", false},
                 {noun::kLight, " Does the object provide light? (y/n).", "IS_LIGHT\r\n", false},
                 {noun::kOn, " Is it ON? (y/n).", "ON\r\n", false},
                 {noun::kGameWon, " Is the game won when you collect this noun? (y/n).", "GAME_WIN\r\n",
                  false, 'y', 'n', kNounPointsLine},
                 {noun::kShoot, " Can you shoot this noun.", "CAN_SHOOT\r\nNUM_SHOTS 9\r\n", true, 'y', 'n',
                  kNounPointsLine},
                 {noun::kWear, " Can you wear it? (y/n).", "WEARABLE\r\n", false, 'y', 'n', kNounPointsLine},
             }},
        // The denying key n shows an empty line.
        {.editor = "creature",
         .run = editors::runCreatureEditor,
         .denial = kit::Denial::BlankLine,
         .script = creature::otherKeysScript(),
         .fileName = "c301.chr",
         .head = creature::kHead,
         .rules =
             {
                 {creature::kWeapon, " Can a weapon kill the creature? (y/n).", "WEAPON 9\r\n", true},
                 {creature::kHostile, " Is the creature hostile? (y/n).", "HOSTILE\r\nTHRESHOLD 9\r\n", true},
                 {creature::kTurnLimit, " same room as this creature? (y/n).", "TIME_THRESH 9\r\n", true},
                 {creature::kPoints, " as this creature?", "POINTS 9\r\n", true},
                 {creature::kGroup, " Will this creature join the group? (y/n).", "GROUPMEMBER\r\n", false},
             }},
    };
    return questions;
}

// Upper-case Y and N are tried beside y and n because the editors distinguish them: they belong
// with x, as keys that neither set nor deny.
TEST(AllEditors, KeyQuestionsWriteOnTheSettingKeyAndShowTheDenialOnTheDenyingKey) {
    for (const KeyQuestions& questions : keyQuestions()) {
        SCOPED_TRACE(std::string(questions.editor) + " editor");
        editors_testing::expectKeyQuestions(questions.run, questions.denial, questions.script,
                                            questions.fileName, questions.head, questions.rules);
    }
}

/// The question answered by one of two keys (one or more; gender): each key tried, the line it writes
/// (none for a key that the question does not name) between the file's lines before and after it.
struct ChoiceQuestion {
    const char* editor;
    RunEditor run;
    Rows script;
    // The position of the question in the script. The answers before it are typed as they are, the
    // key under test takes its place, and what follows is not typed.
    std::size_t entry;
    const char* prompt;
    // The keys the question names come first with their lines; the others have an empty string,
    // which means that the file goes on as if nothing had been asked. M is among those others, so
    // the capital of a valid key does not count.
    std::vector<std::pair<char, const char*>> answers;
    std::string fileName;
    std::string before;
    // What the editor writes before it next waits for a key. The noun editor ends its block at
    // once, so END_NOUN is already there; the creature editor goes on to the question about other
    // names and has written nothing more.
    std::string after;
};

const std::vector<ChoiceQuestion>& choiceQuestions() {
    static const std::vector<ChoiceQuestion> questions = {
        {.editor = "noun",
         .run = editors::runNounEditor,
         .script = noun::otherKeysScript(),
         .entry = noun::kOneOrMore,
         .prompt = " Is there one of this noun or more? (1/m)",
         .answers = {{'1', "SINGULAR\r\n"}, {'m', "PLURAL\r\n"}, {'M', ""}, {'l', ""}, {'n', ""}, {'y', ""}},
         .fileName = "201.non",
         .before = std::string(noun::kHead) + "POINTS 5\r\nPOSITION on the table\r\n",
         .after = "END_NOUN\r\n"},
        {.editor = "creature",
         .run = editors::runCreatureEditor,
         .script = creature::otherKeysScript(),
         .entry = creature::kGender,
         .prompt = " What gender is the creature? (m/f).",
         .answers = {{'m', "MALE\r\n"}, {'f', "FEMALE\r\n"}, {'M', ""}, {'F', ""}, {'y', ""}, {'n', ""}},
         .fileName = "c301.chr",
         .before = creature::kHead,
         .after = ""},
    };
    return questions;
}

TEST(AllEditors, ChoiceQuestionTakesItsTwoKeys) {
    for (const ChoiceQuestion& question : choiceQuestions()) {
        for (const auto& [key, written] : question.answers) {
            SCOPED_TRACE(std::string(question.editor) + " editor, answered " + key);
            Desk desk;
            type(desk, answeredUpTo(question.script, question.entry, std::string(1, key)));
            runUntilScriptEnds(desk, question.run);
            EXPECT_EQ(desk.file(question.fileName), question.before + written + question.after);
            // One empty row for the named keys and the others alike: these questions have no
            // denying key, so no answer adds a spacer.
            EXPECT_EQ(emptyRowsAfter(desk, question.prompt), 1);
        }
    }
}

/// Every key question of the whole dialogue answered with a key that none of them names: the window's rows
/// at the end, where no spacer or empty line was left by an answer, and the file, where no key question
/// wrote anything.
struct UnnamedKeys {
    const char* editor;
    RunEditor run;
    Rows script;
    // Each character is a run of its own. The capitals Y and N are here to show that they are
    // neither the setting nor the denying key; were N taken as n, the rows would contain extra
    // empty lines.
    std::string keys;
    // The same for each of the keys, counted from the top of the window at the end of the
    // dialogue, after earlier questions have scrolled away.
    Rows lastRows;
    std::string fileName;
    // Also without a line for the question of one or more, or for the gender: those are key
    // questions too, and the key tried is none of theirs.
    std::string file;
};

// In the noun row one empty line between two description questions is the mark of an unnamed key.
// Answering n leaves a spacer in addition, as the worked example in dialogues() shows with two
// empty lines at the same places.
const std::vector<UnnamedKeys>& unnamedKeys() {
    static const std::vector<UnnamedKeys> cases = {
        // The description questions follow each other after one empty line each.
        {.editor = "noun",
         .run = editors::runNounEditor,
         .script = noun::otherKeysScript(),
         .keys = "xYN",
         .lastRows =
             {
                 " Do you wish to use a READ description? (y/n).",
                 "",
                 " Do you wish to use a PUSH description? (y/n).",
                 "",
                 " Do you wish to use a PULL description? (y/n).",
                 "",
                 " Do you wish to use a TURN-ON description? (y/n).",
                 "",
                 "",
                 " Now enter the noun description.",
                 " To enter another text line press *.",
                 " To finish description press +.",
                 "",
                 "",
             },
         .fileName = "201.non",
         .file = std::string(noun::kHead) + "POINTS 5\r\nPOSITION on the table\r\nEND_NOUN\r\n" +
                 noun::kNounDescriptionBlock},
        // A description closed at once: its closing line is the last line of the file.
        {.editor = "creature",
         .run = editors::runCreatureEditor,
         .script = creature::otherKeysScript(),
         .keys = "xNY",
         .lastRows =
             {
                 " Are there any other names for the creature? (y/n).",
                 "",
                 " Please enter the creature description.",
                 "",
                 " Now enter the creature description.",
                 " To enter another text line press *.",
                 " To finish description press +.",
                 "",
                 "",
             },
         .fileName = "c301.chr",
         .file = std::string(creature::kHead) +
                 "END_CREATURE\r\n\r\nCREATURE_DESCR 301\r\nEND_CREATURE_DESCR\r\n"},
    };
    return cases;
}

TEST(AllEditors, KeysThatNoQuestionNamesWriteNothing) {
    for (const UnnamedKeys& unnamed : unnamedKeys()) {
        for (const char key : unnamed.keys) {
            SCOPED_TRACE(std::string(unnamed.editor) + " editor, every key question answered " + key);
            Desk desk;
            // Replaces the key answers of the script and keeps the line answers, so the number,
            // the name and the points still reach the file. The dialogue is complete, and the
            // editor has to return by itself.
            type(desk, keyQuestionsAnswered(unnamed.script, key));
            unnamed.run(desk.ui, desk.objectFiles, kit::DisplayScheme::Monochrome);
            EXPECT_EQ(windowRows(desk), unnamed.lastRows);
            EXPECT_EQ(desk.file(unnamed.fileName), unnamed.file);
        }
    }
}

/// A cursor key at the first key question: it answers that question with 0, and its scan code, the code of
/// a key, answers the next one.
struct CursorKeyAnswer {
    const char* editor;
    RunEditor run;
    Rows script;
    // The question that receives the 0. The scan code then falls to the question after it, so both
    // the expected file and the rows cover two questions.
    std::size_t entry;
    // Chosen to be the code of a letter that the next question reacts to, 121 for y and 110 for n.
    // With another code the second question would leave no trace by which to tell that it had been
    // answered.
    std::uint8_t scanCode;
    std::string fileName;
    std::string file;
    // The rows directly above the cursor, ending with the question that is waiting after both
    // codes are used up.
    Rows shown;
};

// The two rows show the two effects of the second code. In the noun editor y writes CLOSABLE, and
// the 0 before it leaves out UNMOVABLE. In the creature editor n writes nothing, so the file is
// the bare head, and the proof is on the screen: two empty rows after the hostile question against
// one after the weapon question.
const std::vector<CursorKeyAnswer>& cursorKeyAnswers() {
    static const std::vector<CursorKeyAnswer> answers = {
        // Alt+2 gives 0 at the move question, then its scan code 121, the code of y, at the closable
        // question.
        {.editor = "noun",
         .run = editors::runNounEditor,
         .script = noun::otherKeysScript(),
         .entry = noun::kMove,
         .scanCode = 121,
         .fileName = "201.non",
         .file = std::string(noun::kHead) + "CLOSABLE\r\n",
         .shown = {" Can you move the noun? (y/n).", "", " Is the noun closable? (y/n).", "",
                   " Is the noun closed? (y/n)."}},
        // Alt+F7 gives 0 at the weapon question, then its scan code 110, the code of n, at the hostile
        // question.
        {.editor = "creature",
         .run = editors::runCreatureEditor,
         .script = creature::otherKeysScript(),
         .entry = creature::kWeapon,
         .scanCode = 110,
         .fileName = "c301.chr",
         .file = creature::kHead,
         .shown = {" Can a weapon kill the creature? (y/n).", "", " Is the creature hostile? (y/n).", "", "",
                   " Is there a maximum number of turns in the", " same room as this creature? (y/n)."}},
    };
    return answers;
}

TEST(AllEditors, CursorKeyAnswersWithZeroAndLeavesItsScanCodeForTheNextQuestion) {
    for (const CursorKeyAnswer& answer : cursorKeyAnswers()) {
        SCOPED_TRACE(std::string(answer.editor) + " editor");
        Desk desk;
        Rows script = answer.script;
        // Keeps the answers before the tried question, so the next key the editor reads is the
        // cursor key.
        script.resize(answer.entry);
        type(desk, script);
        // One key press that the program reads as two codes, 0 and then the scan code. An editor
        // that read both at once, or dropped the second, would stop one question earlier and fail
        // on the rows.
        desk.terminal.extended(answer.scanCode);
        runUntilScriptEnds(desk, answer.run);
        EXPECT_EQ(desk.file(answer.fileName), answer.file);
        EXPECT_EQ(rowsAboveCursor(desk, answer.shown.size()), answer.shown);
    }
}

}  // namespace
