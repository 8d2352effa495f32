/*
 * Counts a system call per program: strace writes a trace file for each process into a temporary
 * directory, and these files are then read back and summed by program name.
 */
#include "testsupport/system_calls.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "testsupport/temporary_directory.h"

namespace testsupport {
namespace {

// The file name of the last program a process's trace shows it executing, and how often the
// trace shows `call`.
std::pair<std::string, int> programAndCount(const std::filesystem::path& trace,
                                            const std::string& call) {
    std::ifstream lines(trace);
    std::string program;
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        // Only an execve that succeeded names the program; failed attempts, as in a search along
        // PATH, end in an error instead of 0. For `execve("/bin/sh", ...) = 0` the path runs from
        // index 8 to the quote at 15, which gives "sh".
        if (line.starts_with("execve(\"") && line.ends_with(" = 0")) {
            const std::size_t end = line.find('"', 8);
            program = std::filesystem::path(line.substr(8, end - 8)).filename().string();
        } else if (line.starts_with(call + "(")) {
            // Calls that failed count too. The parenthesis in the prefix keeps "sync" from
            // matching "syncfs(".
            ++count;
        }
    }
    return {program, count};
}

}  // namespace

TracedRun traceSystemCall(const std::string& call, const std::filesystem::path& path,
                          const std::vector<std::string>& args, const std::filesystem::path& dir,
                          const Environment& env) {
    const TemporaryDirectory traces;
    std::vector<std::string> straceArgs = {
        "-ff",        "-qq", "-e", "trace=execve," + call, "-o", traces.file("trace").string(),
        path.string()};
    straceArgs.insert(straceArgs.end(), args.begin(), args.end());
    // LeakSanitizer cannot work under ptrace, which strace is; the sanitizer build's other
    // checks stay.
    Environment traced = env;
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    // A value the caller passes in `env` is kept as it is. Otherwise the test's own options stay,
    // and detect_leaks=0 comes last so that it overrides an earlier setting.
    traced.try_emplace("ASAN_OPTIONS", (sanitizer != nullptr ? std::string(sanitizer) + ":" : "") +
                                           "detect_leaks=0");
    TracedRun run;
    run.result = runProgram("/usr/bin/strace", straceArgs, dir, traced);
    for (const auto& entry : std::filesystem::directory_iterator(traces.path())) {
        const auto [program, count] = programAndCount(entry.path(), call);
        if (!program.empty() || count > 0)
            run.calls[program.empty() ? "(a thread or fork)" : program] += count;
    }
    // A program that was executed has an entry even with a count of 0, so an empty map means that
    // none was started.
    if (run.calls.empty())
        throw std::runtime_error("strace traced nothing: " + run.result.err);
    return run;
}

}  // namespace testsupport
