/*
 * Each recorded call is appended to calls_ before it is passed to the scripted terminal, so a call
 * that throws there is still on record. The two queries read that record afterwards.
 */
#include "tests/support/recording_terminal.hpp"

namespace testing_support {

using Kind = TerminalCall::Kind;

std::vector<kit::Bitmap> RecordingTerminal::shownBefore(Kind kind) const {
    std::vector<kit::Bitmap> shown;
    for (const TerminalCall& call : calls_) {
        // The call of this kind ends the search, so bitmaps shown later are left out.
        if (call.kind == kind) break;
        if (call.kind == Kind::ShowGraphics) shown.push_back(call.shown);
    }
    return shown;
}

kit::Bitmap RecordingTerminal::lastShownBefore(Kind kind) const {
    const auto shown = shownBefore(kind);
    // back() needs a non-empty vector, hence the default bitmap.
    return shown.empty() ? kit::Bitmap{} : shown.back();
}

kit::KeyEvent RecordingTerminal::readKey() {
    calls_.push_back({.kind = Kind::ReadKey});
    return script_.readKey();
}

void RecordingTerminal::delay(int milliseconds) {
    calls_.push_back({.kind = Kind::Delay, .milliseconds = milliseconds});
    script_.delay(milliseconds);
}

bool RecordingTerminal::openGraphics() {
    calls_.push_back({.kind = Kind::OpenGraphics});
    return script_.openGraphics();
}

void RecordingTerminal::showGraphics(const kit::Bitmap& bitmap) {
    calls_.push_back({.kind = Kind::ShowGraphics, .shown = bitmap});
    script_.showGraphics(bitmap);
}

void RecordingTerminal::closeGraphics() {
    calls_.push_back({.kind = Kind::CloseGraphics});
    script_.closeGraphics();
}

}  // namespace testing_support
