/*
 * Builds the version line and answers a lone --help or --version with that line or the program's
 * usage text.
 */
#include "program_info/program_info.h"

#include <string>

namespace program_info {

std::string versionLine(std::string_view name) {
    return std::string(name) + " (" SUITE_NAME ") " SUITE_VERSION "\n";
}

bool answerInfoRequest(int argc, const char* const* argv, const Program& program,
                       std::ostream& out) {
    // argc counts the program name too, so 2 means one argument, in argv[1].
    if (argc != 2)
        return false;
    const std::string_view request = argv[1];
    if (request == "--help")
        out << program.usage;
    else if (request == "--version")
        out << versionLine(program.name);
    else
        return false;
    out.flush();
    return true;
}

}  // namespace program_info
