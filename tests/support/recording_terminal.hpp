#pragma once

#include <vector>

#include "kit/terminal.hpp"
#include "tests/support/scripted_terminal.hpp"

namespace testing_support {

/// What a screen asked of the terminal, in order.
struct TerminalCall {
    enum class Kind { OpenGraphics, ShowGraphics, CloseGraphics, Delay, ReadKey };
    Kind kind;
    int milliseconds = 0;  ///< of a Delay
    kit::Bitmap shown{};   ///< of a ShowGraphics
};

/// Passes everything on to a scripted terminal and writes down, in order, the graphics calls, the delays
/// and the key reads, with each bitmap shown.
class RecordingTerminal final : public kit::Terminal {
  public:
    explicit RecordingTerminal(ScriptedTerminal& script) : script_(script) {}

    const std::vector<TerminalCall>& calls() const { return calls_; }
    /// The bitmaps shown before the first call of `kind` (all of them when there is none).
    std::vector<kit::Bitmap> shownBefore(TerminalCall::Kind kind) const;
    /// The bitmap shown last before the first call of `kind`; a clear one when none was shown.
    kit::Bitmap lastShownBefore(TerminalCall::Kind kind) const;

    void show(const kit::ScreenCells& cells, kit::Position cursor) override { script_.show(cells, cursor); }
    kit::KeyEvent readKey() override;
    bool breakPending() override { return script_.breakPending(); }
    void delay(int milliseconds) override;
    std::int64_t milliseconds() override { return script_.milliseconds(); }
    void beep() override { script_.beep(); }
    bool openGraphics() override;
    void showGraphics(const kit::Bitmap& bitmap) override;
    void closeGraphics() override;

  private:
    ScriptedTerminal& script_;
    std::vector<TerminalCall> calls_;
};

}  // namespace testing_support
