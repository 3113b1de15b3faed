#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace differential {

/// A seeded source of numbers that gives the same sequence for a seed on every machine and with every
/// standard library (SplitMix64; the standard's distributions are not the same everywhere).
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31U);
    }

    /// A number from 0 to `count` - 1; 0 when `count` is 0.
    std::size_t below(std::size_t count) { return count == 0 ? 0 : next() % count; }
    /// A number from `low` to `high`, both included.
    long between(long low, long high) {
        return low + static_cast<long>(below(static_cast<std::size_t>(high - low + 1)));
    }
    /// True `percent` times in a hundred.
    bool chance(int percent) { return static_cast<int>(below(100)) < percent; }

    template <typename T>
    const T& pick(std::span<const T> items) {
        return items[below(items.size())];
    }
    std::string_view word(std::span<const std::string_view> words) { return pick(words); }

  private:
    std::uint64_t state_;
};

}  // namespace differential
