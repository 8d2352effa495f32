#include "recognisers/sheetwalk/sheet_loader.h"

#include <unistd.h>

#include <cstdio>
#include <stdexcept>

#include "imagecore/file_exists.h"
#include "imagecore/string_append.h"
#include "platform/file_replacement.h"
#include "platform/regular_file.h"
#include "recognisers/common/next_step.h"
#include "recognisers/common/record_files.h"
#include "recognisers/common/tool_runner.h"

namespace sheetwalk {

namespace {

// A bitmap left from an earlier run must never pass for the sheet that
// png2bmp failed to convert.
void removeStaleScanned(const std::string& scratchName) {
    std::remove(scratchName.c_str());
    if (FileExists(scratchName)) {
        throw std::runtime_error("Cannot remove " + scratchName);
    }
}

// A sheet image, opened to look at it: one that is not a regular file (a FIFO would stop the
// run for good) counts as a file that cannot be read. Whoever reads it then (readBmp, a
// converter) opens it again the same way.
platform::InputFile openSheetImage(const std::string& name) {
    try {
        return platform::InputFile(name);
    } catch (const platform::UnreadableFile&) {
        std::string text;
        throw text << "File " << name << " does not exist or is corrupt\n";
    }
}

// The converter's last line on standard error; what its status says when it wrote none.
std::string failureMessage(const std::string& program, const recognisers::ToolRun& run,
                           const std::string& output) {
    std::string errors = run.errors;
    while (!errors.empty() && (errors.back() == '\n' || errors.back() == '\r')) {
        errors.pop_back();
    }
    if (!errors.empty()) {
        return errors.substr(errors.find_last_of("\r\n") + 1);
    }
    std::string text;
    if (run.status == 0) {
        return text << program << " made no " << output;
    }
    if (run.status < 0) {
        return text << program << " was ended by a signal";
    }
    return text << program << " ended with status " << run.status;
}

// Runs the converter; tells onFailure when it fails or leaves no output.
void convert(const std::string& toolDir, const std::string& program,
             const std::vector<std::string>& arguments, const std::string& image,
             const std::string& output, const ConversionObserver& onFailure,
             const std::vector<std::string>& environment = {}) {
    const recognisers::ToolRun run =
        recognisers::runToolCollectingErrors(toolDir, program, arguments, environment);
    if (onFailure && (run.status != 0 || !FileExists(output))) {
        onFailure({image, program, run.status, failureMessage(program, run, output)});
    }
}

// The bits per pixel that a BMP file states; 0 for a file too short or not a BMP.
int bitmapBitsPerPixel(const platform::InputFile& file) {
    unsigned char header[30] = {};
    const bool read = pread(file.descriptor(), header, sizeof header, 0) == sizeof header;
    if (!read || header[0] != 'B' || header[1] != 'M') {
        return 0;
    }
    return header[28] | header[29] << 8;
}

// Reads the bitmap `file` into the sheet; when it cannot be read, the run ends with the next
// step for the sheet image `image`.
void readPicture(TestImg& sheet, const std::string& file, const std::string& image) {
    const recognisers::NextStep hint(image +
                                     " cannot be read: remove it or scan the sheet again, then run "
                                     "again");
    sheet.readBmp(file.c_str());
}

// The sheet image (a PNG, or a BMP that is not black and white) made a black-and-white bitmap
// by png2bmp and read; when png2bmp made none, `unconverted` is read instead.
void readConverted(const std::string& toolDir, const std::string& image,
                   const std::string& unconverted, const std::string& scratchName, TestImg& sheet,
                   const ConversionObserver& onFailure) {
    removeStaleScanned(scratchName);
    // The bitmap is deleted once read: the converter need not force it to the disk.
    convert(toolDir, "png2bmp", {"-Q", "-O", scratchName, image}, image, scratchName, onFailure,
            {"CONVERTER_SCRATCH_OUTPUT=1"});
    readPicture(sheet, FileExists(scratchName) ? scratchName : unconverted, image);
    std::remove(scratchName.c_str());
}

}  // namespace

std::optional<std::string> loadSheet(int recordNumber, const std::string& toolDir, TestImg& sheet,
                                     const std::string& scratchName,
                                     const ConversionObserver& onFailure) {
    const std::string base = recognisers::baseName(recordNumber);
    const std::string bitmapName = base + ".bmp";
    const std::string pngName = base + ".png";
    const std::string tiffName = base + ".tif";
    if (FileExists(bitmapName)) {
        if (bitmapBitsPerPixel(openSheetImage(bitmapName)) > 1) {
            // A grey or colour scan; should png2bmp fail, its own reading ends the run.
            readConverted(toolDir, bitmapName, bitmapName, scratchName, sheet, onFailure);
        } else {
            readPicture(sheet, bitmapName, bitmapName);
        }
        return bitmapName;
    }
    if (!FileExists(pngName) && FileExists(tiffName)) {
        openSheetImage(tiffName);  // only to refuse what tiff2png would refuse
        platform::checkOutputName(pngName, platform::LinkAtName::refuse);
        convert(toolDir, "tiff2png", {tiffName}, tiffName, pngName, onFailure);
    }
    if (!FileExists(pngName)) {
        return std::nullopt;
    }
    openSheetImage(pngName);
    readConverted(toolDir, pngName, scratchName, scratchName, sheet, onFailure);
    return pngName;
}

void removeScratchLeftovers(const std::string& scratchName) {
    platform::removeLeftoverTemporaries(scratchName);
}

}  // namespace sheetwalk
