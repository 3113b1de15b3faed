/*
 * Plays a queue of scripted keys to the code that reads the terminal, and keeps what that code
 * shows and how long it asks to wait. The scripting calls end in event(), which appends to the
 * queue, while readKey() takes from its front; a pause is therefore scripted before its key and
 * whenRead() after it. readKey() and delay() move one shared clock, and nothing sleeps.
 */
#include "tests/support/scripted_terminal.hpp"

#include <utility>

namespace testing_support {

ScriptedTerminal& ScriptedTerminal::type(std::string_view text) {
    for (char c : text) key(static_cast<std::uint8_t>(c));
    return *this;
}

ScriptedTerminal& ScriptedTerminal::line(std::string_view text) {
    return type(text).key('\r');
}

ScriptedTerminal& ScriptedTerminal::key(std::uint8_t code) {
    return event(kit::KeyEvent::character(code));
}

ScriptedTerminal& ScriptedTerminal::extended(std::uint8_t scanCode) {
    return event(kit::KeyEvent::extended(scanCode));
}

ScriptedTerminal& ScriptedTerminal::ctrlBreak() {
    return event(kit::KeyEvent::ctrlBreak());
}

ScriptedTerminal& ScriptedTerminal::event(kit::KeyEvent event) {
    // The exchange gives the gathered pause to this key and resets it:
    // pause(100).pause(50).key('a').key('b') stores 150 with 'a' and 0 with 'b'.
    keys_.push_back({.event = event, .pauseBefore = std::exchange(pendingPause_, 0)});
    return *this;
}

ScriptedTerminal& ScriptedTerminal::pause(int milliseconds) {
    pendingPause_ += milliseconds;
    return *this;
}

ScriptedTerminal& ScriptedTerminal::whenRead(std::function<void()> action) {
    if (keys_.empty()) throw std::logic_error("whenRead needs a key scripted before it");
    keys_.back().whenRead = std::move(action);
    return *this;
}

void ScriptedTerminal::show(const kit::ScreenCells& cells, kit::Position cursor) {
    shown_ = cells;
    cursor_ = cursor;
    ++shows_;
}

kit::KeyEvent ScriptedTerminal::readKey() {
    if (keys_.empty()) throw ScriptExhausted(dump());
    // The key leaves the queue before its action runs, so the action can script more keys without
    // disturbing the one being returned.
    const ScriptedKey key = std::move(keys_.front());
    keys_.pop_front();
    clock_ += key.pauseBefore;
    if (key.whenRead) key.whenRead();
    return key.event;
}

bool ScriptedTerminal::breakPending() {
    // Only looks: a break at the front stays queued until readKey() takes it, and one behind other
    // keys does not count yet.
    return !keys_.empty() && keys_.front().event.kind == kit::KeyEvent::Kind::Break;
}

void ScriptedTerminal::delay(int milliseconds) {
    totalDelay_ += milliseconds;
    clock_ += milliseconds;
    delays_.push_back(milliseconds);
}

bool ScriptedTerminal::openGraphics() {
    graphicsOpen_ = graphicsAvailable_;
    return graphicsAvailable_;
}

std::string ScriptedTerminal::dump() const {
    return kit::screenDump(shown_);
}

}  // namespace testing_support
