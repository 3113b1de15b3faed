#include "kit/curses/frame_painting.hpp"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "kit/utf8.hpp"

namespace kit {
namespace {

// A colour that the terminal may show anything in, as after sgr0, which need not reset the colours.
constexpr short kUnknownColour = -2;
// What a cell shows before it is written on a terminal that cannot clear: no character of a frame's.
constexpr char32_t kUnknownCharacter = U'\uFFFF';
// The most cells the cursor is moved over by writing them again.
constexpr int kMostCellsWrittenOver = 8;
// The most lines the screen is scrolled by, and how many more lines a scroll must leave right than there
// are now to be worth its bytes.
constexpr int kMostLinesScrolled = 3;
constexpr int kLinesWorthAScroll = 2;

std::string filled(const std::function<std::string(int)>& code, int number) {
    return code ? code(number) : std::string();
}

bool hasAttributes(Pen pen) {
    return pen.bold || pen.blink || pen.reverse || pen.lineDrawing;
}

// The same colours, reversed and blinking alike: all that a space shows (where blink brightens the
// background, as on the Linux console, it shows on a space too).
bool sameColours(Pen a, Pen b) {
    return a.foreground == b.foreground && a.background == b.background && a.reverse == b.reverse &&
           a.blink == b.blink;
}

// True when a terminal showing `shown` shows what `wanted` is.
bool looksAlike(const FrameCell& shown, const FrameCell& wanted) {
    if (isBlank(wanted)) return isBlank(shown) && sameColours(shown.pen, wanted.pen);
    return shown == wanted;
}

// True when the pen writes the cell as it is wanted.
bool fits(const FrameCell& cell, Pen pen) {
    return isBlank(cell) ? sameColours(cell.pen, pen) : cell.pen == pen;
}

void appendCharacter(std::string& bytes, const FrameCell& cell) {
    if (cell.pen.lineDrawing) {
        bytes += static_cast<char>(cell.character);
    } else {
        appendUtf8(bytes, cell.character);
    }
}

// A character that the terminal's repeat may repeat: printable ASCII.
bool repeatable(const FrameCell& cell) {
    return !cell.pen.lineDrawing && cell.character >= U' ' && cell.character < 0x7F;
}

}  // namespace

// Changed cells next to each other on one line that one pen writes: [first, end). A run of spaces only
// takes its colours and blink from its pen.
struct FramePainter::Run {
    int line = 0;
    int first = 0;
    int end = 0;
    Pen pen;
    bool blank = true;
};

// A way to move the cursor, and whether it does so by writing the cells on the way.
struct FramePainter::Way {
    std::string bytes;
    bool writesOver = false;
};

FramePainter::FramePainter(TerminalCodes codes, Pen resting) : codes_(std::move(codes)), resting_(resting) {
    forget();
}

void FramePainter::forget() {
    known_ = false;
    cursor_.reset();
    // The line-drawing set too may be on, for all that is known: the next start ends it.
    pen_ = Pen{.foreground = kUnknownColour, .background = kUnknownColour, .lineDrawing = true};
}

std::string FramePainter::handBack() {
    std::string bytes = penOff() + codes_.moveTo(Spot{});
    forget();
    return bytes;
}

std::string FramePainter::paint(const Frame& frame) {
    std::string bytes;
    if (!known_ || frame.lines != shown_.lines || frame.columns != shown_.columns) {
        bytes += start(frame);
    } else {
        bytes += scroll(frame);
    }
    bytes += paintRuns(frame, changedRuns(frame));
    bytes += penChange(resting_, pen_);
    if (frame.cursor) bytes += moveCursor(frame, *frame.cursor);
    return bytes;
}

// Clears the screen in the colours of most of the frame's spaces, which then need nothing more.
std::string FramePainter::start(const Frame& frame) {
    std::string bytes = penOff();
    Pen clearing;
    if (codes_.erasesInColour) {
        std::map<std::pair<short, short>, int> spaces;
        int most = 0;
        for (const FrameCell& cell : frame.cells) {
            if (!isBlank(cell) || cell.pen.reverse || cell.pen.blink) continue;
            const int count = ++spaces[{cell.pen.foreground, cell.pen.background}];
            if (count <= most) continue;
            most = count;
            clearing = Pen{.foreground = cell.pen.foreground, .background = cell.pen.background};
        }
    }
    bytes += penChange(clearing, pen_);
    known_ = true;
    if (codes_.clear.empty()) {
        shown_ = Frame(frame.lines, frame.columns, FrameCell{.character = kUnknownCharacter});
        return bytes;
    }
    shown_ = Frame(frame.lines, frame.columns, erased());
    cursor_ = Spot{};
    return bytes + codes_.clear;
}

// The terminal scrolled by the lines that leave the most lines of the frame right, when that is enough
// more than are right now: the 24 lines that follow the cursor between the screen's top and foot lines.
// The lines that come in are erased; the painting goes on from there.
std::string FramePainter::scroll(const Frame& frame) {
    if (!codes_.scrollRegion || codes_.scrollForward.empty() || codes_.scrollReverse.empty()) return {};
    // How many lines of the frame the terminal shows `by` lines further down.
    auto rightAfter = [&](int by) {
        int right = 0;
        for (int line = std::max(0, -by); line < std::min(frame.lines, frame.lines - by); ++line) {
            bool alike = true;
            for (int column = 0; column < frame.columns && alike; ++column) {
                alike = looksAlike(shown_.at({line + by, column}), frame.at({line, column}));
            }
            right += alike;
        }
        return right;
    };
    const int now = rightAfter(0);
    int best = 0;
    int bestRight = now + kLinesWorthAScroll - 1;
    for (int lines = 1; lines <= std::min(kMostLinesScrolled, frame.lines - 1); ++lines) {
        for (const int by : {lines, -lines}) {
            const int right = rightAfter(by);
            if (right > bestRight) {
                best = by;
                bestRight = right;
            }
        }
    }
    if (best == 0) return {};
    // Where the lines that come in take the terminal's own colours, the pen takes them too, as libvterm
    // gives those lines the pen's.
    std::string bytes = codes_.erasesInColour ? std::string() : penChange(Pen{}, pen_);
    bytes += codes_.scrollRegion(0, frame.lines - 1);
    cursor_.reset();
    bytes += moveCursor(frame, best > 0 ? Spot{frame.lines - 1, 0} : Spot{});
    const int count = std::abs(best);
    for (int i = 0; i < count; ++i) bytes += best > 0 ? codes_.scrollForward : codes_.scrollReverse;
    const auto width = static_cast<std::ptrdiff_t>(frame.columns);
    const auto moved = static_cast<std::ptrdiff_t>(frame.lines - count) * width;
    auto cells = shown_.cells.begin();
    if (best > 0) {
        std::move(cells + count * width, cells + count * width + moved, cells);
        std::fill(cells + moved, shown_.cells.end(), erased());
    } else {
        std::move_backward(cells, cells + moved, shown_.cells.end());
        std::fill(cells, cells + count * width, erased());
    }
    return bytes;
}

std::vector<FramePainter::Run> FramePainter::changedRuns(const Frame& frame) const {
    std::vector<Run> runs;
    for (int line = 0; line < frame.lines; ++line) {
        bool open = false;
        for (int column = 0; column < frame.columns; ++column) {
            const FrameCell& cell = frame.at({line, column});
            if (looksAlike(shown_.at({line, column}), cell)) {
                open = false;
                continue;
            }
            Run* run = open ? &runs.back() : nullptr;
            const bool joins = run && sameColours(run->pen, cell.pen) &&
                               (isBlank(cell) || run->blank || run->pen == cell.pen);
            if (!joins) {
                runs.push_back({.line = line, .first = column, .end = column, .pen = cell.pen});
                run = &runs.back();
                open = true;
            }
            if (!isBlank(cell) && run->blank) {
                run->pen = cell.pen;
                run->blank = false;
            }
            run->end = column + 1;
        }
    }
    return runs;
}

// Paints the runs, each time the cheaper of two: the next run on from the cursor, or the next that the
// pen writes as it stands. So where a change of pen costs more than a move, the runs of one pen are
// painted together.
std::string FramePainter::paintRuns(const Frame& frame, const std::vector<Run>& runs) {
    using Key = std::tuple<short, short, bool, bool, bool, bool, bool>;
    auto keyOf = [](Pen pen, bool blank) {
        if (blank) return Key{pen.foreground, pen.background, pen.reverse, true, pen.blink, false, false};
        return Key{pen.foreground, pen.background, pen.reverse, false, pen.bold, pen.blink, pen.lineDrawing};
    };
    std::set<int> pending;
    std::map<Key, std::set<int>> byPen;
    for (int i = 0; i < static_cast<int>(runs.size()); ++i) {
        pending.insert(i);
        byPen[keyOf(runs[i].pen, runs[i].blank)].insert(i);
    }
    // The first of `set` from the run at `from` on, round to the first.
    auto firstFrom = [](const std::set<int>& set, int from) -> std::optional<int> {
        if (set.empty()) return std::nullopt;
        const auto next = set.lower_bound(from);
        return next == set.end() ? *set.begin() : *next;
    };
    const int count = static_cast<int>(runs.size());
    std::string bytes;
    while (!pending.empty()) {
        int from = 0;
        if (cursor_) {
            const auto after = std::ranges::partition_point(runs, [this](const Run& run) {
                return run.line < cursor_->line || (run.line == cursor_->line && run.first < cursor_->column);
            });
            from = static_cast<int>(after - runs.begin());
        }
        int next = *firstFrom(pending, from);
        std::optional<int> alike;
        for (const Key& key : {keyOf(pen_, false), keyOf(pen_, true)}) {
            const auto found = byPen.find(key);
            if (found == byPen.end()) continue;
            const auto candidate = firstFrom(found->second, from);
            const auto distance = [&](int run) { return (run - from + count) % count; };
            if (candidate && (!alike || distance(*candidate) < distance(*alike))) alike = candidate;
        }
        if (alike && *alike != next) {
            const Run& run = runs[static_cast<std::size_t>(next)];
            Pen pen = pen_;
            const std::size_t nextCost =
                cheapestMove(frame, {run.line, run.first}).bytes.size() + penChange(runPen(run), pen).size();
            const Run& other = runs[static_cast<std::size_t>(*alike)];
            if (cheapestMove(frame, {other.line, other.first}).bytes.size() < nextCost) next = *alike;
        }
        const Run& run = runs[static_cast<std::size_t>(next)];
        pending.erase(next);
        byPen[keyOf(run.pen, run.blank)].erase(next);
        bytes += paintRun(frame, run);
    }
    return bytes;
}

std::string FramePainter::paintRun(const Frame& frame, const Run& run) {
    // What an erase to the line's end or a write on the way has put right already is left out.
    int first = run.first;
    int end = run.end;
    auto right = [&](int column) {
        return looksAlike(shown_.at({run.line, column}), frame.at({run.line, column}));
    };
    while (first < end && right(first)) ++first;
    while (end > first && right(end - 1)) --end;
    if (first == end) return {};
    std::string bytes = moveCursor(frame, {run.line, first});
    bytes += penChange(runPen(run), pen_);
    return bytes + write(frame, run.line, first, end);
}

// Writes the cells [first, end) of a line with the pen, the cursor at the first: spaces erased where
// that is shorter, a character repeated.
std::string FramePainter::write(const Frame& frame, int line, int first, int end) {
    const Pen pen = pen_;
    std::string bytes;
    for (int column = first; column < end;) {
        const Spot at{line, column};
        const FrameCell& cell = frame.at(at);
        int stretch = column + 1;
        while (stretch < end && looksAlike(frame.at({line, stretch}), cell)) ++stretch;
        const auto count = static_cast<std::size_t>(stretch - column);
        if (erasable(cell)) {
            const int toErase = changedBlanksToLineEnd(frame, at);
            if (!codes_.eraseToLineEnd.empty() &&
                codes_.eraseToLineEnd.size() < static_cast<std::size_t>(toErase)) {
                for (int c = column; c < frame.columns; ++c) shown_.at({line, c}) = erased();
                return bytes + codes_.eraseToLineEnd;
            }
            const std::string erase = filled(codes_.eraseCharacters, stretch - column);
            const std::size_t onwards =
                stretch == end ? 0 : cheapestMove(frame, {line, stretch}).bytes.size();
            if (!erase.empty() && erase.size() + onwards < count) {
                for (int c = column; c < stretch; ++c) shown_.at({line, c}) = erased();
                bytes += erase;
                if (stretch < end) {
                    bytes += moveCursor(frame, {line, stretch});
                    bytes += penChange(pen, pen_);
                }
                column = stretch;
                continue;
            }
        }
        // Repeated into the last cell, the characters would scroll a terminal that wraps at once; and a
        // repeat that stops short of the last column by one loses the character written next there (so
        // libvterm does, which shows the end-to-end tests the screen).
        const bool scrolls = line == frame.lines - 1 && stretch == frame.columns && !codes_.wrapsLate;
        if (repeatable(cell) && codes_.repeat && count > 1 && !scrolls && stretch != frame.columns - 1) {
            const std::string repeat = codes_.repeat(static_cast<char>(cell.character), stretch - column);
            if (!repeat.empty() && repeat.size() < count) {
                for (int c = column; c < stretch; ++c) shown_.at({line, c}) = FrameCell{cell.character, pen_};
                bytes += repeat;
                advance(frame, stretch - column);
                column = stretch;
                continue;
            }
        }
        bytes += writeCharacters(frame, at, stretch - column);
        column = stretch;
    }
    return bytes;
}

// Writes `count` cells from `at` on as they are, with the pen.
std::string FramePainter::writeCharacters(const Frame& frame, Spot at, int count) {
    std::string bytes;
    for (int column = at.column; column < at.column + count; ++column) {
        const Spot spot{at.line, column};
        const FrameCell& cell = frame.at(spot);
        if (spot.line == frame.lines - 1 && spot.column == frame.columns - 1 && codes_.wrapsAtRightMargin &&
            !codes_.wrapsLate) {
            bytes += writeLastCell(frame);
            continue;
        }
        appendCharacter(bytes, cell);
        shown_.at(spot) = FrameCell{cell.character, pen_};
        advance(frame, 1);
    }
    return bytes;
}

// The last cell of a terminal that wraps at once: written there, a character would scroll the screen up.
// It is written with the wrap turned off, or one cell to the left and pushed into place by the cell before
// it inserted there; else it is left as it is.
std::string FramePainter::writeLastCell(const Frame& frame) {
    const Spot last{frame.lines - 1, frame.columns - 1};
    const FrameCell& cell = frame.at(last);
    std::string bytes;
    if (!codes_.wrapOff.empty() && !codes_.wrapOn.empty()) {
        bytes += codes_.wrapOff;
        appendCharacter(bytes, cell);
        bytes += codes_.wrapOn;
        shown_.at(last) = FrameCell{cell.character, pen_};
        cursor_.reset();
    } else if (!codes_.insertCharacter.empty() && last.column > 0) {
        const Spot before{last.line, last.column - 1};
        const Pen pen = pen_;
        bytes += moveCursor(frame, before);
        bytes += penChange(pen, pen_);
        appendCharacter(bytes, cell);
        shown_.at(last) = FrameCell{cell.character, pen_};
        cursor_ = last;
        bytes += moveCursor(frame, before);
        const FrameCell& left = frame.at(before);
        Pen leftPen = left.pen;
        if (isBlank(left)) {
            leftPen.bold = pen_.bold;
            leftPen.lineDrawing = pen_.lineDrawing;
        }
        bytes += penChange(leftPen, pen_);
        bytes += codes_.insertCharacter;
        appendCharacter(bytes, left);
        shown_.at(before) = FrameCell{left.character, pen_};
        cursor_ = last;
    } else {
        shown_.at(last) = cell;
    }
    return bytes;
}

Pen FramePainter::afterPlain() const {
    const short colour =
        codes_.foreground && !codes_.defaultColours.empty() ? kUnknownColour : kDefaultColour;
    return Pen{.foreground = colour, .background = colour};
}

// The bytes that end every attribute of `pen`: a terminal whose sgr0 keeps the line-drawing set is told to
// end that first.
std::string FramePainter::plainFrom(Pen pen) const {
    const bool plainEndsLineDrawing = codes_.plain.find(codes_.lineDrawingOff) != std::string::npos;
    return (pen.lineDrawing && !plainEndsLineDrawing ? codes_.lineDrawingOff : std::string()) + codes_.plain;
}

std::string FramePainter::penOff() {
    std::string bytes = plainFrom(pen_);
    pen_ = afterPlain();
    return bytes;
}

// The bytes that change `pen` into `to`: the attributes that end, by sgr0, the default colours by op, and
// then only what differs.
std::string FramePainter::penChange(Pen to, Pen& pen) const {
    std::string bytes;
    auto toDefault = [&to, &pen] {
        return (to.foreground == kDefaultColour && pen.foreground != kDefaultColour) ||
               (to.background == kDefaultColour && pen.background != kDefaultColour);
    };
    const bool attributeEnds = (pen.bold && !to.bold) || (pen.blink && !to.blink) ||
                               (pen.reverse && !to.reverse) ||
                               (pen.lineDrawing && !to.lineDrawing && codes_.lineDrawingOff.empty());
    if (attributeEnds || (toDefault() && codes_.defaultColours.empty())) {
        bytes += plainFrom(pen);
        pen = afterPlain();
    }
    if (toDefault()) {
        bytes += codes_.defaultColours;
        pen.foreground = pen.background = kDefaultColour;
    }
    if (to.lineDrawing != pen.lineDrawing)
        bytes += to.lineDrawing ? codes_.lineDrawingOn : codes_.lineDrawingOff;
    if (to.bold && !pen.bold) bytes += codes_.bold;
    if (to.blink && !pen.blink) bytes += codes_.blink;
    if (to.reverse && !pen.reverse) bytes += codes_.reverse;
    if (to.foreground != pen.foreground && codes_.foreground) bytes += codes_.foreground(to.foreground);
    if (to.background != pen.background && codes_.background) bytes += codes_.background(to.background);
    pen = to;
    return bytes;
}

// A run of spaces is written in the boldness and character set that the pen has.
Pen FramePainter::runPen(const Run& run) const {
    if (!run.blank) return run.pen;
    Pen pen = pen_;
    pen.foreground = run.pen.foreground;
    pen.background = run.pen.background;
    pen.reverse = run.pen.reverse;
    pen.blink = run.pen.blink;
    return pen;
}

// True when erasing shows the cell: a space in the pen's colours, neither reversed nor blinking, where an
// erased cell takes the colours (bce) or they are the terminal's own.
bool FramePainter::erasable(const FrameCell& cell) const {
    if (!isBlank(cell) || cell.pen.reverse || cell.pen.blink || !sameColours(cell.pen, pen_)) return false;
    return codes_.erasesInColour ||
           (cell.pen.foreground == kDefaultColour && cell.pen.background == kDefaultColour);
}

// How many cells from `from` to the line's end want writing, when they are all spaces of one look, which
// an erase to the line's end shows; else none.
int FramePainter::changedBlanksToLineEnd(const Frame& frame, Spot from) const {
    const FrameCell& first = frame.at(from);
    int changed = 0;
    for (int column = from.column; column < frame.columns; ++column) {
        const FrameCell& cell = frame.at({from.line, column});
        if (!isBlank(cell) || !sameColours(cell.pen, first.pen)) return 0;
        changed += !looksAlike(shown_.at({from.line, column}), cell);
    }
    return changed;
}

FrameCell FramePainter::erased() const {
    if (!codes_.erasesInColour) return FrameCell{};
    return FrameCell{.pen = Pen{.foreground = pen_.foreground, .background = pen_.background}};
}

// The cursor after `count` characters written: at the right margin it waits there or has wrapped, which
// only a move to a place settles.
void FramePainter::advance(const Frame& frame, int count) {
    if (!cursor_) return;
    cursor_->column += count;
    if (cursor_->column >= frame.columns) cursor_.reset();
}

// The cells up to `to` written again, when they are few and the pen writes them as they are wanted.
std::string FramePainter::writtenOver(const Frame& frame, Spot from, Spot to) const {
    if (from.line != to.line || to.column <= from.column || to.column - from.column > kMostCellsWrittenOver) {
        return {};
    }
    std::string bytes;
    for (int column = from.column; column < to.column; ++column) {
        const FrameCell& cell = frame.at({from.line, column});
        if (!fits(cell, pen_)) return {};
        appendCharacter(bytes, cell);
    }
    return bytes;
}

FramePainter::Way FramePainter::cheapestMove(const Frame& frame, Spot to) const {
    if (cursor_ && *cursor_ == to) return {};
    Way best{codes_.moveTo(to)};
    auto consider = [&best](std::string bytes, bool writesOver = false) {
        if (!bytes.empty() && bytes.size() < best.bytes.size()) best = Way{std::move(bytes), writesOver};
    };
    if (cursor_) {
        const Spot from = *cursor_;
        if (from.line == to.line) {
            consider(filled(codes_.moveToColumn, to.column));
            if (to.column == 0) consider(codes_.toLineStart);
            if (to.column > from.column) {
                consider(filled(codes_.moveRight, to.column - from.column));
                consider(writtenOver(frame, from, to), true);
            }
        }
        if (from.column == to.column) consider(filled(codes_.moveToLine, to.line));
    }
    return best;
}

std::string FramePainter::moveCursor(const Frame& frame, Spot to) {
    if (cursor_ && *cursor_ == to) return {};
    std::string bytes;
    Way way = cheapestMove(frame, to);
    if (!way.writesOver && !codes_.movesWithAttributes && hasAttributes(pen_)) {
        // This terminal cannot be trusted to move its cursor while an attribute is on.
        bytes += penOff();
        way = cheapestMove(frame, to);
    }
    if (way.writesOver) {
        for (int column = cursor_->column; column < to.column; ++column) {
            shown_.at({to.line, column}) = FrameCell{frame.at({to.line, column}).character, pen_};
        }
    }
    cursor_ = to;
    return bytes + way.bytes;
}

}  // namespace kit
