/*
 * Lets the author pick one token of a category from a full-screen list, and builds the text lines
 * that describe a token. A loop draws the list and the detail panel anew, waits for a key and acts
 * on it. Two local objects carry the state between rounds: a cursor with the highlighted entry and
 * the first row shown, and a finder with the letters typed. A letter goes through the finder, and
 * the entry found moves the cursor; a cursor key moves the cursor and empties the finder. Enter or
 * Esc ends the loop.
 */
#include "commands/token_list.hpp"

#include <algorithm>
#include <optional>
#include <string_view>

#include "commands/command_screens.hpp"
#include "kit/kit.hpp"
#include "kit/word_lines.hpp"
#include "language/words.hpp"

namespace commands {
namespace {

using kit::Colour;
using kit::Rect;
using kit::SchemeColour;
using language::argumentKind;
using language::argumentNames;
using language::Category;
using language::kCommandCells;
using language::Token;

constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kEscape = 27;

struct ScanCodeMove {
    std::uint8_t scanCode;
    ListCursor::Move move;
};

constexpr ScanCodeMove kMoves[] = {
    {.scanCode = 72, .move = ListCursor::Move::Up},     {.scanCode = 80, .move = ListCursor::Move::Down},
    {.scanCode = 73, .move = ListCursor::Move::PageUp}, {.scanCode = 81, .move = ListCursor::Move::PageDown},
    {.scanCode = 71, .move = ListCursor::Move::Home},   {.scanCode = 79, .move = ListCursor::Move::End},
};

// The list panel: the title on its first text line, the column headings on the second, the rows, and
// the key help on the last.
constexpr kit::Panel kListPanel{.area = {2, 1, 78, 17}, .background = kit::roles::kBluePanel};
constexpr Rect kListText{3, 2, 77, 16};
constexpr SchemeColour kListBackground = kListPanel.background;
constexpr SchemeColour kListForeground = kListPanel.text;
constexpr int kFirstRowLine = 4;
constexpr int kRows = 12;
constexpr Rect kHelpLine{3, 16, 77, 16};
constexpr SchemeColour kHighlightBackground{.monochrome = Colour::Black, .colour = Colour::Cyan};
constexpr SchemeColour kHighlightForeground{.monochrome = Colour::LightGrey, .colour = Colour::Black};

// The detail panel below the list: the highlighted token in full, then what each kind of its arguments
// takes.
constexpr kit::Panel kDetailPanel{.area = {2, 19, 78, 24},
                                  .background = kit::roles::kGreenPanel,
                                  .text = {.monochrome = Colour::Black, .colour = Colour::Yellow}};
constexpr Rect kDetailText{3, 20, 77, 23};

// One column short of the text areas: a text that filled a one-line window would scroll it away.
constexpr std::size_t kLineWidth = 74;
constexpr std::size_t kNameColumn = 21;
constexpr std::size_t kArgumentsColumn = 16;

// The headings stand over the columns that rowText builds: one space, then kNameColumn and
// kArgumentsColumn characters. They are spelled out by hand, so a new column width needs new
// spacing here.
constexpr std::string_view kHeadings = " Token                Arguments       Meaning";
constexpr std::string_view kHelp =
    " Up/Down/PgUp/PgDn/Home/End: move  Letters: find  Enter: choose  Esc: back";
static_assert(kHelp.size() <= kLineWidth);
// The help line while letters are typed: the letters, which start a token's name and so fit its
// column, then the keys.
constexpr std::string_view kFinding = " Find: ";
constexpr std::string_view kFindingKeys = "  Backspace: clear  Enter: choose  Esc: back";
static_assert(kFinding.size() + kNameColumn + kFindingKeys.size() <= kLineWidth);

// Pads with spaces and cuts nothing: a text as long as the width or longer still gets one space,
// so that neighbouring columns never run together.
std::string padded(std::string text, std::size_t width) {
    text.resize(std::max(text.size() + 1, width), ' ');
    return text;
}

std::string rowText(const Token& token) {
    std::string row = " " + padded(std::string(token.name), kNameColumn) +
                      padded(argumentNames(token), kArgumentsColumn) + std::string(token.meaning);
    // A row of 80 characters becomes its first 71 and three dots, 74 in all. The detail panel
    // still gives the meaning in full.
    if (row.size() > kLineWidth) row = row.substr(0, kLineWidth - 3) + "...";
    return row;
}

std::string titleLine(const Category& category, const ListCursor& cursor, int cellsUsed) {
    const std::string left = " " + std::string(category.title);
    const std::string right = "Token " + std::to_string(cursor.highlight + 1) + " of " +
                              std::to_string(cursor.count) + "   Cells used " + std::to_string(cellsUsed) +
                              " of " + std::to_string(kCommandCells);
    // The padding takes what the right part leaves: with 40 characters on the right, the title is
    // filled out to 34, so the counts end at the line's edge.
    return padded(left, kLineWidth - right.size()) + right;
}

std::string helpLine(const TokenFinder& finder) {
    if (finder.typed().empty()) return std::string(kHelp);
    // The letters are padded to a fixed width, so the key names after them stay in place while the
    // author types.
    return padded(std::string(kFinding) + finder.typed(), kFinding.size() + kNameColumn) +
           std::string(kFindingKeys);
}

// Accepts codes 33 to 126, digits and punctuation among them. Space, control keys and the zero
// that announces a scan code are left out.
bool findsATokenWith(std::uint8_t key) {
    return key > ' ' && key < 127;
}

bool startsWithIgnoringCase(std::string_view name, std::string_view start) {
    return name.size() >= start.size() && language::sameWord(name.substr(0, start.size()), start);
}

std::optional<ListCursor::Move> moveFor(std::uint8_t scanCode) {
    for (const auto& entry : kMoves) {
        if (entry.scanCode == scanCode) return entry.move;
    }
    return std::nullopt;
}

void drawRows(kit::Kit& ui, kit::DisplayScheme scheme, const Category& category, const ListCursor& cursor) {
    // A list shorter than the panel, or its last rows, may not fill all twelve lines: five entries
    // from the top give min(12, 5), so no entry past the end is read.
    const int shown = std::min(kRows, cursor.count - cursor.top);
    for (int row = 0; row < shown; ++row) {
        const int entry = cursor.top + row;
        const bool highlighted = entry == cursor.highlight;
        const int line = kFirstRowLine + row;
        ui.clearArea({kListText.left, line, kListText.right, line},
                     (highlighted ? kHighlightBackground : kListBackground).in(scheme));
        ui.setForeground((highlighted ? kHighlightForeground : kListForeground).in(scheme));
        ui.writeText(rowText(category.tokens[static_cast<std::size_t>(entry)]));
    }
}

void drawDetail(kit::Kit& ui, kit::DisplayScheme scheme, const Token& token) {
    ui.drawPanel(scheme, kDetailPanel);
    ui.openTextArea(kDetailText);
    const auto lines = tokenDetail(token);
    // The last line is written without a line end, so that the text area does not scroll.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i + 1 < lines.size()) {
            ui.writeLine(lines[i]);
        } else {
            ui.writeText(lines[i]);
        }
    }
}

void drawList(kit::Kit& ui, kit::DisplayScheme scheme, const Category& category, const ListCursor& cursor,
              const TokenFinder& finder, int cellsUsed) {
    ui.drawScreen(scheme, kListPanel, kListText);
    ui.writeLine(titleLine(category, cursor, cellsUsed));
    ui.writeLine(kHeadings);
    drawRows(ui, scheme, category, cursor);
    ui.clearArea(kHelpLine, kListBackground.in(scheme));
    // The row drawn last may have been the highlighted one, so the list's own colour has to be set
    // again before the help is written.
    ui.setForeground(kListForeground.in(scheme));
    ui.writeText(helpLine(finder));
    drawDetail(ui, scheme, category.tokens[static_cast<std::size_t>(cursor.highlight)]);
}

}  // namespace

// Each case may step past an end; keepInSight puts that right afterwards. A page moves highlight
// and top together, so the highlight keeps its line on the screen: with 30 entries and 12 rows,
// highlight 5 and top 0 become 17 and 12.
void ListCursor::move(Move how) {
    switch (how) {
        case Move::Up:
            --highlight;
            break;
        case Move::Down:
            ++highlight;
            break;
        case Move::PageUp:
            highlight -= rows;
            top -= rows;
            break;
        case Move::PageDown:
            highlight += rows;
            top += rows;
            break;
        case Move::Home:
            highlight = 0;
            break;
        case Move::End:
            highlight = count - 1;
            break;
    }
    keepInSight();
}

void ListCursor::moveTo(int entry) {
    highlight = entry;
    keepInSight();
}

// Needs at least one entry, because clamp requires a lower bound no higher than the upper. The
// highlight is settled first, since top then follows it: with 30 entries and 12 rows, top is held
// to 0 to 18, and a highlight of 20 with top at 0 pulls top to 9.
void ListCursor::keepInSight() {
    highlight = std::clamp(highlight, 0, count - 1);
    top = std::clamp(top, 0, std::max(0, count - rows));
    if (highlight < top) top = highlight;
    if (highlight >= top + rows) top = highlight - rows + 1;
}

std::optional<int> TokenFinder::type(char letter, std::int64_t now, std::span<const Token> tokens) {
    if (now - lastLetter_ >= kPause) typed_.clear();
    // Set even for a letter that finds nothing, so the pause is counted from the last letter
    // typed, not from the last one kept.
    lastLetter_ = now;
    const std::string wanted = typed_ + letter;
    // A token whose whole name was typed wins over one listed before it whose name only starts so:
    // "iscarrying" is IsCarrying, not IsCarryingSomething.
    auto found = std::ranges::find_if(
        tokens, [&](const Token& token) { return language::sameWord(token.name, wanted); });
    if (found == tokens.end()) {
        found = std::ranges::find_if(
            tokens, [&](const Token& token) { return startsWithIgnoringCase(token.name, wanted); });
    }
    if (found == tokens.end()) return std::nullopt;
    // The new text is kept only here, after a find. A refused letter leaves the earlier ones as
    // they were, or none if the pause had just cleared them.
    typed_ = wanted;
    return static_cast<int>(found - tokens.begin());
}

std::vector<std::string> tokenHeadline(const Token& token, std::size_t width) {
    std::string text(token.name);
    if (token.argumentCount() > 0) text += " " + argumentNames(token);
    text += ": ";
    text += token.meaning;
    return kit::wordLines(text, width, " ");
}

std::vector<std::string> tokenDetail(const Token& token) {
    auto lines = tokenHeadline(token, kLineWidth);
    for (int i = 0; i < token.argumentCount(); ++i) {
        const auto kind = token.arguments[static_cast<std::size_t>(i)];
        if (i > 0 && kind == token.arguments[0]) continue;  // "OBJ OBJ" is told once
        lines.emplace_back(argumentKind(kind).question);
    }
    return lines;
}

// The pointer returned points into the category's own tokens, so it must not outlive them.
const Token* chooseToken(kit::Kit& ui, kit::DisplayScheme scheme, const Category& category, int cellsUsed) {
    ListCursor cursor{.count = static_cast<int>(category.tokens.size()), .rows = kRows};
    TokenFinder finder;
    for (;;) {
        drawList(ui, scheme, category, cursor, finder, cellsUsed);
        const auto key = ui.askKey();
        if (key == kEnter) return &category.tokens[static_cast<std::size_t>(cursor.highlight)];
        if (key == kEscape) return nullptr;
        // Drops all the letters at once, not just the last; the highlight stays where they brought
        // it.
        if (key == kBackspace) finder.clear();
        if (findsATokenWith(key)) {
            const auto entry =
                finder.type(static_cast<char>(key), ui.console().milliseconds(), category.tokens);
            if (entry) cursor.moveTo(*entry);
        }
        // A key without a character sends its scan code next.
        if (key == 0) {
            // The second code has to be read in the same round, even for a key with no move: Up
            // sends 0 and then 72, which the next round would take for the letter H. After a move
            // the letters are dropped, so the next one typed begins a new search.
            if (const auto move = moveFor(ui.askKey())) {
                cursor.move(*move);
                finder.clear();
            }
        }
    }
}

}  // namespace commands
