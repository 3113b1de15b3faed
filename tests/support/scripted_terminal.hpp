#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "kit/terminal.hpp"

namespace testing_support {

/// Thrown when a dialogue reads past the end of its script; carries the screen it was waiting on.
class ScriptExhausted : public std::runtime_error {
  public:
    explicit ScriptExhausted(const std::string& screen)
        : std::runtime_error("the script ran out of keys; the screen was:\n" + screen) {}
};

/// The terminal of the tests: keys come from a script, the screen and the bitmaps are kept, delays are
/// added up instead of waited.
class ScriptedTerminal final : public kit::Terminal {
  public:
    /// Each byte of `text` is one key with that character code ("\r" is Enter).
    ScriptedTerminal& type(std::string_view text);
    /// `text` and then Enter.
    ScriptedTerminal& line(std::string_view text);
    ScriptedTerminal& key(std::uint8_t code);
    ScriptedTerminal& extended(std::uint8_t scanCode);
    ScriptedTerminal& ctrlBreak();
    ScriptedTerminal& event(kit::KeyEvent event);
    /// The author waits before the next key: the clock moves on by `milliseconds` when it is read.
    ScriptedTerminal& pause(int milliseconds);
    /// Runs `action` when the key scripted last is read, before the dialogue has it: a test can change
    /// the console there to see what the dialogue writes after the key.
    ScriptedTerminal& whenRead(std::function<void()> action);

    std::size_t keysLeft() const { return keys_.size(); }
    const kit::ScreenCells& shown() const { return shown_; }
    kit::Position shownCursor() const { return cursor_; }
    int shows() const { return shows_; }
    long totalDelay() const { return totalDelay_; }
    int beeps() const { return beeps_; }
    const std::vector<kit::Bitmap>& graphics() const { return graphics_; }
    bool graphicsOpen() const { return graphicsOpen_; }
    void setGraphicsAvailable(bool available) { graphicsAvailable_ = available; }
    /// The delays, in the order they were asked for.
    const std::vector<int>& delays() const { return delays_; }

    void show(const kit::ScreenCells& cells, kit::Position cursor) override;
    kit::KeyEvent readKey() override;
    bool breakPending() override;
    void delay(int milliseconds) override;
    /// Starts at 0 and moves on only by the delays and by the pauses of the script.
    std::int64_t milliseconds() override { return clock_; }
    void beep() override { ++beeps_; }
    bool openGraphics() override;
    void showGraphics(const kit::Bitmap& bitmap) override { graphics_.push_back(bitmap); }
    void closeGraphics() override { graphicsOpen_ = false; }

    /// The last screen shown, as text lines.
    std::string dump() const;

  private:
    struct ScriptedKey {
        kit::KeyEvent event;
        int pauseBefore = 0;
        std::function<void()> whenRead{};
    };

    std::deque<ScriptedKey> keys_;
    int pendingPause_ = 0;
    std::int64_t clock_ = 0;
    kit::ScreenCells shown_{};
    kit::Position cursor_{};
    int shows_ = 0;
    long totalDelay_ = 0;
    std::vector<int> delays_;
    int beeps_ = 0;
    bool graphicsAvailable_ = true;
    bool graphicsOpen_ = false;
    std::vector<kit::Bitmap> graphics_;
};

}  // namespace testing_support
