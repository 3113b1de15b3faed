#include "designer/start_up.hpp"

#include <array>
#include <string>

#include "designer/logo_screen.hpp"
#include "designer/main_menu.hpp"
#include "kit/cp437.hpp"

namespace designer {
namespace {

using kit::Colour;

// The banner of the scheme question, lines 3 to 15 of the screen; the shades are code page 437's.
constexpr std::array<const char*, 13> kBanner = {
    R"(      _____            We've bottled this product up for too long.)",
    R"(     (░_░_░)             It's time the cork was let out of the )",
    R"(      ||| |              Bottle with Quarrowmills new product. )",
    R"(      /// \            )",
    R"(     ///   \             )",
    R"(    /_______\    )",
    R"(   |░░░░░░▒▓█|            With this product even a beginner can)",
    R"(   |░ZOKRAM██|                program using the AGT system.)",
    R"(   |░░▒▒▓▓███|   )",
    R"(    \\\     /  )",
    R"(     )))   (  )",
    R"(    ///     \   )",
    R"(   (_________)   )",
};

constexpr const char* kSplashText = "  ZOKRAM  ";
constexpr int kSplashTexts = 499;
constexpr int kSplashWait = 10;
constexpr std::uint8_t kBlinkingWhite = 143;

}  // namespace

kit::DisplayScheme askDisplayScheme(kit::Kit& ui) {
    for (;;) {
        ui.setForeground(Colour::White);
        ui.clearScreen(Colour::Black);
        ui.writeBlankLine();
        ui.writeBlankLine();
        for (const char* line : kBanner) ui.writeLine(kit::cp437FromUtf8(line));
        ui.writeBlankLine();
        ui.writeLine(" Do you want a monochrome display?");
        switch (ui.askKey()) {
            case 'y':
                return kit::DisplayScheme::Monochrome;
            case 'n':
                return kit::DisplayScheme::Colour;
            default:
                break;
        }
    }
}

void playSplash(kit::Console& console, kit::DisplayScheme scheme) {
    const bool colour = scheme == kit::DisplayScheme::Colour;
    // Monochrome leaves the generator unseeded, so its texts fall at the same places in every run.
    if (colour) console.seedRandom();
    for (int i = 0; i < kSplashTexts; ++i) {
        const int column = static_cast<int>(console.random(79));
        const int line = static_cast<int>(console.random(24));
        if (colour) {
            console.setAttribute(static_cast<std::uint8_t>(console.random(10)));
        } else {
            console.setForeground(kBlinkingWhite);
        }
        // A column or line of 0 is outside the window: the text then follows on from the one before.
        console.gotoXY(column, line);
        console.delay(kSplashWait);
        console.write(kSplashText);
        if (!colour) console.setForeground(kit::number(Colour::White));
    }
}

int runDesigner(kit::Kit& ui, kit::ObjectFiles& files, const std::filesystem::path& fontFolder,
                OldFiles oldFiles) {
    if (!runLogoScreen(ui.console(), fontFolder)) return 1;
    const kit::DisplayScheme scheme = askDisplayScheme(ui);
    playSplash(ui.console(), scheme);
    runMainMenu(ui, files, scheme, oldFiles);
    return 0;
}

}  // namespace designer
