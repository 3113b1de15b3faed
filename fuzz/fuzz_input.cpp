/*
 * Reads fuzz input as numbers, texts and key events, and reports broken rules and the keys read. A
 * FuzzInput is a view that shrinks from the front, so the order of the reads decides what each one
 * gets.
 */
#include "fuzz/fuzz_input.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace fuzzing {
namespace {

constexpr std::uint8_t kCtrlC = 3;
constexpr std::uint8_t kExtendedPrefix = 0xE0;

// The sum of the key events read over a fuzz run, told when the process ends.
struct KeyTally {
    unsigned long long keys = 0;
    ~KeyTally() {
        if (keys > 0) std::fprintf(stderr, "fuzz: %llu key events read\n", keys);
    }
};

KeyTally& tally() {
    // Built at the first count and destroyed at a normal exit, which prints the sum; the abort in
    // require skips it.
    static KeyTally keyTally;
    return keyTally;
}

}  // namespace

std::uint8_t FuzzInput::byte() {
    if (data_.empty()) return 0;
    const std::uint8_t first = data_.front();
    data_ = data_.subspan(1);
    return first;
}

int FuzzInput::number(int low, int high) {
    // With -2 and 84 there are 87 numbers, so byte 100 gives -2 + 13 = 11. `high` must not be
    // below `low`.
    return low + byte() % (high - low + 1);
}

std::string FuzzInput::text(std::size_t count) {
    const std::size_t length = std::min(count, data_.size());
    std::string result(reinterpret_cast<const char*>(data_.data()), length);
    data_ = data_.subspan(length);
    return result;
}

std::vector<kit::KeyEvent> keyEvents(std::span<const std::uint8_t> bytes) {
    std::vector<kit::KeyEvent> keys;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::uint8_t code = bytes[i];
        if (code == kCtrlC) {
            keys.push_back(kit::KeyEvent::ctrlBreak());
        } else if (code == kExtendedPrefix && i + 1 < bytes.size()) {
            // Steps over the second byte of the pair. A prefix that is the last byte falls to the
            // branch below as a character.
            const std::uint8_t next = bytes[++i];
            keys.push_back(next == kExtendedPrefix ? kit::KeyEvent::character(next)
                                                   : kit::KeyEvent::extended(next));
        } else {
            keys.push_back(kit::KeyEvent::character(code));
        }
    }
    return keys;
}

void require(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

void countKeysRead(std::size_t keys) {
    tally().keys += keys;
}

}  // namespace fuzzing
