#include "sheet_loader.h"

#include "record_files.h"
#include "tool_runner.h"

#include <file_exists.h>
#include <string_append.h>
#include <sys/stat.h>

#include <cstdio>
#include <stdexcept>

namespace {

// A bitmap left from an earlier run must never pass for the sheet that
// png2bmp failed to convert.
void removeStaleScanned(const std::string& scratchName) {
    std::remove(scratchName.c_str());
    if (FileExists(scratchName)) {
        throw std::runtime_error("Cannot remove " + scratchName);
    }
}

// A sheet image that is not a regular file (a FIFO would stop the run for
// good) counts as a file that cannot be read.
void requireRegularFile(const std::string& name) {
    struct stat status {};
    if (stat(name.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        std::string text;
        throw text << "File " << name << " does not exist or is corrupt\n";
    }
}

}  // namespace

std::optional<std::string> loadSheet(int recordNumber, const std::string& toolDir, TestImg& sheet,
                                     const std::string& scratchName) {
    const std::string base = recognisers::baseName(recordNumber);
    const std::string bitmapName = base + ".bmp";
    const std::string pngName = base + ".png";
    const std::string tiffName = base + ".tif";
    if (FileExists(bitmapName)) {
        requireRegularFile(bitmapName);
        sheet.readBmp(bitmapName.c_str());
        return bitmapName;
    }
    if (!FileExists(pngName) && FileExists(tiffName)) {
        requireRegularFile(tiffName);
        recognisers::refuseLink(pngName);
        recognisers::runTool(toolDir, "tiff2png", {tiffName});
    }
    if (!FileExists(pngName)) {
        return std::nullopt;
    }
    requireRegularFile(pngName);
    removeStaleScanned(scratchName);
    recognisers::runTool(toolDir, "png2bmp", {"-Q", "-O", scratchName, pngName});
    sheet.readBmp(scratchName.c_str());
    std::remove(scratchName.c_str());
    return pngName;
}
