#include "commands/category_menu.hpp"

#include <span>

#include "kit/kit.hpp"

namespace commands {
namespace {

using kit::Colour;
using kit::Rect;
using kit::SchemeColour;

// A category panel: its row of entries on its second line, each entry's key letter highlighted.
struct CategoryPanel {
    kit::Panel panel;
    SchemeColour keyLetter;
    std::span<const kit::BarPiece> row;
};

// The pieces of a row: a key letter, or the rest of an entry's name (with the spaces that separate it
// from the next entry).
constexpr kit::BarPiece kLowerRow[] = {
    {.text = "        M", .highlighted = true},
    {.text = "iscellaneous Action Tokens.      "},
    {.text = "F", .highlighted = true},
    {.text = "lag & Counter Control."},
};

constexpr kit::BarPiece kUpperRow[] = {
    {.text = "         N", .highlighted = true}, {.text = "oun Conditions   "},
    {.text = "P", .highlighted = true},          {.text = "layer Actions.   "},
    {.text = "I", .highlighted = true},          {.text = "tem/noun Actions.  "},
};

constexpr CategoryPanel kLowerPanel{
    .panel = {.area = {5, 8, 75, 10},
              .background = kit::roles::kGreenPanel,
              .text = {.monochrome = Colour::Black, .colour = Colour::Yellow}},
    .keyLetter = {.monochrome = Colour::Black, .colour = Colour::Red},
    .row = kLowerRow};
constexpr CategoryPanel kUpperPanel{
    .panel = {.area = {5, 2, 75, 4}, .background = kit::roles::kBluePanel, .text = kit::roles::kPanelText},
    .keyLetter = {.monochrome = Colour::Black, .colour = Colour::Cyan},
    .row = kUpperRow};

constexpr Rect kBannerArea{1, 12, 80, 25};
constexpr SchemeColour kBannerText = kit::roles::kPanelText;

constexpr kit::Panel kQuitBox{.area = {65, 15, 76, 18},
                              .background = kit::roles::kRedPanel,
                              .text = {.monochrome = Colour::Black, .colour = Colour::Cyan}};
constexpr std::string_view kQuitLines[] = {" Q: Quit to", " main Menu."};

constexpr bool bannerClearsTheQuitBox() {
    constexpr std::size_t kLongest = 69;
    // The quit box's shadow reaches one line below the box.
    constexpr int kCovered[] = {kQuitBox.area.top, kQuitBox.area.bottom + 1};
    for (std::size_t i = 0; i < kCategoryBanner.size(); ++i) {
        const int line = kBannerArea.top + static_cast<int>(i);
        const bool covered = line >= kCovered[0] && line <= kCovered[1];
        const auto room = covered ? static_cast<std::size_t>(kQuitBox.area.left - 2) : kLongest;
        if (kCategoryBanner[i].size() > room) return false;
    }
    return true;
}
static_assert(bannerClearsTheQuitBox());

void drawCategoryPanel(kit::Kit& ui, kit::DisplayScheme scheme, const CategoryPanel& panel) {
    ui.drawPanel(scheme, panel.panel);
    ui.writeBlankLine();  // the row is on the panel's second line
    ui.writeBar(scheme, panel.row, panel.panel.text, panel.keyLetter);
}

}  // namespace

void drawCategoryMenu(kit::Kit& ui, kit::DisplayScheme scheme) {
    ui.clearScreen(kit::roles::kScreen.in(scheme));
    drawCategoryPanel(ui, scheme, kLowerPanel);
    drawCategoryPanel(ui, scheme, kUpperPanel);

    ui.clearArea(kBannerArea, kit::roles::kScreen.in(scheme));
    ui.setForeground(kBannerText.in(scheme));
    for (const auto line : kCategoryBanner) ui.writeLine(line);

    ui.drawPanel(scheme, kQuitBox);
    ui.writeBlankLine();
    for (const auto line : kQuitLines) ui.writeLine(line);
}

}  // namespace commands
