// A file-size limit set in a plain shell (`prlimit --fsize`): a workbook write beyond it fails like
// one on a full disk instead of SIGXFSZ ending tabulis2 halfway through the file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"
#include "workbooks/office/test_support/office_test_environment.h"
#include "workbooks/writers/test_support/protokol_testowy.h"

namespace {

TEST(Tabulis2UnderAFileSizeLimit, FailsTheWorkbookAndLeavesNoPartOfIt) {
    const testsupport::TemporaryDirectory dir;
    const std::string row = "5;MAT-1;Analiza;100001;5100001;Nowak;Jan;1;S1;G1;N;1;db;1";
    testsupport::writeFile(dir.file("egz.txt"),
                           testsupport::Protokol(testsupport::Naglowek, {row}));

    testsupport::OfficeEnvironment::engine();
    const auto run = testsupport::runProgram(
        "/usr/bin/prlimit",
        {"--fsize=2000", "--", std::string(TOOL_DIR) + "/tabulis2", dir.file("egz.txt").string()},
        {}, {{"LC_ALL", "C.UTF-8"}});

    EXPECT_EQ(run.signal, 0) << "ended by SIG" << sigabbrev_np(run.signal);
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_EQ(testsupport::namesIn(dir.path()), std::vector<std::string>{"egz.txt"});
}

}  // namespace
