/*
 * Lets libtiff read from a stdio stream through a set of callbacks, with the FILE pointer itself
 * as the client handle. Reads, seeks and size queries share the stream's one position, so the size
 * query has to put it back.
 */
#include "sheetnormalise/stdio_tiff.h"

#include <sys/types.h>

#include <cstdarg>
#include <cstdint>
#include <memory>
#include <new>

namespace sheetnormalise {

namespace {

std::FILE* streamOf(thandle_t handle) {
    return static_cast<std::FILE*>(handle);
}

tmsize_t readStream(thandle_t handle, void* buffer, tmsize_t size) {
    return static_cast<tmsize_t>(
        std::fread(buffer, 1, static_cast<std::size_t>(size), streamOf(handle)));
}

tmsize_t writeNothing(thandle_t, void*, tmsize_t) {
    return -1;
}

toff_t seekStream(thandle_t handle, toff_t offset, int whence) {
    // fseeko reports only success or failure, so the new offset libtiff expects is asked from
    // ftello.
    if (fseeko(streamOf(handle), static_cast<off_t>(offset), whence) != 0)
        return static_cast<toff_t>(-1);
    return static_cast<toff_t>(ftello(streamOf(handle)));
}

// Closing the TIFF handle ends up here; the stream belongs to the caller and stays open.
int closeNothing(thandle_t) {
    return 0;
}

toff_t sizeOfStream(thandle_t handle) {
    return streamBytes(streamOf(handle));
}

// Zero tells libtiff that nothing is mapped, so it falls back on readStream and seekStream.
int mapNothing(thandle_t, void**, toff_t*) {
    return 0;
}

void unmapNothing(thandle_t, void*, toff_t) {}

// Nonzero marks the message as handled, which keeps libtiff from passing it on to its global
// handler.
int unprinted(TIFF*, void*, const char*, const char*, va_list) {
    return 1;
}

}  // namespace

std::uint64_t streamBytes(std::FILE* stream) {
    const off_t position = ftello(stream);
    if (position < 0 || fseeko(stream, 0, SEEK_END) != 0)
        return 0;
    const off_t end = ftello(stream);
    fseeko(stream, position, SEEK_SET);
    return end < 0 ? 0 : static_cast<std::uint64_t>(end);
}

platform::TiffHandle openStdioTiff(std::FILE* stream) {
    const std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> options(
        TIFFOpenOptionsAlloc(), TIFFOpenOptionsFree);
    if (!options)
        throw std::bad_alloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), unprinted, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), unprinted, nullptr);
    return platform::TiffHandle(TIFFClientOpenExt("stream", "r", stream, readStream, writeNothing,
                                                  seekStream, closeNothing, sizeOfStream,
                                                  mapNothing, unmapNothing, options.get()));
}

}  // namespace sheetnormalise
