/*
 * Shows two graphics screens in turn, a framed logo and a welcome, and holds the second until a
 * key is read. The overload with a font folder makes the screen and passes it to the other, which
 * opens it, calls the two drawing functions and closes it. Some texts are placed by the screen's
 * current position alone, so the order of the drawing calls matters.
 */
#include "designer/logo_screen.hpp"

#include <optional>
#include <string_view>

namespace designer {
namespace {

using kit::FontFace;
using kit::Point;
using kit::TextStyle;

constexpr TextStyle kBlackletter = TextStyle::scaled(FontFace::Gothic, {3, 1}, {2, 1});
constexpr TextStyle kWideSans = TextStyle::scaled(FontFace::SansSerif, {3, 1}, {1, 1});
constexpr TextStyle kSans4 = TextStyle::sized(FontFace::SansSerif, 4);
constexpr TextStyle kTriplex4 = TextStyle::sized(FontFace::Triplex, 4);
constexpr TextStyle kSans2 = TextStyle::sized(FontFace::SansSerif, 2);
constexpr TextStyle kSans1 = TextStyle::sized(FontFace::SansSerif, 1);

// The maker's lettering: a blackletter Q and M, each followed by the rest of its word, QUARROW MILLS.
struct LetteringPiece {
    std::optional<Point> at;  // none: at the current position
    TextStyle style;
    std::string_view text;
};

// Only the Q has no point, so it must stay first: further down it would start from wherever the
// piece before it left the position.
constexpr LetteringPiece kLettering[] = {
    {.at = std::nullopt, .style = kBlackletter, .text = "Q"},
    {.at = Point{35, 35}, .style = kBlackletter, .text = "M"},
    {.at = Point{70, 20}, .style = kWideSans, .text = "UARROW"},
    {.at = Point{100, 60}, .style = kSans4, .text = " ILLS"},
};

constexpr Point kFrameFrom{0, 10};
constexpr Point kFrameTo{250, 95};
constexpr Point kProudAt{10, 120};
constexpr int kLogoWait = 1000;
constexpr Point kZokramAt{1, 45};
constexpr Point kTheZokramAt{1, 110};
constexpr Point kPressAKeyAt{1, 160};

void drawLogo(kit::GraphicsScreen& screen) {
    for (const LetteringPiece& piece : kLettering) {
        screen.setTextStyle(piece.style);
        if (piece.at) {
            screen.textAt(*piece.at, piece.text);
        } else {
            screen.text(piece.text);
        }
    }
    screen.rectangle(kFrameFrom, kFrameTo);
    screen.setTextStyle(kTriplex4);
    screen.textAt(kProudAt, "is proud to say . . . . ");
}

void drawWelcome(kit::GraphicsScreen& screen) {
    screen.setTextStyle(kTriplex4);
    // No move comes before this text: it starts where the clear in runLogoScreen left the
    // position, and the next one is written without a move as well.
    screen.text("Welcome");
    screen.text(" to ........");
    screen.moveTo(kZokramAt);
    screen.setTextStyle(kBlackletter);
    screen.text(" ZOKRAM!");
    screen.moveTo(kTheZokramAt);
    screen.setTextStyle(kSans2);
    screen.text("             The ZOKRAM.");
    screen.moveTo(kPressAKeyAt);
    screen.setTextStyle(kSans1);
    screen.text(" PRESS A KEY TO CONTINUE. . . . . . .");
}

}  // namespace

bool runLogoScreen(kit::Console& console, const std::filesystem::path& fontFolder) {
    kit::GraphicsScreen screen(console, fontFolder);
    return runLogoScreen(console, screen);
}

bool runLogoScreen(kit::Console& console, kit::GraphicsScreen& screen) {
    // On failure neither the delay nor the key read is reached, and there is nothing to close;
    // runDesigner turns the false into exit status 1.
    if (!screen.open()) return false;
    drawLogo(screen);
    console.delay(kLogoWait);
    screen.clear();
    drawWelcome(screen);
    console.readKey();
    screen.close();
    return true;
}

}  // namespace designer
