/*
 * Checks the bytes that kit::FramePainter sends to bring a terminal from one frame to the next.
 * The first tests compare exact bytes: xterm and the functions derived from it describe terminals
 * of different ability, and changeFrom paints one frame and returns what the second costs. The
 * last test feeds the painter's bytes to libvterm and compares each cell it then shows with the
 * frame. A painter remembers what the terminal shows, so its paints build on each other until
 * forget is called.
 */
#include "kit/curses/frame_painting.hpp"

#include <gtest/gtest.h>
#include <vterm.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "kit/utf8.hpp"

namespace {

using kit::Frame;
using kit::FrameCell;
using kit::Pen;
using kit::Spot;
using kit::TerminalCodes;

// The format must take exactly one int. Text beyond 31 characters would be cut off.
std::string printed(const char* format, int number) {
    char text[32];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

// xterm-256color's capabilities, filled in as terminfo fills them.
TerminalCodes xterm() {
    TerminalCodes codes;
    codes.moveTo = [](Spot spot) {
        char text[32];
        std::snprintf(text, sizeof text, "\x1b[%d;%dH", spot.line + 1, spot.column + 1);
        return std::string(text);
    };
    codes.moveToColumn = [](int column) { return printed("\x1b[%dG", column + 1); };
    codes.moveToLine = [](int line) { return printed("\x1b[%dd", line + 1); };
    codes.moveRight = [](int count) { return printed("\x1b[%dC", count); };
    codes.eraseCharacters = [](int count) { return printed("\x1b[%dX", count); };
    // The sequence repeats the character just written, so the character itself counts as the
    // first: 12 equals signs are one sign and a repeat of 11.
    codes.repeat = [](char character, int count) { return character + printed("\x1b[%db", count - 1); };
    // Both lines count from 0 and belong to the region: 0 and 5 are sent as 1;6.
    codes.scrollRegion = [](int top, int bottom) {
        char text[32];
        std::snprintf(text, sizeof text, "\x1b[%d;%dr", top + 1, bottom + 1);
        return std::string(text);
    };
    // A line feed scrolls only from the last line of the scroll region, and the reverse code below
    // only from its first. The painter has to move the cursor there before it sends either.
    codes.scrollForward = "\n";
    codes.scrollReverse = "\x1bM";
    codes.foreground = [](short colour) {
        // Three ranges have three forms: 7 is sent as 37, 8 as 90 and 231 as 38;5;231.
        if (colour < 8) return printed("\x1b[3%dm", colour);
        return colour < 16 ? printed("\x1b[9%dm", colour - 8) : printed("\x1b[38;5;%dm", colour);
    };
    codes.background = [](short colour) {
        if (colour < 8) return printed("\x1b[4%dm", colour);
        return colour < 16 ? printed("\x1b[10%dm", colour - 8) : printed("\x1b[48;5;%dm", colour);
    };
    codes.toLineStart = "\r";
    codes.eraseToLineEnd = "\x1b[K";
    codes.insertCharacter = "\x1b[@";
    codes.clear = "\x1b[H\x1b[2J";
    // Besides ending the attributes this selects the ASCII set, so it also ends line drawing. The
    // VT100's code below does not.
    codes.plain = "\x1b(B\x1b[m";
    codes.defaultColours = "\x1b[39;49m";
    codes.bold = "\x1b[1m";
    codes.blink = "\x1b[5m";
    codes.reverse = "\x1b[7m";
    codes.lineDrawingOn = "\x1b(0";
    codes.lineDrawingOff = "\x1b(B";
    codes.wrapOff = "\x1b[?7l";
    codes.wrapOn = "\x1b[?7h";
    codes.erasesInColour = true;
    codes.wrapsAtRightMargin = true;
    codes.wrapsLate = true;
    codes.movesWithAttributes = true;
    return codes;
}

// A VT100: no colours, no erase of characters, no repeat, no moves to a column or a line, no bce; sgr0
// that leaves the line-drawing set, which SO and SI switch.
TerminalCodes vt100() {
    TerminalCodes codes = xterm();
    // An empty member stands for a capability that the terminal lacks. The move to any spot, the
    // clear, the erase to the line's end and scrolling remain, and the painter has to manage with
    // these.
    codes.moveToColumn = {};
    codes.moveToLine = {};
    codes.eraseCharacters = {};
    codes.repeat = {};
    codes.foreground = {};
    codes.background = {};
    codes.insertCharacter.clear();
    codes.defaultColours.clear();
    codes.plain = "\x1b[m";
    codes.lineDrawingOn = "\x0e";
    codes.lineDrawingOff = "\x0f";
    codes.erasesInColour = false;
    return codes;
}

// A terminal whose cursor wraps as soon as the last column is written, which can insert a character but
// not turn its wrap off, and whose cursor may not move while an attribute is on.
TerminalCodes wrapsAtOnce() {
    TerminalCodes codes = xterm();
    // With no way to turn the wrap off, inserting a character is what remains for filling the last
    // cell, so insertCharacter keeps its code.
    codes.wrapOff.clear();
    codes.wrapOn.clear();
    codes.wrapsLate = false;
    codes.movesWithAttributes = false;
    return codes;
}

// A terminal whose erased cells take its own colours, not the pen's.
TerminalCodes withoutBackColourErase() {
    TerminalCodes codes = xterm();
    codes.erasesInColour = false;
    return codes;
}

// This is the pen in which changeFrom has the terminal rest. That is why expected bytes that touch
// the colours end with 37 and 40.
constexpr Pen kPlain{.foreground = 7, .background = 0};
constexpr Pen kGrey{.foreground = 231, .background = 248};
constexpr Pen kRed{.foreground = 231, .background = 124};
constexpr Pen kBlackOnGrey{.foreground = 16, .background = 248};

Frame frameOf(int lines, int columns, Pen pen) {
    return Frame(lines, columns, FrameCell{.pen = pen});
}

// Nothing here checks the width, so the text must end within the frame's line.
void write(Frame& frame, Spot at, const std::u32string& text, Pen pen) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        frame.at({at.line, at.column + static_cast<int>(i)}) = FrameCell{text[i], pen};
    }
}

// What the painter sends for `next` once the terminal shows `shown`.
std::string changeFrom(const Frame& shown, const Frame& next, TerminalCodes codes = xterm()) {
    // The first paint only teaches the painter what the terminal shows, and its bytes are dropped.
    // It also leaves the cursor somewhere, and the moves expected from the second paint start from
    // there.
    kit::FramePainter painter(std::move(codes), kPlain);
    painter.paint(shown);
    return painter.paint(next);
}

TEST(FramePainting, AFrameAsShownSendsNothing) {
    Frame frame = frameOf(3, 20, kGrey);
    write(frame, {1, 2}, U"Room Design.", kRed);
    frame.cursor = Spot{2, 5};
    EXPECT_EQ(changeFrom(frame, frame), "");
}

TEST(FramePainting, StartsFromAScreenClearedInTheColoursOfMostSpaces) {
    Frame frame = frameOf(3, 10, kGrey);
    write(frame, {1, 2}, U"ab", kRed);
    // Both pens have foreground 231, so between the clear and the two letters only background 124
    // has to be sent.
    kit::FramePainter painter(xterm(), kPlain);
    // No attribute, the grey of the spaces, the clear; the two cells; the pen the terminal rests in.
    EXPECT_EQ(painter.paint(frame),
              "\x1b(B\x1b[m\x1b[38;5;231m\x1b[48;5;248m\x1b[H\x1b[2J"
              "\x1b[2;3H\x1b[48;5;124mab\x1b[37m\x1b[40m");
    EXPECT_EQ(painter.paint(frame), "");
    painter.forget();
    EXPECT_NE(painter.paint(frame).find("\x1b[H\x1b[2J"), std::string::npos) << "forgotten: cleared again";
}

TEST(FramePainting, SendsOnlyTheCellsThatChangeAndOnlyThePenThatChanges) {
    Frame shown = frameOf(4, 30, kGrey);
    write(shown, {1, 2}, U"Room Design.", kRed);
    struct Case {
        const char* what;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*change)(Frame&);
        const char* bytes;
    };
    const Case cases[] = {
        {"one character: the pen's colours both change, and back to the pen the terminal rests in",
         [](Frame& f) {
             write(f, {1, 2}, U"B", kRed);
         },
         "\x1b[3G\x1b[38;5;231m\x1b[48;5;124mB\x1b[37m\x1b[40m"},
        {"only the background changes: only it is sent",
         [](Frame& f) {
             write(f, {1, 2}, U"Room", kGrey);
         },
         "\x1b[3G\x1b[38;5;231m\x1b[48;5;248mRoom\x1b[37m\x1b[40m"},
        {"a space's boldness does not show: nothing to send",
         [](Frame& f) {
             f.at({0, 0}).pen.bold = true;
         },
         ""},
        {"a pen that stands is sent once for cells on two lines",
         [](Frame& f) {
             write(f, {0, 4}, U"x", kRed);
             write(f, {2, 4}, U"y", kRed);
         },
         "\x1b[3;5H\x1b[38;5;231m\x1b[48;5;124my\x1b[1;5Hx\x1b[37m\x1b[40m"},
        {"an unchanged cell between two of one pen is written again rather than moved over",
         [](Frame& f) {
             // The o between the two letters costs one byte to write again, while a move over it
             // takes at least four.
             write(f, {1, 2}, U"B", kRed);
             write(f, {1, 4}, U"O", kRed);
         },
         "\x1b[3G\x1b[38;5;231m\x1b[48;5;124mBoO\x1b[37m\x1b[40m"},
        {"a repeated character",
         [](Frame& f) {
             // One sign and the repeat take 6 bytes in place of 12.
             write(f, {3, 0}, U"============", kGrey);
         },
         "\x1b[4;1H\x1b[38;5;231m\x1b[48;5;248m=\x1b[11b\x1b[37m\x1b[40m"},
        {"spaces erased, the cursor moved on past them",
         [](Frame& f) {
             // Erasing characters does not move the cursor. After 12 cells from column 2 the
             // painter must go to column 14, sent as 15, before it writes the x.
             write(f, {1, 2}, U"            x", kGrey);
         },
         "\x1b[3G\x1b[38;5;231m\x1b[48;5;248m\x1b[12X\x1b[15Gx\x1b[37m\x1b[40m"},
        {"spaces to the line's end erased to its end",
         [](Frame& f) {
             // The 12 spaces cover the text in columns 2 to 13, and what lies behind is already
             // blank in the same grey. Erasing to the line's end therefore changes nothing that
             // should stay.
             write(f, {1, 2}, U"            ", kGrey);
         },
         "\x1b[3G\x1b[38;5;231m\x1b[48;5;248m\x1b[K\x1b[37m\x1b[40m"},
        {"an attribute that ends: no attribute, then both colours again",
         [](Frame& f) {
             // Bold is ended here by the code for no attribute at all, which also drops the
             // colours. Both have to be sent again before the b, although neither differs from the
             // a's.
             write(f, {0, 0}, U"a", Pen{.foreground = 231, .background = 124, .bold = true});
             write(f, {0, 1}, U"b", kRed);
         },
         "\x1b[1;1H\x1b[1m\x1b[38;5;231m\x1b[48;5;124ma\x1b(B\x1b[m\x1b[38;5;231m\x1b[48;5;124mb"
         "\x1b[37m\x1b[40m"},
        {"the line-drawing set",
         [](Frame& f) {
             Pen lines = kGrey;
             // The cell holds the letter q; this flag in the pen makes the terminal show it as a
             // line piece. The set must be switched off again after the cells, or later letters
             // would turn into pieces too.
             lines.lineDrawing = true;
             write(f, {0, 0}, U"qqq", lines);
         },
         "\x1b[1;1H\x1b(0\x1b[38;5;231m\x1b[48;5;248mqqq\x1b(B\x1b[37m\x1b[40m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case changes a fresh copy, so that no change reaches the next case.
        Frame next = shown;
        c.change(next);
        EXPECT_EQ(changeFrom(shown, next), c.bytes);
    }
}

// The main menu's panels, side by side on every line: where a change of background costs more than a
// move, each colour's runs are painted together, one change of colour for each.
TEST(FramePainting, RunsOfOnePenArePaintedTogetherWhereThatIsCheaper) {
    // Each of the ten lines gets four runs: red in columns 5 to 25, a dark cell at 26, blue in 50
    // to 70 and a dark cell at 71. Painted line by line that would take 40 changes of background;
    // grouped by pen it takes three.
    Frame shown = frameOf(12, 80, kBlackOnGrey);
    Frame next = shown;
    for (int line = 1; line < 11; ++line) {
        write(next, {line, 5}, U"    a menu entry     ", kRed);
        write(next, {line, 50}, U"   a tool            ", Pen{.foreground = 231, .background = 19});
        write(next, {line, 26}, U" ", Pen{.foreground = 231, .background = 16});
        write(next, {line, 71}, U" ", Pen{.foreground = 231, .background = 16});
    }
    const std::string bytes = changeFrom(shown, next);
    for (const char* background : {"\x1b[48;5;124m", "\x1b[48;5;19m", "\x1b[48;5;16m"}) {
        std::size_t count = 0;
        for (auto at = bytes.find(background); at != std::string::npos; at = bytes.find(background, at + 1)) {
            ++count;
        }
        // The first two characters, escape and bracket, are left out so that the message can be
        // read.
        EXPECT_EQ(count, 1u) << "background " << std::string(background).substr(2);
    }
}

// The 24 lines of the screen that a terminal of 24 lines shows follow the cursor to the screen's last line
// and back: what the terminal shows is scrolled, and only the line that comes in is painted.
TEST(FramePainting, AFrameMovedUpOrDownByALineIsScrolled) {
    Frame shown = frameOf(6, 20, kGrey);
    for (int line = 0; line < 6; ++line)
        write(shown, {line, 0}, std::u32string(U"line ") + char32_t(U'1' + line), kGrey);
    Frame up = frameOf(6, 20, kGrey);
    for (int line = 0; line < 6; ++line)
        write(up, {line, 0}, std::u32string(U"line ") + char32_t(U'2' + line), kGrey);
    // The region is set, the cursor goes to its last line and the line feed scrolls. The line that
    // comes in takes the resting pen's colours, so after the text the rest of it is erased in
    // grey.
    EXPECT_EQ(changeFrom(shown, up),
              "\x1b[1;6r\x1b[6;1H\n\x1b[38;5;231m\x1b[48;5;248mline 7\x1b[K\x1b[37m\x1b[40m");
    EXPECT_EQ(changeFrom(up, shown),
              "\x1b[1;6r\x1b[1;1H\x1bM\x1b[38;5;231m\x1b[48;5;248mline 1\x1b[K\x1b[37m\x1b[40m");
    // Two lines differ but the other four stand where they were, so no shift would bring the
    // frames closer.
    Frame two = shown;
    write(two, {0, 0}, U"other", kGrey);
    write(two, {1, 0}, U"other", kGrey);
    EXPECT_EQ(changeFrom(shown, two).find("\x1b[1;6r"), std::string::npos) << "two lines changed: no scroll";
}

TEST(FramePainting, TheCursorEndsWhereTheFrameHasIt) {
    Frame shown = frameOf(3, 20, kGrey);
    shown.cursor = Spot{0, 0};
    Frame next = shown;
    // The line and the column both change here, which takes a full move. In the next case the line
    // stays, and a move to the column is enough.
    next.cursor = Spot{2, 7};
    EXPECT_EQ(changeFrom(shown, next), "\x1b[3;8H");
    next.cursor = Spot{0, 7};
    EXPECT_EQ(changeFrom(shown, next), "\x1b[8G");
    next.cursor.reset();
    EXPECT_EQ(changeFrom(shown, next), "") << "no cursor wanted: it stays";
}

TEST(FramePainting, WithoutBackColourEraseOnlySpacesInTheTerminalsColoursAreErased) {
    // A default pen has the terminal's own colours, the only ones that an erase leaves behind on
    // this terminal.
    Frame shown = frameOf(2, 20, Pen{});
    write(shown, {1, 0}, U"a line of text", Pen{});
    Frame next = frameOf(2, 20, Pen{});
    write(next, {0, 0}, U"            ", kGrey);
    EXPECT_EQ(changeFrom(shown, next, withoutBackColourErase()),
              "\x1b[1;1H\x1b[38;5;231m\x1b[48;5;248m \x1b[11b\x1b[2;1H\x1b[39;49m\x1b[K\x1b[37m\x1b[40m");
}

TEST(FramePainting, TheLastCellOfATerminalThatWrapsAtOnce) {
    Frame shown = frameOf(2, 6, kGrey);
    Frame next = shown;
    write(next, {1, 4}, U"ab", kGrey);
    // Written one cell to the left, then pushed into place by the cell before it, inserted.
    EXPECT_EQ(changeFrom(shown, next, wrapsAtOnce()),
              "\x1b[2;5H\x1b[38;5;231m\x1b[48;5;248ma\x1b[5Gb\x1b[5G\x1b[@a\x1b[37m\x1b[40m");
    // Once the wrap can be turned off, b is written straight into its cell, with the wrap off for
    // just that character.
    TerminalCodes codes = wrapsAtOnce();
    codes.wrapOff = "\x1b[?7l";
    codes.wrapOn = "\x1b[?7h";
    EXPECT_EQ(changeFrom(shown, next, codes),
              "\x1b[2;5H\x1b[38;5;231m\x1b[48;5;248ma\x1b[?7lb\x1b[?7h\x1b[37m\x1b[40m");
}

TEST(FramePainting, NoMoveWithAnAttributeOnWhereTheTerminalForbidsIt) {
    const Pen bold{.foreground = 7, .background = 0, .bold = true};
    Frame shown = frameOf(3, 20, kPlain);
    Frame next = shown;
    write(next, {0, 0}, U"a", bold);
    write(next, {2, 0}, U"b", bold);
    EXPECT_EQ(changeFrom(shown, next, wrapsAtOnce()),
              "\x1b[1ma\x1b(B\x1b[m\x1b[3;1H\x1b[1m\x1b[37m\x1b[40mb\x1b(B\x1b[m\x1b[37m\x1b[40m");
}

// ---- through a terminal emulator ----

// libvterm, as the end-to-end tests read the terminal.
class Emulator {
  public:
    // The constructor reads UTF-8 because the frames hold characters such as é and █. The screen
    // has to be reset once before it is used.
    Emulator(int lines, int columns) : vterm_(vterm_new(lines, columns)) {
        vterm_set_utf8(vterm_, 1);
        screen_ = vterm_obtain_screen(vterm_);
        vterm_screen_reset(screen_, 1);
    }
    // The screen belongs to the terminal and goes with it, so there is nothing else to free.
    ~Emulator() { vterm_free(vterm_); }
    // A copy would hold the same terminal and free it a second time.
    Emulator(const Emulator&) = delete;
    Emulator& operator=(const Emulator&) = delete;

    void feed(const std::string& bytes) { vterm_input_write(vterm_, bytes.data(), bytes.size()); }
    VTermScreenCell cell(Spot spot) const {
        VTermScreenCell cell;
        vterm_screen_get_cell(screen_, VTermPos{.row = spot.line, .col = spot.column}, &cell);
        return cell;
    }
    Spot cursor() const {
        VTermPos position;
        vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
        return {position.row, position.col};
    }

  private:
    VTerm* vterm_;
    VTermScreen* screen_;
};

short colourOf(const VTermColor& colour, bool foreground) {
    const bool isDefault =
        foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour);
    if (isDefault) return kit::kDefaultColour;
    // A colour given as RGB becomes -99, which is none of the palette numbers the random pens use,
    // so the comparison fails.
    return VTERM_COLOR_IS_INDEXED(&colour) ? colour.indexed.idx : -99;
}

// What the VT100's line-drawing set shows for the pieces the frames use.
char32_t shownCharacter(const FrameCell& cell) {
    if (!cell.pen.lineDrawing) return cell.character;
    switch (cell.character) {
        case U'q':
            return U'\u2500';
        case U'x':
            return U'\u2502';
        case U'l':
            return U'\u250C';
        case U'a':
            return U'\u2592';
        default:
            return cell.character;
    }
}

void expectShows(const Emulator& emulator, const Frame& frame) {
    for (int line = 0; line < frame.lines; ++line) {
        for (int column = 0; column < frame.columns; ++column) {
            const FrameCell& wanted = frame.at({line, column});
            const VTermScreenCell shown = emulator.cell({line, column});
            SCOPED_TRACE(testing::Message() << "line " << line << ", column " << column);
            // The emulator reports a cell without a character as 0, for instance after an erase,
            // while a frame holds a space there.
            const char32_t character = shown.chars[0] == 0 ? U' ' : shown.chars[0];
            // A failed ASSERT leaves only this function, so the caller has to check for it to end
            // its own rounds.
            ASSERT_EQ(character, shownCharacter(wanted));
            ASSERT_EQ(colourOf(shown.fg, true), wanted.pen.foreground);
            ASSERT_EQ(colourOf(shown.bg, false), wanted.pen.background);
            ASSERT_EQ(shown.attrs.reverse != 0, wanted.pen.reverse);
            ASSERT_EQ(shown.attrs.blink != 0, wanted.pen.blink);
            // Boldness cannot be seen on a blank cell and the painter sends nothing for it, so the
            // terminal may differ from the frame there.
            if (!kit::isBlank(wanted)) {
                ASSERT_EQ(shown.attrs.bold != 0, wanted.pen.bold);
            }
        }
    }
    if (frame.cursor) {
        EXPECT_EQ(emulator.cursor(), *frame.cursor);
    }
}

// Frames that change at random, cell by cell, in runs and in rectangles, each painted and fed to the
// emulator, which then shows exactly the frame: on terminals of every kind of capability.
TEST(FramePaintingThroughAnEmulator, EveryFrameIsShownAsItIs) {
    struct Kind {
        const char* name;
        TerminalCodes codes;
        bool colours;
        const char* setUp;  // what the terminal library sends first: the VT100's line-drawing set as G1
    };
    // The VT100's code for line drawing switches to G1, so that set must be loaded into G1 first,
    // or a q would show as a letter.
    const Kind kinds[] = {
        {"xterm-256color", xterm(), true, ""},
        {"vt100", vt100(), false, "\x1b)0"},
        {"wraps at once, no move with attributes", wrapsAtOnce(), true, ""},
        {"erases without colours", withoutBackColourErase(), true, ""},
    };
    const std::u32string characters = U"  ab=é█qxla";
    for (const Kind& kind : kinds) {
        for (const auto& [lines, columns] : {std::pair{6, 16}, std::pair{25, 80}}) {
            SCOPED_TRACE(testing::Message() << kind.name << ", " << lines << " x " << columns);
            // The seed is fixed and the generator's sequence is laid down by the C++ standard, so
            // a failing round comes back on the next run. Taking the remainder in pick keeps the
            // values the same across libraries, which a standard distribution would not promise.
            std::mt19937 random(7);
            auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
            auto randomPen = [&] {
                Pen pen;
                // A terminal without colour codes can show only its own colours, so its pens keep
                // the defaults.
                if (kind.colours) {
                    constexpr short kColours[] = {0, 7, 16, 124, 231, 248};
                    pen.foreground = kColours[pick(6)];
                    pen.background = kColours[pick(6)];
                }
                pen.bold = pick(4) == 0;
                pen.blink = pick(8) == 0;
                pen.reverse = pick(6) == 0;
                return pen;
            };
            auto randomCell = [&] {
                FrameCell cell{
                    characters[static_cast<std::size_t>(pick(static_cast<int>(characters.size())))],
                    randomPen()};
                // These four are the characters that shownCharacter translates. The flag follows
                // from the character, so a letter such as b is never sent in the line-drawing set.
                cell.pen.lineDrawing = cell.character == U'q' || cell.character == U'x' ||
                                       cell.character == U'l' || cell.character == U'a';
                return cell;
            };
            // Painter and emulator live through all 200 rounds of a size, so each paint starts
            // from the state the one before it left.
            kit::FramePainter painter(kind.codes, kind.colours ? kPlain : Pen{});
            Emulator emulator(lines, columns);
            emulator.feed(kind.setUp);
            Frame frame = frameOf(lines, columns, FrameCell{}.pen);
            for (int round = 0; round < 200; ++round) {
                // 0 renews every cell, 4 shifts the frame, and 1 to 3 paint 6, 12 or 18
                // rectangles.
                const int changes = pick(5);
                if (changes == 0) {
                    for (FrameCell& cell : frame.cells) cell = randomCell();
                } else if (changes == 4) {
                    // Moved up or down by a few lines, the lines that come in new.
                    const int by = (1 + pick(3)) * (pick(2) == 0 ? 1 : -1);
                    Frame moved = frame;
                    for (int line = 0; line < lines; ++line) {
                        for (int column = 0; column < columns; ++column) {
                            const int from = line + by;
                            moved.at({line, column}) =
                                from >= 0 && from < lines ? frame.at({from, column}) : randomCell();
                        }
                    }
                    frame = moved;
                } else {
                    for (int change = 0; change < changes * 6; ++change) {
                        const FrameCell cell = randomCell();
                        const Spot at{pick(lines), pick(columns)};
                        // Length and height are drawn from what is left of the line and the frame.
                        // At column 79 of 80 the length can only be 1.
                        const int length = 1 + pick(columns - at.column);
                        const int height = pick(3) == 0 ? 1 + pick(lines - at.line) : 1;
                        for (int line = at.line; line < at.line + height; ++line) {
                            for (int column = at.column; column < at.column + length; ++column) {
                                // About two cells in three share one value, which leaves runs of
                                // equal cells with breaks in them.
                                frame.at({line, column}) = pick(3) == 0 ? randomCell() : cell;
                            }
                        }
                    }
                }
                frame.cursor = pick(5) == 0 ? std::nullopt : std::optional(Spot{pick(lines), pick(columns)});
                emulator.feed(painter.paint(frame));
                SCOPED_TRACE(testing::Message() << "round " << round);
                ASSERT_NO_FATAL_FAILURE(expectShows(emulator, frame));
            }
        }
    }
}

}  // namespace
