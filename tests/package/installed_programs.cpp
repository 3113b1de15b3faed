// The programs of the installed package, run once each in a pseudo-terminal of 80 x 25 by
// scripts/check-package:
//   installed_programs DESIGNER FINISHER
// The designer goes through its start-up to the main menu and leaves it with e; the finisher takes four
// answers and writes game.inf. Says what it waited for, with the screen, when a step fails.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "tests/support/pty_session.hpp"
#include "tests/support/temp_directory.hpp"

namespace {

using testing_support::PtyProgram;
using testing_support::PtySession;

// The whole of game.inf, compared byte for byte with CR LF line ends. Its numbers 1, 250, 1 and 3
// are the answers that runFinisher types, in the order it types them, so a changed answer needs
// the same change here.
constexpr std::string_view kGameInfo =
    "\r\nSTARTING_ROOM 1\r\n\r\nMAXIMUM_SCORE 250\r\n\r\nRESURRECTION_ROOM 1\r\n\r\nMAX_LIVES 3\r\n\r\n\r\n";

// Thrown by the steps below with a message that usually carries the screen. It does not derive
// from std::exception, so main needs a handler of its own for it.
class Failed {
  public:
    explicit Failed(std::string what) : what_(std::move(what)) {}
    const std::string& what() const { return what_; }

  private:
    std::string what_;
};

// A braille character with at least one dot (U+2801 to U+28FF) on the screen: the logo is drawn.
bool showsLogo(const PtySession& session) {
    for (int line = 1; line <= session.rows(); ++line) {
        const std::string text = session.lineText(line);
        // Adding to i, rather than taking 2 from size(), keeps the bound right for lines shorter
        // than two bytes, where the unsigned subtraction would wrap round.
        for (std::size_t i = 0; i + 2 < text.size(); ++i) {
            const auto lead = static_cast<unsigned char>(text[i]);
            const auto second = static_cast<unsigned char>(text[i + 1]);
            const auto third = static_cast<unsigned char>(text[i + 2]);
            // In UTF-8 the range runs from E2 A0 81 to E2 A3 BF. E2 A0 80 is the braille pattern
            // without dots, U+2800, and a screen of those would not count as a logo.
            if (lead == 0xE2 && second >= 0xA0 && second <= 0xA3 && !(second == 0xA0 && third == 0x80)) {
                return true;
            }
        }
    }
    return false;
}

void expectText(PtySession& session, std::string_view text) {
    if (!session.waitForText(text)) {
        throw Failed("no \"" + std::string(text) + "\" on the screen:\n" + session.screenText());
    }
}

// An empty status means that the wait ended with the program still running; a status that is not
// exit 0 is reported as either an exit code or a signal number.
void expectExitZero(PtySession& session) {
    const auto status = session.waitForExit();
    if (!status) throw Failed("the program did not end; the screen:\n" + session.screenText());
    if (!status->exitedWith(0)) {
        throw Failed("the program ended with " + std::string(status->exited ? "status " : "signal ") +
                     std::to_string(status->exited ? status->code : status->signal) + "; the screen:\n" +
                     session.screenText());
    }
}

PtyProgram programIn(const std::string& path, const std::filesystem::path& directory) {
    PtyProgram program;
    program.path = path;
    program.directory = directory;
    return program;
}

void runDesigner(const std::string& path, const std::filesystem::path& directory) {
    PtySession designer(programIn(path, directory));
    // The logo has no text to wait for, so the wait takes a test of the whole screen instead of a
    // string. The space goes out only after it holds.
    if (!designer.waitFor(showsLogo)) throw Failed("no logo; the screen:\n" + designer.screenText());
    designer.send(" ");
    expectText(designer, " Do you want a monochrome display?");
    designer.send("n");
    expectText(designer, "[E]xit to DOS.");
    expectText(designer, " Your current directory is:");
    designer.send("e");
    expectExitZero(designer);
}

void runFinisher(const std::string& path, const std::filesystem::path& directory) {
    PtySession finisher(programIn(path, directory));
    expectText(finisher, "In which room does your game start?");
    finisher.send("1\r");
    expectText(finisher, "What is the maximum score available in the game?");
    finisher.send("250\r");
    // Only the end of the question is matched; the steps before it have already waited for their
    // own questions.
    expectText(finisher, "which he/she is placed?");
    finisher.send("1\r");
    expectText(finisher, "How many lives does the player have?");
    finisher.send("3\r");
    expectText(finisher, " Press a key to finish compiling game.");
    finisher.send(" ");
    expectExitZero(finisher);
    // Looked up at once instead of waited for: the program has ended, so nothing more will be
    // drawn.
    if (!finisher.screenContains("directory, type COMPILE GAME and press enter.")) {
        throw Failed("no closing instructions; the screen:\n" + finisher.screenText());
    }
    // Read after the exit with 0, when the program can no longer be writing the file.
    if (testing_support::readFile(directory / "game.inf") != kGameInfo) {
        throw Failed("game.inf is not as answered: \"" + testing_support::readFile(directory / "game.inf") +
                     "\"");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: installed_programs DESIGNER FINISHER\n");
        return 2;
    }
    try {
        // Taken before the temporary directory becomes the current one.
        const std::string designer = std::filesystem::absolute(argv[1]).string();
        const std::string finisher = std::filesystem::absolute(argv[2]).string();
        // Both programs run in this one directory, the designer first, and game.inf is looked for
        // here.
        testing_support::TempDirectory directory;
        std::printf("%s: start-up, main menu, e\n", designer.c_str());
        // Flushed so that the line is out before the run starts, even when stdout is a pipe, and
        // stands ahead of any failure message on stderr.
        std::fflush(stdout);
        runDesigner(designer, directory.path());
        std::printf("%s: four answers, a key, game.inf\n", finisher.c_str());
        std::fflush(stdout);
        runFinisher(finisher, directory.path());
    } catch (const Failed& failure) {
        std::fprintf(stderr, "installed_programs: %s\n", failure.what().c_str());
        return 1;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "installed_programs: %s\n", failure.what());
        return 1;
    }
    std::printf("installed_programs: the designer and the finisher ran as they should\n");
    return 0;
}
