/*
 * Runs a program in a child process and returns its status and output. The child writes into two
 * files in the working directory, which are read back after it has ended and then removed, so the
 * parent needs no pipes and the child cannot block on a full one. A failure in the child before
 * the program starts shows up as status 127.
 */
#include "program_run.h"

#include "scratch_directory_for_test.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace {

// Runs in the forked child, hence _exit instead of an exception: the child must not unwind into
// the caller's code or flush the parent's buffers a second time.
void redirect(const char* path, int flags, int target) {
    const int fd = open(path, flags, 0600);
    if (fd < 0 || dup2(fd, target) < 0)
        _exit(127);
    close(fd);
}

}  // namespace

void becomeProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                   const std::filesystem::path& workDir,
                   const std::vector<EnvironmentSetting>& environment) {
    std::vector<std::string> argv = {program.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> argPointers;
    for (auto& arg : argv)
        argPointers.push_back(arg.data());
    argPointers.push_back(nullptr);
    // A relative program path is looked up from workDir, because the directory changes before
    // execv.
    if (chdir(workDir.c_str()) != 0)
        _exit(127);
    for (const auto& [name, value] : environment)
        setenv(name.c_str(), value.c_str(), 1);
    execv(argPointers[0], argPointers.data());
    _exit(127);
}

ProgramRun runProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                      const std::filesystem::path& workDir,
                      const std::vector<EnvironmentSetting>& environment) {
    const std::filesystem::path outFile = workDir / ".program.out";
    const std::filesystem::path errFile = workDir / ".program.err";

    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        // The redirections come before becomeProgram changes directory, so a relative workDir
        // still names the right files.
        redirect("/dev/null", O_RDONLY, STDIN_FILENO);
        redirect(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
        redirect(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, STDERR_FILENO);
        becomeProgram(program, args, workDir, environment);
    }
    int wstatus = 0;
    if (waitpid(child, &wstatus, 0) != child)
        throw std::runtime_error("waitpid failed");
    ProgramRun run;
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    run.out = recognisers::testing::fileText(outFile);
    run.err = recognisers::testing::fileText(errFile);
    std::filesystem::remove(outFile);
    std::filesystem::remove(errFile);
    return run;
}
