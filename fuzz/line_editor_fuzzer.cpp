// Fuzz target: the line editor. A random window, start and colour, then random keys read as lines until
// they run out: every line is at most 126 characters, all of codes 32 and above, and it is the line that
// its keys make by the editor's rules; the screen shows exactly its echo, that is what a second console
// shows when it is written what the rules echo: each character taken, back-space-back for each one
// removed, a line end for Enter, "^C" and a line end for Ctrl-Break.
#include <string>
#include <vector>

#include "fuzz/fuzz_input.hpp"
#include "kit/console.hpp"
#include "kit/stops.hpp"
#include "tests/support/scripted_terminal.hpp"

namespace {

using fuzzing::require;

constexpr std::size_t kLongest = kit::Console::kMaxLineLength;

// The lines that the keys make, and their echo written on the reference console.
class EchoModel {
  public:
    explicit EchoModel(kit::Console& reference) : reference_(reference) {}

    /// Takes one key; false after Ctrl-Break, which ends all reading.
    bool take(kit::KeyEvent key) {
        if (key.kind == kit::KeyEvent::Kind::Break) {
            reference_.write("^C\r\n");
            return false;
        }
        if (key.kind == kit::KeyEvent::Kind::Extended) return true;
        switch (key.code) {
            case '\r':
                reference_.write("\r\n");
                lines_.push_back(line_);
                previous_ = line_;
                line_.clear();
                break;
            case 8:   // Backspace
            case 19:  // Ctrl-S
                if (!line_.empty()) removeLast();
                break;
            case 27:  // Esc
            case 1:   // Ctrl-A
                while (!line_.empty()) removeLast();
                break;
            case 4:  // Ctrl-D: the next character of the line before
                if (line_.size() < previous_.size()) add(previous_[line_.size()]);
                break;
            case 6:  // Ctrl-F: the rest of the line before
                while (line_.size() < previous_.size() && line_.size() < kLongest)
                    add(previous_[line_.size()]);
                break;
            default:
                if (key.code >= 32) add(static_cast<char>(key.code));
        }
        return true;
    }
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    void add(char c) {
        if (line_.size() >= kLongest) return;
        line_ += c;
        reference_.write(std::string(1, c));
    }
    void removeLast() {
        line_.pop_back();
        reference_.write("\b \b");
    }

    kit::Console& reference_;
    std::string line_;
    std::string previous_;
    std::vector<std::string> lines_;
};

// The same window, start and colour on both consoles.
void setUp(fuzzing::FuzzInput& input, kit::Console& a, kit::Console& b) {
    const int left = input.number(1, kit::kColumns);
    const int top = input.number(1, kit::kLines);
    const kit::Rect window{left, top, input.number(left, kit::kColumns), input.number(top, kit::kLines)};
    const int column = input.number(1, window.width());
    const int line = input.number(1, window.height());
    const std::uint8_t attribute = input.byte();
    for (kit::Console* console : {&a, &b}) {
        console->setWindow(window);
        console->gotoXY(column, line);
        console->setAttribute(attribute);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input({data, size});
    testing_support::ScriptedTerminal terminal;
    kit::Console console{terminal};
    testing_support::ScriptedTerminal referenceTerminal;
    kit::Console reference{referenceTerminal};
    setUp(input, console, reference);
    const std::vector<kit::KeyEvent> keys = fuzzing::keyEvents(input.rest());
    for (const kit::KeyEvent key : keys) terminal.event(key);

    std::vector<std::string> lines;
    try {
        for (;;) lines.push_back(console.readLine());
    } catch (const testing_support::ScriptExhausted&) {
    } catch (const kit::BreakStop&) {
    }
    fuzzing::countKeysRead(keys.size() - terminal.keysLeft());

    EchoModel model(reference);
    for (const kit::KeyEvent key : keys) {
        if (!model.take(key)) break;
    }
    for (const std::string& line : lines) {
        require(line.size() <= kLongest, "a line of at most 126 characters");
        for (const char c : line) require(static_cast<unsigned char>(c) >= 32, "no control code in a line");
    }
    require(lines == model.lines(), "the lines are those that their keys make");
    require(console.cells() == reference.cells(), "the screen shows the lines' echo");
    require(console.cursor() == reference.cursor(), "the cursor stands behind the echo");
    return 0;
}
