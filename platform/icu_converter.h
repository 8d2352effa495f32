// An ICU character-set converter owned by a handle: closed when the handle goes.
#pragma once

#include <unicode/ucnv.h>

#include <memory>

namespace platform {

struct IcuConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using IcuConverter = std::unique_ptr<UConverter, IcuConverterCloser>;

}  // namespace platform
