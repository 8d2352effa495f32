#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sheetgen {

// A 1-bit picture held as BMP-style rows: row 0 is the bottom of the paper,
// each row padded to a multiple of 4 bytes, the leftmost pixel of a byte in
// its most significant bit, 1 = black.
class BitRaster {
  public:
    BitRaster(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::size_t rowBytes() const { return rowBytes_; }

    // Pixels outside the picture are ignored.
    void set(int x, int y);

    const std::uint8_t* row(int y) const { return bytes_.data() + y * rowBytes_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    int width_;
    int height_;
    std::size_t rowBytes_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace sheetgen
