#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace testsupport {

// The text as one word for the shell.
inline std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// A tool directory `dir` of shell scripts standing in for the converters:
// each runs its shell text from `before` (when given) in the working
// directory of the run, and then the real converter of realToolDir with the
// arguments it got.
inline std::filesystem::path converterStandIns(const std::filesystem::path& dir,
                                               const std::string& realToolDir,
                                               const std::map<std::string, std::string>& before) {
    std::filesystem::create_directories(dir);
    for (const char* converter : {"bmp2png", "png2bmp", "tiff2png"}) {
        const std::filesystem::path script = dir / converter;
        const auto text = before.find(converter);
        std::ofstream(script) << "#!/bin/sh\n"
                              << (text == before.end() ? "" : text->second + "\n") << "exec "
                              << shellQuoted(realToolDir + "/" + converter) << " \"$@\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }
    return dir;
}

}  // namespace testsupport
