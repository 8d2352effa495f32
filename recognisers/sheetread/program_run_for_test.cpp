/*
 * Forks a child that runs one program with its standard output sent to a file, then waits for it
 * and returns exit status and text. A file, unlike a pipe, cannot fill up and block the child
 * while the parent waits.
 */
#include "program_run_for_test.h"

#include "argument_vector.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace sheetread_testing {

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& workDir) {
    // Lies beside workDir, not in it: /tmp/a gives /tmp/a.stdout.
    const std::string outputFile = workDir.string() + ".stdout";
    const recognisers::ArgumentVector argv(program, arguments);

    const pid_t pid = fork();
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open("/dev/null", O_WRONLY);
        // The files are opened before chdir, so a relative workDir still names the same output
        // file.
        if (in < 0 || out < 0 || err < 0 || chdir(workDir.c_str()) != 0 || dup2(in, 0) < 0 ||
            dup2(out, 1) < 0 || dup2(err, 2) < 0) {
            _exit(127);
        }
        execv(program.c_str(), argv.data());
        // Reached when execv fails; _exit skips the parent's copied buffers and exit handlers.
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    std::ifstream output(outputFile, std::ios::binary);
    ProgramRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                   {std::istreambuf_iterator<char>(output), {}}};
    output.close();
    std::filesystem::remove(outputFile);
    return run;
}

}  // namespace sheetread_testing
