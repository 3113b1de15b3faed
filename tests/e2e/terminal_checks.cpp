/*
 * Helpers for the end-to-end tests that drive a program in a pseudo-terminal. Two of them read
 * what is shown: one turns a terminal colour into a console colour number, the other looks for
 * braille characters. Three wait on the session and turn a failed wait into a GoogleTest failure
 * that carries the screen's text, so the report shows where the program stood. They keep no state
 * between calls.
 */
#include "tests/e2e/terminal_checks.hpp"

#include <array>
#include <limits>

namespace testing_support {
namespace {

struct Rgb {
    int red, green, blue;
};

// The console's 16 colours as a colour graphics adapter shows them.
// clang-format off
constexpr std::array<Rgb, 16> kConsoleColours = {{
    {0, 0, 0}, {0, 0, 170}, {0, 170, 0}, {0, 170, 170},
    {170, 0, 0}, {170, 0, 170}, {170, 85, 0}, {170, 170, 170},
    {85, 85, 85}, {85, 85, 255}, {85, 255, 85}, {85, 255, 255},
    {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255},
}};
// clang-format on

}  // namespace

PtyProgram programIn(const std::string& path, const std::filesystem::path& directory) {
    PtyProgram program;
    program.path = path;
    program.directory = directory;
    return program;
}

int consoleColour(const TerminalColour& colour) {
    if (colour.isDefault) return -1;
    // ANSI numbers red-green-blue, the console blue-green-red.
    if (colour.index >= 0 && colour.index < 16) {
        const int i = colour.index;
        // Bits 0 and 2 trade places, bits 1 and 3 stay. ANSI 1, red, gives 1 << 2 = 4, and its
        // bright form 9 gives 4 | 8 = 12.
        return ((i & 1) << 2) | (i & 2) | ((i & 4) >> 2) | (i & 8);
    }
    int nearest = 0;
    int nearestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < 16; ++i) {
        const Rgb& c = kConsoleColours[static_cast<std::size_t>(i)];
        const int r = c.red - colour.red;
        const int g = c.green - colour.green;
        const int b = c.blue - colour.blue;
        const int distance = r * r + g * g + b * b;
        // The strict comparison keeps the lower number when two colours are equally near.
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool showsBraille(const PtySession& session) {
    // U+2800 is the braille cell without dots.
    return session.showsCharacterIn(U'\u2801', U'\u28FF');
}

::testing::AssertionResult shows(PtySession& session, std::string_view text) {
    if (session.waitForText(text)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text << "\" never appeared; the screen:\n"
                                         << session.screenText();
}

::testing::AssertionResult settles(PtySession& session) {
    if (session.waitUntilIdle()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the program never came back to reading keys; the screen:\n"
                                         << session.screenText();
}

::testing::AssertionResult ends(PtySession& session, ExitStatus& status) {
    const auto ended = session.waitForExit();
    if (!ended) {
        return ::testing::AssertionFailure() << "the program did not end; the screen:\n"
                                             << session.screenText();
    }
    // Written only on success; after a failure the caller's status keeps its old value.
    status = *ended;
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
