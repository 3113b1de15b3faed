#include "tests/e2e/terminal_checks.hpp"

#include <array>
#include <limits>

namespace testing_support {
namespace {

struct Rgb {
    int red, green, blue;
};

// The console's 16 colours as a colour graphics adapter shows them.
constexpr std::array<Rgb, 16> kConsoleColours = {{
    {0, 0, 0}, {0, 0, 170}, {0, 170, 0}, {0, 170, 170},
    {170, 0, 0}, {170, 0, 170}, {170, 85, 0}, {170, 170, 170},
    {85, 85, 85}, {85, 85, 255}, {85, 255, 85}, {85, 255, 255},
    {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255},
}};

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
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool showsBraille(const PtySession& session) {
    // U+2801 to U+28FF in UTF-8: E2 A0 81 to E2 A3 BF; U+2800 (E2 A0 80) has no dots.
    for (int line = 1; line <= session.rows(); ++line) {
        const std::string text = session.lineText(line);
        for (std::size_t i = 0; i + 2 < text.size(); ++i) {
            const auto lead = static_cast<unsigned char>(text[i]);
            const auto second = static_cast<unsigned char>(text[i + 1]);
            const auto third = static_cast<unsigned char>(text[i + 2]);
            if (lead == 0xE2 && second >= 0xA0 && second <= 0xA3 && !(second == 0xA0 && third == 0x80)) return true;
        }
    }
    return false;
}

::testing::AssertionResult shows(PtySession& session, std::string_view text) {
    if (session.waitForText(text)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text << "\" never appeared; the screen:\n" << session.screenText();
}

::testing::AssertionResult settles(PtySession& session) {
    if (session.waitUntilIdle()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the program never came back to reading keys; the screen:\n"
                                         << session.screenText();
}

::testing::AssertionResult ends(PtySession& session, ExitStatus& status) {
    const auto ended = session.waitForExit();
    if (!ended) {
        return ::testing::AssertionFailure() << "the program did not end; the screen:\n" << session.screenText();
    }
    status = *ended;
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
