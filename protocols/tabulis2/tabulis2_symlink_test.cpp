// A symbolic link planted at a workbook's file name is never written through, and a device node
// or FIFO there is never replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/special_files.h"
#include "testsupport/temporary_directory.h"
#include "workbooks/office/test_support/office_test_environment.h"
#include "workbooks/writers/test_support/protokol_testowy.h"

namespace {

namespace fs = std::filesystem;

// One place to plant the link. The number is the text printed before the subject code, so the
// annex of protocol 5 is looked for as "5/A(MAT-1)".
struct PlantedLink {
    const char* name;
    const char* link;    // the workbook file name the link stands at
    bool withList;       // the run has a list, so it writes an annex
    const char* number;  // as the refusal names the workbook
};

void PrintTo(const PlantedLink& c, std::ostream* out) {
    *out << c.link;
}

class PlantedLinkTest : public testing::TestWithParam<PlantedLink> {
  protected:
    // GoogleTest builds a new fixture for each case, so no link or workbook of one case can be met
    // by the next.
    const testsupport::TemporaryDirectory dir_;
};

TEST_P(PlantedLinkTest, IsRefusedAndItsTargetKept) {
    // The row makes protocol 5, whose grade sheet is egz_5.xls. The listed student, 100002, is not
    // in egz.txt, and that is what makes the run write an annex, egz_5_aneks.xls, when the list is
    // passed.
    const std::string row = "5;MAT-1;Analiza;100001;5100001;Nowak;Jan;1;S1;G1;N;1;db;1";
    const std::string listed = ";MAT-1;Analiza;100002;5100002;Lis;Ewa;1;S1;G1;N;1;dst;1";
    testsupport::writeFile(dir_.file("egz.txt"),
                           testsupport::Protokol(testsupport::Naglowek, {row}));
    testsupport::writeFile(dir_.file("lista.txt"), testsupport::Protokol({}, {listed}));
    testsupport::writeFile(dir_.file("cel.txt"), "not a workbook\n");
    const fs::path link = dir_.file(GetParam().link);
    // The target exists and has known contents, so a write that followed the link would show up as
    // a change in cel.txt.
    fs::create_symlink(dir_.file("cel.txt"), link);
    std::vector<std::string> args{dir_.file("egz.txt").string()};
    if (GetParam().withList)
        args.push_back(dir_.file("lista.txt").string());

    testsupport::OfficeEnvironment::engine();
    const auto run = testsupport::runProgram(std::string(TOOL_DIR) + "/tabulis2", args, {},
                                             {{"LC_ALL", "C.UTF-8"}});

    // The status is 1 in the annex case too, although the grade sheet of that run is saved.
    EXPECT_EQ(run.status, 1);
    // The whole output is compared, so a second refusal or other message fails the test. The path
    // named is that of the link, not of its target.
    EXPECT_EQ(run.out, std::string("Nie zapisano arkusza protokołu ") + GetParam().number +
                           "(MAT-1): plik \"" + link.string() +
                           "\" jest dowiązaniem symbolicznym; nie zapisano przez nie\n");
    // is_symlink looks at the entry itself, so this fails if the link was replaced by a new
    // workbook, which the unchanged cel.txt alone would not show.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(testsupport::readFile(dir_.file("cel.txt")), "not a workbook\n");
    if (GetParam().withList) {
        // Refusing the annex must not cost the user the grade sheet of the same run.
        EXPECT_TRUE(fs::is_regular_file(dir_.file("egz_5.xls")));
    }
}

INSTANTIATE_TEST_SUITE_P(Workbooks, PlantedLinkTest,
                         testing::Values(PlantedLink{"GradeSheet", "egz_5.xls", false, "5"},
                                         PlantedLink{"Annex", "egz_5_aneks.xls", true, "5/A"}),
                         [](const testing::TestParamInfo<PlantedLink>& info) {
                             return std::string(info.param.name);
                         });

// Like PlantedLink, with the kind of node to make and the words the message uses for it. Those
// words also appear in the skip message and in the printed parameter.
struct PlantedSpecial {
    const char* name;
    const char* workbook;  // the file name the node stands at
    bool withList;
    const char* number;
    testsupport::SpecialFile kind;
    const char* polish;  // what the refusal calls it
};

void PrintTo(const PlantedSpecial& c, std::ostream* out) {
    *out << c.polish << " at " << c.workbook;
}

class PlantedSpecialTest : public testing::TestWithParam<PlantedSpecial> {
  protected:
    const testsupport::TemporaryDirectory dir_;
};

TEST_P(PlantedSpecialTest, IsRefusedAndLeftUntouched) {
    const PlantedSpecial& c = GetParam();
    const std::string row = "5;MAT-1;Analiza;100001;5100001;Nowak;Jan;1;S1;G1;N;1;db;1";
    const std::string listed = ";MAT-1;Analiza;100002;5100002;Lis;Ewa;1;S1;G1;N;1;dst;1";
    testsupport::writeFile(dir_.file("egz.txt"),
                           testsupport::Protokol(testsupport::Naglowek, {row}));
    testsupport::writeFile(dir_.file("lista.txt"), testsupport::Protokol({}, {listed}));
    const fs::path node = dir_.file(c.workbook);
    // Making a character device needs privileges, so an ordinary user's run skips that case; a
    // FIFO needs none.
    if (!testsupport::makeSpecialFile(node, c.kind))
        GTEST_SKIP() << "cannot make " << c.polish << " here (device nodes need root)";
    // Taken after the node is made and before the program runs, so the comparison at the end
    // covers just what tabulis2 did.
    const testsupport::EntryIdentity before = testsupport::identityOf(node);
    std::vector<std::string> args{dir_.file("egz.txt").string()};
    if (c.withList)
        args.push_back(dir_.file("lista.txt").string());

    // A FIFO opened for writing normally blocks until a reader opens it, so code that went ahead
    // and wrote there could hang the run instead of failing it.
    testsupport::OfficeEnvironment::engine();
    const auto run = testsupport::runProgram(std::string(TOOL_DIR) + "/tabulis2", args, {},
                                             {{"LC_ALL", "C.UTF-8"}});

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, std::string("Nie zapisano arkusza protokołu ") + c.number +
                           "(MAT-1): pod nazwą \"" + node.string() + "\" jest " + c.polish +
                           ", a nie zwykły plik; nic tam nie zapisano\n");
    // The message alone would not prove that the node was left alone; the same identity shows that
    // it was not removed and made anew.
    EXPECT_EQ(testsupport::identityOf(node), before);
}

INSTANTIATE_TEST_SUITE_P(
    Workbooks, PlantedSpecialTest,
    testing::Values(PlantedSpecial{"DeviceAtTheGradeSheet", "egz_5.xls", false, "5",
                                   testsupport::SpecialFile::characterDevice, "urządzenie znakowe"},
                    PlantedSpecial{"FifoAtTheAnnex", "egz_5_aneks.xls", true, "5/A",
                                   testsupport::SpecialFile::fifo, "potok nazwany (FIFO)"}),
    testsupport::CaseName());

}  // namespace
