#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/curses/frame.hpp"

namespace kit {

/// What a terminal is told things with: its terminfo capabilities, each as the bytes to send with its
/// numbers filled in. A function left empty, or giving nothing, and an empty string: the terminal lacks it.
struct TerminalCodes {
    std::function<std::string(Spot)> moveTo;                       ///< cup
    std::function<std::string(int column)> moveToColumn;           ///< hpa
    std::function<std::string(int line)> moveToLine;               ///< vpa
    std::function<std::string(int count)> moveRight;               ///< cuf
    std::function<std::string(int count)> eraseCharacters;         ///< ech, which leaves the cursor
    std::function<std::string(char character, int count)> repeat;  ///< rep
    std::function<std::string(int top, int bottom)> scrollRegion;  ///< csr, which leaves the cursor anywhere
    std::function<std::string(short colour)> foreground;           ///< setaf
    std::function<std::string(short colour)> background;           ///< setab
    std::string toLineStart;                                       ///< cr
    std::string eraseToLineEnd;                                    ///< el, which leaves the cursor
    std::string insertCharacter;                                   ///< ich1, which leaves the cursor
    std::string clear;                                             ///< clear: every cell, the cursor home
    std::string scrollForward;                                     ///< ind: at the region's foot, up a line
    std::string scrollReverse;                                     ///< ri: at the region's head, down a line
    std::string plain;                                             ///< sgr0: no attribute, no line drawing
    std::string defaultColours;                                    ///< op
    std::string bold;
    std::string blink;
    std::string reverse;
    std::string lineDrawingOn;         ///< smacs
    std::string lineDrawingOff;        ///< rmacs
    std::string wrapOff;               ///< rmam
    std::string wrapOn;                ///< smam
    bool erasesInColour = false;       ///< bce: an erased cell takes the background colour
    bool wrapsAtRightMargin = false;   ///< am
    bool wrapsLate = false;            ///< xenl: at the right margin the cursor waits for the next character
    bool movesWithAttributes = false;  ///< msgr: the cursor may be moved while an attribute is on
};

/// Turns what a terminal shows into the frames it is given, sending as few bytes as its capabilities
/// allow: only the cells that look different (a space's boldness, blink and character set do not show),
/// a colour or an attribute only when it changes, and only the half of the colours that changes; the
/// cells in an order that saves bytes, the runs of one pen together where moving the cursor costs less
/// than changing the pen; runs of spaces erased, a character repeated, the cursor moved the cheapest way
/// (over cells that are right already when that is shorter); what the terminal shows scrolled where the
/// frame is it moved up or down by a few lines. Between frames the terminal rests in the
/// pen it is given, the one that whatever else writes to it expects.
class FramePainter {
  public:
    FramePainter(TerminalCodes codes, Pen resting);

    /// The bytes that make the terminal show `frame`. The first frame, one of another size and the first
    /// after forget() start from a cleared screen.
    std::string paint(const Frame& frame);
    /// Forgets what the terminal shows and where its cursor and pen are: someone else has written to it.
    void forget();
    /// The bytes that leave the terminal with no attribute and its cursor at the top left, as the
    /// terminal library believes it to be, for the library to take the terminal over; then forgets.
    std::string handBack();

  private:
    struct Run;
    struct Way;
    std::string start(const Frame& frame);
    std::string scroll(const Frame& frame);
    std::vector<Run> changedRuns(const Frame& frame) const;
    std::string paintRuns(const Frame& frame, const std::vector<Run>& runs);
    std::string paintRun(const Frame& frame, const Run& run);
    std::string write(const Frame& frame, int line, int first, int end);
    std::string writeCharacters(const Frame& frame, Spot at, int count);
    std::string writeLastCell(const Frame& frame);
    std::string moveCursor(const Frame& frame, Spot to);
    Way cheapestMove(const Frame& frame, Spot to) const;
    std::string writtenOver(const Frame& frame, Spot from, Spot to) const;
    std::string penChange(Pen to, Pen& pen) const;
    std::string plainFrom(Pen pen) const;
    std::string penOff();
    Pen afterPlain() const;
    Pen runPen(const Run& run) const;
    bool erasable(const FrameCell& cell) const;
    int changedBlanksToLineEnd(const Frame& frame, Spot from) const;
    FrameCell erased() const;
    void advance(const Frame& frame, int count);

    TerminalCodes codes_;
    Pen resting_;
    Frame shown_;  // what the terminal shows, when known_
    bool known_ = false;
    std::optional<Spot> cursor_;  // where its cursor is, when known
    Pen pen_;                     // what it writes with; kUnknownColour where that is not known
};

}  // namespace kit
