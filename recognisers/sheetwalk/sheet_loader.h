#pragma once

#include <functional>
#include <optional>
#include <string>

#include "recognisers/common/record_files.h"
#include "recognition/test_img.h"

namespace sheetwalk {

// A converter that failed on a sheet image: it ended with a non-zero status,
// or made no PNG of a TIFF.
struct FailedConversion {
    std::string image;    // the image it was given
    std::string program;  // "tiff2png" or "png2bmp"
    int status = 0;       // its exit status, -1 when a signal ended it
    std::string message;  // its last line on standard error, or what it failed to do

    // The converters end with status 1 when the image itself cannot be read.
    bool imageUnreadable() const { return status == 1; }
};

// Told of every failed conversion; it may throw to end the loading.
using ConversionObserver = std::function<void(const FailedConversion&)>;

// Finds the image of record number n in the working directory (bitmap, then
// PNG, then TIFF made into a PNG with tiff2png) and loads it into the empty
// sheet image; a PNG goes through png2bmp and the temporary bitmap scratchName.
// Returns the shown name, or nothing when the sheet has no image (also when
// tiff2png made none). An image that is not a regular file throws the text of
// a file that cannot be read; a converter that cannot be started, and a
// symbolic link at the name of the PNG to be made from a TIFF, throw
// std::runtime_error. A failed conversion is told to onFailure, when given,
// before the loading goes on as without it.
std::optional<std::string> loadSheet(int recordNumber, const std::string& toolDir, TestImg& sheet,
                                     const std::string& scratchName = recognisers::scannedFile,
                                     const ConversionObserver& onFailure = {});

// Removes what killed conversions into `scratchName` left; called once before a walk, since
// png2bmp, writing a scratch bitmap, does not look for them itself.
void removeScratchLeftovers(const std::string& scratchName = recognisers::scannedFile);

}  // namespace sheetwalk
