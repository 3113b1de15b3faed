// Prints the two pictures of the logo screen as the terminal shows them, in braille (UTF-8), to look at:
//   logo_preview [font folder]
#include <cstdio>
#include <string>

#include "designer/logo_screen.hpp"
#include "kit/console.hpp"
#include "kit/graphics/braille.hpp"
#include "kit/utf8.hpp"
#include "tests/support/recording_terminal.hpp"

namespace {

void print(const char* title, const kit::Bitmap& bitmap) {
    std::printf("%s\n", title);
    for (const auto& row : kit::brailleScreen(bitmap)) {
        std::string line;
        for (const char32_t cell : row) kit::appendUtf8(line, cell);
        std::printf("%s\n", line.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    testing_support::ScriptedTerminal script;
    script.key(' ');
    testing_support::RecordingTerminal terminal(script);
    kit::Console console(terminal);
    designer::runLogoScreen(console, argc > 1 ? argv[1] : kit::installedFontFolder());
    using Kind = testing_support::TerminalCall::Kind;
    print("Before the wait:", terminal.lastShownBefore(Kind::Delay));
    print("Before the key:", terminal.lastShownBefore(Kind::ReadKey));
    return 0;
}
