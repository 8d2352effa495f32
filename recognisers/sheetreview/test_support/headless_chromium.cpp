/*
 * Runs Chromium, directly or through a Python script, as a child of /usr/bin/timeout, so a hanging
 * browser cannot hang the tests. Each run has a temporary directory that serves as profile, HOME
 * and working directory and is removed on return. Screenshots and DOM dumps go through the same
 * runner with different arguments; the steps script gets the same flags to start the browser with.
 */
#include "recognisers/sheetreview/test_support/headless_chromium.h"

#include <unistd.h>

#include "testsupport/temporary_directory.h"

namespace sheetreview_testing {

std::vector<std::string> chromiumFlags(const std::string& profile) {
    std::vector<std::string> flags = {"--headless",
                                      "--disable-gpu",
                                      "--disable-quic",
                                      "--no-first-run",
                                      "--disable-background-networking",
                                      "--disable-component-update",
                                      "--disable-sync",
                                      "--user-data-dir=" + profile};
    if (::geteuid() == 0)
        flags.push_back("--no-sandbox");
    return flags;
}

testsupport::ProgramResult runChromium(const std::vector<std::string>& arguments) {
    const testsupport::TemporaryDirectory profile;
    // The first argument is timeout's limit in seconds, the second the program it starts.
    std::vector<std::string> args = {"120", CHROMIUM};
    for (const std::string& flag : chromiumFlags(profile.path().string()))
        args.push_back(flag);
    // The caller's arguments come last, so a page's address follows the flags.
    args.insert(args.end(), arguments.begin(), arguments.end());
    return testsupport::runProgram("/usr/bin/timeout", args, profile.path(),
                                   {{"HOME", profile.path().string()}});
}

testsupport::ProgramResult screenshot(const std::string& url, const std::filesystem::path& shot,
                                      int width, int height) {
    std::filesystem::create_directories(shot.parent_path());
    // An older picture must go first, or a run that fails would leave it to be taken for the new
    // one.
    std::filesystem::remove(shot);
    return runChromium({"--window-size=" + std::to_string(width) + "," + std::to_string(height),
                        "--screenshot=" + shot.string(), url});
}

testsupport::ProgramResult runBrowserSteps(const std::string& stepsFile) {
    const testsupport::TemporaryDirectory profile;
    // The script's own arguments end at "--"; what follows are the browser's flags.
    std::vector<std::string> args = {"180",    "/usr/bin/python3", CDP_STEPS,
                                     CHROMIUM, stepsFile,          "--"};
    for (const std::string& flag : chromiumFlags(profile.path().string()))
        args.push_back(flag);
    return testsupport::runProgram("/usr/bin/timeout", args, profile.path(),
                                   {{"HOME", profile.path().string()}});
}

std::string dumpedDom(const std::string& url) {
    // Only standard output is kept; a caller that needs the exit status must use runChromium.
    return runChromium({"--dump-dom", url}).out;
}

}  // namespace sheetreview_testing
