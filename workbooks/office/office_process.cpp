#include "office_process.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include "office.h"

extern char** environ;

namespace office {
namespace {

std::filesystem::path makeProfileDirectory() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tabulis2-office-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw Error(std::string("cannot create an office profile: ") + std::strerror(errno));
    return pattern;
}

class SpawnSetup {
  public:
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
        for (const int fd : {0, 1, 2})
            posix_spawn_file_actions_addopen(&actions, fd, "/dev/null",
                                             fd == 0 ? O_RDONLY : O_WRONLY, 0);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
    }
    ~SpawnSetup() {
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
};

}  // namespace

OfficeProcess::OfficeProcess(const std::string& pipeName) : profile_(makeProfileDirectory()) {
    std::vector<std::string> arguments{
        "soffice",     "-env:UserInstallation=file://" + profile_.string(),
        "--headless",  "--invisible",
        "--norestore", "--nologo",
        "--nodefault", "--accept=pipe,name=" + pipeName + ";urp;"};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    SpawnSetup setup;
    const int result =
        posix_spawnp(&pid_, "soffice", &setup.actions, &setup.attributes, argv.data(), environ);
    if (result != 0) {
        std::filesystem::remove_all(profile_);
        throw Error(std::string("cannot start soffice: ") + std::strerror(result));
    }
}

OfficeProcess::~OfficeProcess() {
    if (!waitForExit(20000)) {
        kill(-pid_, SIGKILL);
        waitForExit(5000);
    }
    std::error_code ignored;
    std::filesystem::remove_all(profile_, ignored);
}

bool OfficeProcess::running() {
    return !waitForExit(0);
}

bool OfficeProcess::waitForExit(int milliseconds) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!exited_) {
        int status = 0;
        const pid_t result = waitpid(pid_, &status, WNOHANG);
        if (result == pid_ || (result < 0 && errno == ECHILD)) {
            exited_ = true;
        } else if (steady_clock::now() >= deadline) {
            return false;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    return true;
}

}  // namespace office
