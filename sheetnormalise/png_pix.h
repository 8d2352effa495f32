// PNG pictures decoded with libpng straight into Leptonica pictures: libpng's errors become our
// error texts (Leptonica's own reader lets libpng print them), and the rows land in place.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "sheetnormalise/pix_handle.h"

namespace sheetnormalise {

// The picture of the PNG stream: 1-bit grey as 1 bit (1 = black), other grey as 8 bits, colour
// as 32-bit RGB; 16-bit samples keep their high byte, alpha is dropped. The resolution is taken
// from pHYs. The size is checked against the largest sheet, and against what `dataBytes` (the
// file's size) can hold deflated, before pixels are allocated. Throws std::runtime_error naming
// `name`.
PixHandle pixOfPng(std::FILE* stream, std::uint64_t dataBytes, const std::string& name);

}  // namespace sheetnormalise
