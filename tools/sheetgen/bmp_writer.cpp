#include "image_writers.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace sheetgen {
namespace {

constexpr std::uint32_t headerBytes = 62;
constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t black = 0;

class LittleEndian {
public:
    void u16(std::uint16_t v) { bytes_.insert(bytes_.end(), {std::uint8_t(v), std::uint8_t(v >> 8)}); }
    void u32(std::uint32_t v) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes_.push_back(std::uint8_t(v >> shift));
        }
    }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

std::vector<std::uint8_t> header(const BitRaster& raster, BmpPalette palette) {
    const auto imageBytes = static_cast<std::uint32_t>(raster.bytes().size());
    LittleEndian h;
    h.u16(0x4D42);
    h.u32(headerBytes + imageBytes);
    h.u16(0);
    h.u16(0);
    h.u32(headerBytes);
    h.u32(40);
    h.u32(static_cast<std::uint32_t>(raster.width()));
    h.u32(static_cast<std::uint32_t>(raster.height()));
    h.u16(1);
    h.u16(1);
    h.u32(0);
    h.u32(imageBytes);
    h.u32(11811);  // 300 dpi in pixels per metre
    h.u32(11811);
    h.u32(2);
    h.u32(0);
    h.u32(palette == BmpPalette::WhiteFirst ? white : black);
    h.u32(palette == BmpPalette::WhiteFirst ? black : white);
    return h.bytes();
}

}  // namespace

void writeBmp(const BitRaster& raster, const std::string& path, BmpPalette palette) {
    std::vector<std::uint8_t> file = header(raster, palette);
    file.insert(file.end(), raster.bytes().begin(), raster.bytes().end());
    if (palette == BmpPalette::BlackFirst) {
        for (auto it = file.begin() + headerBytes; it != file.end(); ++it) {
            *it = static_cast<std::uint8_t>(~*it);
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace sheetgen
