// The normalisation as a module that a program loads only when it meets a picture that needs it,
// so that converting a plain 1-bit 300-dpi sheet does not load Leptonica and its libraries.
#pragma once

#include <string>

#include "imagecore/euclidean_space.h"

namespace sheetnormalise {

// The module's file name, in the tool directory beside the converters.
inline constexpr const char* moduleFileName = "sheetnormalise.so";

// The module's one entry, `normaliseFile(path)`: true with the picture in `result`, or false with
// the one-line text of the refusal in `error`.
inline constexpr const char* moduleEntryName = "sheetnormaliseModuleFile";
using ModuleEntry = bool (*)(const char* path, Space2d::Set* result, std::string* error);

}  // namespace sheetnormalise
