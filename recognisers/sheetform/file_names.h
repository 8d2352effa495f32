#pragma once

#include <filesystem>
#include <string>

namespace sheetform {

// The extension of the file name in small letters: ".pdf" for "Klasa.PDF".
std::string lowerExtension(const std::filesystem::path& name);

// The sheet map of the forms FILE.pdf: FILE.csv beside it (FILE.csv also for another name).
std::string sheetMapName(const std::string& pdf);

}  // namespace sheetform
