// libpng's errors as texts of ours: libpng reports an error by a long jump back to the function
// that armed `jump`, with the text kept in `message`; warnings are dropped. `PngStructs` makes the
// libpng structures of one pass with these handlers.
#pragma once

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <new>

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

// The libpng structures of one reading or writing pass.
template <bool reading>
class PngStructs {
  public:
    explicit PngStructs(PngFailure& failure)
        : png(reading ? png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, onPngError,
                                               onPngWarning)
                      : png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, onPngError,
                                                onPngWarning)),
          info(png ? png_create_info_struct(png) : nullptr) {
        if (info == nullptr) {
            release();
            throw std::bad_alloc();
        }
    }
    ~PngStructs() { release(); }
    PngStructs(const PngStructs&) = delete;
    PngStructs& operator=(const PngStructs&) = delete;

    png_structp png;
    png_infop info;

  private:
    void release() {
        if constexpr (reading)
            png_destroy_read_struct(&png, &info, nullptr);
        else
            png_destroy_write_struct(&png, &info);
    }
};
