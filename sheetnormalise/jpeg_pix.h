// JPEG data decoded with libjpeg straight into Leptonica pictures: its warnings (data cut short,
// damaged codes) are counted and never printed, where Leptonica's own reader lets libjpeg print
// them on standard error. (`jpegDecodesWithoutFault` of sheet_normalise.h is made here too.)
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "sheetnormalise/pix_handle.h"

namespace sheetnormalise {

// The picture of a grey or YCbCr JPEG: grey as 8 bits, colour as 32-bit RGB, at the resolution
// its JFIF header states (none: 0). Before pixels are
// allocated, the size is checked against the largest sheet and what the data can hold
// (`requireJpegHeld`), and handed to `accept`, which throws
// when the picture is not taken. Throws std::runtime_error naming `name` when the data is no such
// JPEG, or decodes with a warning.
PixHandle pixOfJpeg(const unsigned char* bytes, std::size_t size, const std::string& name,
                    const std::function<void(int width, int height)>& accept);

// What the header of JPEG data says: none that can be read, a grey or YCbCr JPEG (the kinds
// pixOfJpeg takes), or another kind (CMYK, YCCK).
enum class JpegKind { unreadable, greyOrYcbcr, other };
JpegKind jpegKind(const unsigned char* bytes, std::size_t size);

// Throws std::runtime_error naming `name` when the data is no JPEG, or is too short for every
// block of the picture its header declares (a bit a block at least).
void requireJpegHeld(const unsigned char* bytes, std::size_t size, const std::string& name);

}  // namespace sheetnormalise
