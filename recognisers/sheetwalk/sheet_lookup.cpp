/*
 * Links record numbers to sheet image files in both directions and gives the number at which a
 * walk over the sheets ends. The lookup by number tests which file exists, while the lookup by
 * name only parses the text and never touches the disk.
 */
#include "recognisers/sheetwalk/sheet_lookup.h"

#include <charconv>
#include <string_view>

#include "imagecore/file_exists.h"
#include "recognisers/common/next_step.h"
#include "recognisers/common/record_files.h"

namespace sheetwalk {

namespace {

// The order is the preference when a sheet has several images. Each entry is four characters long,
// which numberOfImageName relies on.
constexpr const char* extensions[] = {".bmp", ".png", ".tif"};

}  // namespace

int lastRecordNumberToWalk() {
    if (!FileExists(recognisers::lastRecordNumberFile)) {
        const recognisers::NextStep hint(
            "lastRecordNumber.txt is written by sheetscan as it scans the sheets; for the files "
            "of a scanner (PDF, TIFF, PNG, JPEG) run sheetimport FILE... here first");
        // A C string, not an exception object: the entry protocol ends the run with status 3.
        throw "File lastRecordNumber.txt missing!";
    }
    return recognisers::readLastRecordNumber();
}

// When no image exists the name comes back without an extension.
std::string imageFound(int recordNumber) {
    const std::string base = recognisers::baseName(recordNumber);
    for (const char* extension : extensions)
        if (FileExists(base + extension))
            return base + extension;
    return base;
}

int numberOfImageName(const std::string& name) {
    constexpr std::string_view prefix = "skaner";
    constexpr std::size_t extensionSize = 4;
    // At least one character must remain between prefix and extension.
    if (name.size() <= prefix.size() + extensionSize || name.compare(0, prefix.size(), prefix) != 0)
        return 0;
    const std::string extension = name.substr(name.size() - extensionSize);
    if (extension != extensions[0] && extension != extensions[1] && extension != extensions[2])
        return 0;
    const std::string digits =
        name.substr(prefix.size(), name.size() - prefix.size() - extensionSize);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Writing the number back must give the same digits, so spellings that from_chars would
    // accept, such as extra leading zeros, yield 0 like any other foreign name.
    if (error != std::errc() || end != digits.data() + digits.size() || number < 1 ||
        recognisers::numberText(number) != digits)
        return 0;
    return number;
}

}  // namespace sheetwalk
