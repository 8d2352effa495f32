// The 62-byte header of a 1-bit BMP file (file header, info header, two colour entries).
#pragma once

#include <array>
#include <cstddef>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>

#include "imagecore/string_append.h"

// One table of member pointers and byte widths drives both read() and write(), so the two
// directions share one field order. The widths add up to 54 bytes and the two palette entries of 4
// bytes bring the total to `size`. W has to hold 32 bits, because the widest fields fill four
// bytes.
template <class W, int D>
class BmpHeader {
  public:
    // 19778 is 0x4D42; stored low byte first it gives 0x42 'B', then 0x4D 'M'.
    static constexpr W bitmapType = 19778;  // "BM"
    static constexpr int size = 62;

    W bfType = 0;
    W bfSize = 0;
    W bfReserved1 = 0;
    W bfReserved2 = 0;
    W bfOffBits = 0;
    W biSize = 0;
    W biWidth = 0;
    W biHeight = 0;
    W biPlanes = 0;
    W biBitCount = 0;
    W biCompression = 0;
    W biSizeImage = 0;
    W biXPelsPerMeter = 0;
    W biYPelsPerMeter = 0;
    W biClrUsed = 0;
    W biClrImportant = 0;
    W palette[2] = {0, 0};

    // The cast brings back the sign of a stored dimension: with a 32-bit W, 0xFFFFFFFF comes out
    // as -1.
    int width() const { return static_cast<int>(biWidth); }
    int height() const { return static_cast<int>(biHeight); }

    // Reads the header at the current position; bytes missing at the end of the file read as 0.
    void read(std::istream& file) {
        // Each check runs as soon as its trigger field is in. A wrong type stops the read after
        // two bytes, a wrong bit count before the palette. Fields read before the throw keep their
        // new values.
        const auto fields = layout();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            this->*fields[i].member = readLittleEndian(file, fields[i].bytes);
            if (fields[i].member == &BmpHeader::bfType)
                checkType();
            else if (fields[i].member == &BmpHeader::biClrImportant)
                checkBitCount();
        }
        palette[0] = readLittleEndian(file, 4);
        palette[1] = readLittleEndian(file, 4);
    }

    void write(std::ostream& file) const {
        for (const Field& field : layout()) {
            // The overrides touch only the local copy, so a header whose bfType is still 0 is
            // written as "BM" while the object stays as it was.
            W value = this->*field.member;
            if (field.member == &BmpHeader::bfType)
                value = bitmapType;
            else if (field.member == &BmpHeader::bfReserved1 ||
                     field.member == &BmpHeader::bfReserved2)
                value = 0;
            writeLittleEndian(file, value, field.bytes);
        }
        writeLittleEndian(file, palette[0], 4);
        writeLittleEndian(file, palette[1], 4);
    }

  private:
    struct Field {
        W BmpHeader::*member;
        int bytes;
    };

    // The fields before the colour table, in file order, with their widths.
    static std::array<Field, 16> layout() {
        // The order here is the file format. biClrImportant must stay last, since reading it
        // triggers the bit count check.
        return {{{&BmpHeader::bfType, 2},
                 {&BmpHeader::bfSize, 4},
                 {&BmpHeader::bfReserved1, 2},
                 {&BmpHeader::bfReserved2, 2},
                 {&BmpHeader::bfOffBits, 4},
                 {&BmpHeader::biSize, 4},
                 {&BmpHeader::biWidth, 4},
                 {&BmpHeader::biHeight, 4},
                 {&BmpHeader::biPlanes, 2},
                 {&BmpHeader::biBitCount, 2},
                 {&BmpHeader::biCompression, 4},
                 {&BmpHeader::biSizeImage, 4},
                 {&BmpHeader::biXPelsPerMeter, 4},
                 {&BmpHeader::biYPelsPerMeter, 4},
                 {&BmpHeader::biClrUsed, 4},
                 {&BmpHeader::biClrImportant, 4}}};
    }

    void checkType() const {
        if (bfType != bitmapType) {
            std::string text;
            text << "Got file type " << bfType << ". Should be " << bitmapType
                 << "(classical 2 dim bitmap)"
                 << "\n";
            throw std::runtime_error(text);
        }
    }

    void checkBitCount() const {
        if (biBitCount != 1) {
            std::string text;
            text << "This is not a black and white image. Field bits must be one and is: "
                 << biBitCount << " colors"
                 << "\n";
            throw std::runtime_error(text);
        }
    }

    static W readLittleEndian(std::istream& file, int bytes) {
        // The zeros supply the value of bytes a short read does not deliver; an empty file
        // therefore yields type 0 and fails checkType(). `bytes` may be at most 4.
        unsigned char buffer[4] = {0, 0, 0, 0};
        file.read(reinterpret_cast<char*>(buffer), bytes);
        W value = 0;
        // Starts at the most significant byte: 42 4D becomes 0x4D, then 0x4D42.
        for (int i = bytes - 1; i >= 0; --i)
            value = (value << 8) | buffer[i];
        return value;
    }

    static void writeLittleEndian(std::ostream& file, W value, int bytes) {
        char buffer[4];
        for (int i = 0; i < bytes; ++i)
            buffer[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        file.write(buffer, bytes);
    }
};
