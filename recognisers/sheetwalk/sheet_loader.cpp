#include "recognisers/sheetwalk/sheet_loader.h"

#include <sys/stat.h>

#include <cstdio>
#include <stdexcept>

#include "imagecore/file_exists.h"
#include "imagecore/string_append.h"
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

// A sheet image that is not a regular file (a FIFO would stop the run for
// good) counts as a file that cannot be read.
void requireRegularFile(const std::string& name) {
    struct stat status {};
    if (stat(name.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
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
             const std::string& output, const ConversionObserver& onFailure) {
    const recognisers::ToolRun run =
        recognisers::runToolCollectingErrors(toolDir, program, arguments);
    if (onFailure && (run.status != 0 || !FileExists(output))) {
        onFailure({image, program, run.status, failureMessage(program, run, output)});
    }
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
        requireRegularFile(bitmapName);
        sheet.readBmp(bitmapName.c_str());
        return bitmapName;
    }
    if (!FileExists(pngName) && FileExists(tiffName)) {
        requireRegularFile(tiffName);
        recognisers::refuseLink(pngName);
        convert(toolDir, "tiff2png", {tiffName}, tiffName, pngName, onFailure);
    }
    if (!FileExists(pngName)) {
        return std::nullopt;
    }
    requireRegularFile(pngName);
    removeStaleScanned(scratchName);
    convert(toolDir, "png2bmp", {"-Q", "-O", scratchName, pngName}, pngName, scratchName,
            onFailure);
    sheet.readBmp(scratchName.c_str());
    std::remove(scratchName.c_str());
    return pngName;
}

}  // namespace sheetwalk
