// libpng's errors as texts of ours: libpng reports an error by a long jump back to the function
// that armed `jump`, with the text kept in `message`; warnings are dropped. `PngReadStructs` makes
// the libpng structures of one reading pass with these handlers.
#pragma once

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <new>

namespace platform {

struct PngFailure {
    std::jmp_buf jump;
    char message[256] = "";
};

inline void onPngError(png_structp png, png_const_charp text) {
    auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
    std::snprintf(failure->message, sizeof failure->message, "%s", text);
    std::longjmp(failure->jump, 1);
}

inline void onPngWarning(png_structp, png_const_charp) {}

// The libpng structures of one reading pass.
class PngReadStructs {
  public:
    explicit PngReadStructs(PngFailure& failure)
        : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, onPngError, onPngWarning)),
          info(png ? png_create_info_struct(png) : nullptr) {
        if (info == nullptr) {
            png_destroy_read_struct(&png, &info, nullptr);
            throw std::bad_alloc();
        }
    }
    ~PngReadStructs() { png_destroy_read_struct(&png, &info, nullptr); }
    PngReadStructs(const PngReadStructs&) = delete;
    PngReadStructs& operator=(const PngReadStructs&) = delete;

    png_structp png;
    png_infop info;
};

}  // namespace platform
