/*
 * Names the marked sheets' files and makes a directory hold one run's pictures. The name comes
 * from the result row, and the same two rules, for album numbers and for image names, later tell
 * which files found in the directory may be removed. Placing copies first and deletes last, so a
 * copy that fails throws before any older picture is removed as stale.
 */
#include "recognisers/examreport/marked_sheet_files.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "platform/file_replacement.h"
#include "platform/output_name.h"
#include "platform/regular_file.h"
#include "recognisers/common/record_files.h"

namespace examreport {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view pictureSuffix = ".png";

bool onlyNameCharacters(std::string_view name) {
    for (const char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !(c >= '0' && c <= '9') && c != '-' && c != '_')
            return false;
    }
    return true;
}

// Without dots and slashes an album number cannot lead out of the directory. The "skaner" prefix
// is refused so that an album such as "skaner0007" cannot take the name of record 7's own image.
// The empty test is needed because onlyNameCharacters accepts an empty name.
bool safeName(std::string_view album) {
    return !album.empty() && album.size() <= 64 && !album.starts_with("skaner") &&
           onlyNameCharacters(album);
}

// "skaner" and at least four digits, as recognisers::baseName makes it.
bool isImageBaseName(std::string_view name) {
    constexpr std::string_view prefix = "skaner";
    // The prefix has 6 characters, so 10 is the least length: "skaner012" fails and "skaner0123"
    // passes. Without the length test a bare "skaner" would pass, as the search below finds no
    // wrong character in an empty rest.
    if (!name.starts_with(prefix) || name.size() < prefix.size() + 4)
        return false;
    return name.substr(prefix.size()).find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::string markedSheetName(const scoring::ResultRow& row) {
    if (row.student && row.grade && safeName(row.student->album))
        return row.student->album + std::string(pictureSuffix);
    return recognisers::baseName(row.sheet) + std::string(pictureSuffix);
}

bool isMarkedSheetName(std::string_view file) {
    if (!file.ends_with(pictureSuffix))
        return false;
    const std::string_view name = file.substr(0, file.size() - pictureSuffix.size());
    return safeName(name) || isImageBaseName(name);
}

void checkMarkedSheetsDirectory(const std::string& directory) {
    const platform::EntryKind kind = platform::entryKindAt(directory);
    if (kind != platform::EntryKind::nothing && kind != platform::EntryKind::directory)
        throw std::runtime_error("Cannot write " + directory + ": it is " +
                                 platform::describe(kind));
}

void placeFile(const std::string& from, const std::string& to) {
    std::string bytes;
    try {
        // The source is read whole before anything at `to` is touched, so an unreadable one leaves
        // the earlier file in place.
        bytes = platform::InputFile(from).readAll();
    } catch (const platform::UnreadableFile& e) {
        throw std::runtime_error("cannot write " + to + ": " + e.what());
    }
    platform::checkOutputName(to, platform::LinkAtName::refuse);
    platform::removeLeftoverTemporaries(to);
    platform::FileReplacement file(to, platform::LinkAtName::refuse);
    file.write(bytes);
    file.commit();
}

void placeMarkedSheets(const std::string& drawn, const std::string& directory,
                       const std::vector<std::string>& names) {
    checkMarkedSheetsDirectory(directory);
    const bool none = std::all_of(names.begin(), names.end(),
                                  [](const std::string& name) { return name.empty(); });
    // With nothing to copy, a missing directory is not created. An existing one is still gone
    // through below, so an earlier run's pictures go even when this run has none.
    if (none && platform::entryKindAt(directory) == platform::EntryKind::nothing)
        return;
    fs::create_directories(directory);
    std::set<std::string> placed;
    for (const std::string& name : names) {
        if (name.empty())
            continue;
        placeFile((fs::path(drawn) / name).string(), (fs::path(directory) / name).string());
        placed.insert(name);
    }
    // The paths are collected first and removed afterwards, because it is unspecified whether a
    // directory_iterator notices files removed while it runs.
    std::vector<std::string> stale;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        if (isMarkedSheetName(name) && placed.count(name) == 0)
            stale.push_back(entry.path().string());
    }
    for (const std::string& path : stale)
        removeEarlierFile(path);
}

void removeEarlierFile(const std::string& path) {
    const platform::EntryKind kind = platform::entryKindAt(path);
    // A link is removed itself; what it points to stays.
    if (kind == platform::EntryKind::regularFile || kind == platform::EntryKind::symbolicLink)
        fs::remove(path);
}

}  // namespace examreport
