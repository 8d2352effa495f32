// A C library's handle owned by a std::unique_ptr that calls the library's release function.
#pragma once

#include <memory>

namespace platform {

template <auto release>
struct HandleReleaser {
    template <class Handle>
    void operator()(Handle* handle) const {
        release(handle);
    }
};

// OwnedHandle<TIFF, TIFFClose>: a TIFF* closed with TIFFClose when the owner goes.
template <class Handle, auto release>
using OwnedHandle = std::unique_ptr<Handle, HandleReleaser<release>>;

}  // namespace platform
