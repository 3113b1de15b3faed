#pragma once

#include <bitset>
#include <cstddef>

namespace kit {

/// The 640 x 200 two-colour graphics screen: a pixel is set (white) or clear (black).
class Bitmap {
  public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 200;

    bool pixel(int x, int y) const { return inside(x, y) && bits_[index(x, y)]; }
    /// Sets the pixel; a position outside the screen is clipped away.
    void set(int x, int y) {
        if (inside(x, y)) bits_.set(index(x, y));
    }
    void clear() { bits_.reset(); }
    std::size_t count() const { return bits_.count(); }

    static constexpr bool inside(int x, int y) { return x >= 0 && x < kWidth && y >= 0 && y < kHeight; }

  private:
    static constexpr std::size_t index(int x, int y) { return static_cast<std::size_t>(y) * kWidth + x; }
    std::bitset<static_cast<std::size_t>(kWidth) * kHeight> bits_;
};

}  // namespace kit
