#include "commands/category_menu.hpp"

#include <span>

namespace commands {
namespace {

using kit::Colour;
using kit::Rect;
using kit::SchemeColour;

// One piece of a category row: a key letter, or the rest of an entry's name (with the spaces that
// separate it from the next entry).
struct Piece {
    std::string_view text;
    bool keyLetter = false;
};

struct CategoryPanel {
    Rect rect;
    SchemeColour background;
    SchemeColour keyLetter;
    SchemeColour entryText;
    std::span<const Piece> row;
};

constexpr Piece kLowerRow[] = {
    {.text = "        M", .keyLetter = true},
    {.text = "iscellaneous Action Tokens.      "},
    {.text = "F", .keyLetter = true},
    {.text = "lag & Counter Control."},
};

constexpr Piece kUpperRow[] = {
    {.text = "         N", .keyLetter = true}, {.text = "oun Conditions   "},
    {.text = "P", .keyLetter = true},          {.text = "layer Actions.   "},
    {.text = "I", .keyLetter = true},          {.text = "tem/noun Actions.  "},
};

constexpr CategoryPanel kLowerPanel{.rect = {5, 8, 75, 10},
                                    .background = kit::roles::kGreenPanel,
                                    .keyLetter = {.monochrome = Colour::Black, .colour = Colour::Red},
                                    .entryText = {.monochrome = Colour::Black, .colour = Colour::Yellow},
                                    .row = kLowerRow};
constexpr CategoryPanel kUpperPanel{.rect = {5, 2, 75, 4},
                                    .background = kit::roles::kBluePanel,
                                    .keyLetter = {.monochrome = Colour::Black, .colour = Colour::Cyan},
                                    .entryText = kit::roles::kPanelText,
                                    .row = kUpperRow};

constexpr Rect kBannerArea{1, 12, 80, 25};
constexpr SchemeColour kBannerText = kit::roles::kPanelText;

constexpr Rect kQuitBox{65, 15, 76, 18};
constexpr SchemeColour kQuitBoxBackground = kit::roles::kRedPanel;
constexpr SchemeColour kQuitBoxText{.monochrome = Colour::Black, .colour = Colour::Cyan};
constexpr std::string_view kQuitLines[] = {" Q: Quit to", " main Menu."};

constexpr bool bannerClearsTheQuitBox() {
    constexpr std::size_t kLongest = 69;
    // The quit box's shadow reaches one line below the box.
    constexpr int kCovered[] = {kQuitBox.top, kQuitBox.bottom + 1};
    for (std::size_t i = 0; i < kCategoryBanner.size(); ++i) {
        const int line = kBannerArea.top + static_cast<int>(i);
        const bool covered = line >= kCovered[0] && line <= kCovered[1];
        const auto room = covered ? static_cast<std::size_t>(kQuitBox.left - 1) : kLongest;
        if (kCategoryBanner[i].size() > room) return false;
    }
    return true;
}
static_assert(bannerClearsTheQuitBox());

void drawCategoryPanel(kit::Kit& kit, kit::DisplayScheme scheme, const CategoryPanel& panel) {
    kit.drawPanel(panel.rect, panel.background.in(scheme), panel.entryText.in(scheme));
    kit.writeBlankLine();  // the row is on the panel's second line
    for (const auto& piece : panel.row) {
        kit.setForeground((piece.keyLetter ? panel.keyLetter : panel.entryText).in(scheme));
        kit.writeText(piece.text);
    }
}

}  // namespace

void drawCategoryMenu(kit::Kit& kit, kit::DisplayScheme scheme) {
    kit.clearScreen(kit::roles::kScreen.in(scheme));
    drawCategoryPanel(kit, scheme, kLowerPanel);
    drawCategoryPanel(kit, scheme, kUpperPanel);

    kit.clearArea(kBannerArea, kit::roles::kScreen.in(scheme));
    kit.setForeground(kBannerText.in(scheme));
    for (const auto line : kCategoryBanner) kit.writeLine(line);

    kit.drawPanel(kQuitBox, kQuitBoxBackground.in(scheme), kQuitBoxText.in(scheme));
    kit.writeBlankLine();
    for (const auto line : kQuitLines) kit.writeLine(line);
}

}  // namespace commands
