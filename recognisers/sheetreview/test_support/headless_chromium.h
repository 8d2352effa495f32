// Debian's Chromium, headless, with a profile of its own and no network of its own doing.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "testsupport/program_run.h"

namespace sheetreview_testing {

// The flags every run gets: headless, no GPU, no background traffic, a fresh profile in
// `profile`; --no-sandbox only when the tests run as root (its sandbox refuses root).
std::vector<std::string> chromiumFlags(const std::string& profile);

// Runs Chromium with the flags and the arguments, stopped after two minutes.
testsupport::ProgramResult runChromium(const std::vector<std::string>& arguments);

// Chromium's picture of the page at `url` in a window of `width` x `height` pixels, in `shot`
// made anew (its folder too when missing).
testsupport::ProgramResult screenshot(const std::string& url, const std::filesystem::path& shot,
                                      int width, int height);

// Runs test_support/cdp_steps.py on the steps in `stepsFile` (a JSON list) with the flags,
// stopped after three minutes.
testsupport::ProgramResult runBrowserSteps(const std::string& stepsFile);

// The page at the address as Chromium's DOM has it once loaded.
std::string dumpedDom(const std::string& url);

}  // namespace sheetreview_testing
