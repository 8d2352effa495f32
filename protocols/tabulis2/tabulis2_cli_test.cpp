#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "protocols/tabulis2/test_support/tabulis2_fixture.h"
#include "testsupport/files.h"
#include "testsupport/special_files.h"
#include "testsupport/temporary_directory.h"
#include "workbooks/office/test_support/saved_workbook.h"

namespace {

// The constant exists so that the environment is registered during static initialisation, before
// the tests run. GoogleTest owns the object and deletes it, so nothing here may.
const ::testing::Environment* const biuro =
    ::testing::AddGlobalTestEnvironment(new testsupport::OfficeEnvironment);

// Compared byte for byte, including the blank before the first line's end.
const std::string SposobUzycia =
    "Błąd wykonania programu. Niepoprawne parametry\n"
    "Prawidłowe uruchomienie programu: \n"
    "   tabulis2 plik_z_protokolem [...]\n"
    "   tabulis2 /l plik_z_protokolem id_uzytkownika\n";

// Builds one row of fourteen fields without quoting, so a semicolon in an argument would shift the
// fields after it. The album number is used twice, the second time with a 5 in front: 100001 also
// gives 5100001.
std::string Wiersz(const std::string& numer, const std::string& album, const std::string& nazwisko,
                   const std::string& ocena) {
    return numer + ";MAT-1;Analiza;" + album + ";5" + album + ";" + nazwisko + ";Jan;1;S1;G1;N;1;" +
           ocena + ";1";
}

// Waits for the file a detached program writes.
std::string Czekaj(const std::string& plik) {
    for (int proba = 0; proba < 200 && !std::filesystem::exists(plik); ++proba)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return testsupport::readFile(plik);
}

TEST_F(Tabulis2Test, WrongCommandLinesGiveUsageAndExitCode2) {
    const std::string protokol = fileWith(
        "egz.txt", testsupport::Protokol(testsupport::Naglowek, {Wiersz("1", "1", "A", "db")}));
    const std::string brak = Sciezka("brak.txt");
    struct Przypadek {
        std::vector<std::string> argumenty;
        std::string wyjscie;
    };
    // Missing files are listed in argument order, before the usage text. The switch is matched
    // with its case, so "/L" is taken for a file name and so is "12" after it. A "/l" with too few
    // or too many arguments gives the usage alone, even when the file named is missing.
    const Przypadek przypadki[] = {
        {{}, SposobUzycia},
        {{brak, protokol, Sciezka("brak2.txt")},
         "Brak pliku pliku: \"" + brak + "\"\nBrak pliku pliku: \"" + Sciezka("brak2.txt") +
             "\"\n" + SposobUzycia},
        {{"/L", protokol, "12"},
         "Brak pliku pliku: \"/L\"\nBrak pliku pliku: \"12\"\n" + SposobUzycia},
        {{"/l", protokol}, SposobUzycia},
        {{"/l", brak, "7", "8"}, SposobUzycia},
        {{"/l", protokol, "12a"}, "Niepoprawne id_uzytkownika: \"12a\"\n" + SposobUzycia},
        {{"/l", brak, " x"},
         "Brak pliku pliku: \"" + brak + "\"\nNiepoprawne id_uzytkownika: \" x\"\n" + SposobUzycia},
    };
    for (const Przypadek& przypadek : przypadki) {
        const auto wynik = Tabulis2(przypadek.argumenty);
        // The arguments are printed on failure because all cases share this one loop.
        EXPECT_EQ(wynik.status, 2) << ::testing::PrintToString(przypadek.argumenty);
        EXPECT_EQ(wynik.out, przypadek.wyjscie) << ::testing::PrintToString(przypadek.argumenty);
    }
}

TEST_F(Tabulis2Test, MissingTemplatesAreReportedWithTheOtherErrors) {
    // Each tool directory gets only the files listed, so the first lacks the macro template and
    // the second both templates.
    const std::string bezMakr = KatalogNarzedzi("bez makr", {"tabulis2", "protXLS_.xlt"});
    const std::string bezSzablonow = KatalogNarzedzi("bez szablonow", {"tabulis2"});
    const std::string protokol = fileWith(
        "egz.txt", testsupport::Protokol(testsupport::Naglowek, {Wiersz("1", "1", "A", "db")}));

    auto wynik = Tabulis2({protokol}, bezMakr);
    EXPECT_EQ(wynik.status, 2);
    // With a correct command line only the template is reported, without the usage text.
    EXPECT_EQ(wynik.out, "Błąd wykonania programu. Brak pliku szablonu makr MS Excel (\"" +
                             bezMakr + "/formXLS.xls\")\n");

    wynik = Tabulis2({Sciezka("brak.txt")}, bezSzablonow);
    EXPECT_EQ(wynik.status, 2);
    // The checks do not stop at the first error: the missing protocol and the usage come first,
    // then the macro template, then the layout template.
    EXPECT_EQ(wynik.out, "Brak pliku pliku: \"" + Sciezka("brak.txt") + "\"\n" + SposobUzycia +
                             "Błąd wykonania programu. Brak pliku szablonu makr MS Excel (\"" +
                             bezSzablonow + "/formXLS.xls\")\n" +
                             "Błąd wykonania programu. Brak pliku szablonu wyglądu MS Excel (\"" +
                             bezSzablonow + "/protXLS_.xlt\")\n");
    EXPECT_FALSE(Istnieje("egz_1.xls"));
}

// The files counted are those whose rows carry a protocol number. Two such files give "2", and a
// list alone, with that field empty, gives "0"; both are refused with exit code 2.
TEST_F(Tabulis2Test, ExactlyOneFileMustCarryProtocolNumbers) {
    const std::string pierwszy = fileWith(
        "a.txt", testsupport::Protokol(testsupport::Naglowek, {Wiersz("1", "1", "A", "db")}));
    const std::string drugi = fileWith(
        "b.txt", testsupport::Protokol(testsupport::Naglowek, {Wiersz("2", "2", "B", "db")}));
    const std::string lista =
        fileWith("l.txt", testsupport::Protokol({}, {Wiersz("", "3", "C", "db")}));
    const std::pair<std::vector<std::string>, std::string> przypadki[] = {{{pierwszy, drugi}, "2"},
                                                                          {{lista}, "0"}};
    for (const auto& [argumenty, liczba] : przypadki) {
        const auto wynik = Tabulis2(argumenty);
        EXPECT_EQ(wynik.status, 2);
        EXPECT_EQ(wynik.out, "Błąd wykonania programu. Niewłaściwe parametry\nW plikach wykryto " +
                                 liczba + " protokoły(ów). Powinno być 1.\n");
    }
}

// Rows 1 and 2 share album number 100001, so each is reported with the position of the other, 2
// and then 1. The list's dst against the protocol's db adds a single line, although that album
// number stands in two protocol rows.
TEST_F(Tabulis2Test, ConflictsAreReportedAndNoWorkbookIsWritten) {
    const std::string protokol = fileWith(
        "egz.txt", testsupport::Protokol(testsupport::Naglowek, {Wiersz("1", "100001", "Aa", "db"),
                                                                 Wiersz("1", "100001", "Bb", "")}));
    const std::string lista =
        fileWith("l.txt", testsupport::Protokol({}, {Wiersz("", "100001", "Aa", "dst")}));
    const auto wynik = Tabulis2({protokol, lista});
    EXPECT_EQ(wynik.status, 1);
    EXPECT_EQ(wynik.out,
              "Konflikt w protokole: numerAlbumu(100001), pozycja konfliktowa lp: 2\n"
              "Konflikt w protokole: numerAlbumu(100001), pozycja konfliktowa lp: 1\n"
              "Konflikt ocen w protokole z listami: " +
                  protokol + "(Nr albumu: numerAlbumu(100001)), pozycja konfliktowa: " + lista +
                  "(lp: 1)\n");
    // A conflict stops both outputs, the grade sheet and the annex made for additional lists.
    EXPECT_FALSE(Istnieje("egz_1.xls"));
    EXPECT_FALSE(Istnieje("egz_1_aneks.xls"));
}

// A FIFO named as the protocol or a list never blocks the run: it is refused at once.
TEST_F(Tabulis2Test, AProtocolOrListThatIsAFifoIsRefusedAtOnce) {
    const std::string protokol = fileWith(
        "egz.txt", testsupport::Protokol(testsupport::Naglowek, {Wiersz("1", "1", "A", "db")}));
    const std::string fifo = Sciezka("potok.txt");
    // Without the FIFO the run would only meet a missing file and end with 2 instead of 1, so the
    // test stops here if it cannot be made.
    ASSERT_TRUE(testsupport::makeSpecialFile(fifo, testsupport::SpecialFile::fifo));
    // The FIFO is tried as the protocol and then as a list. Opening a FIFO for reading normally
    // waits for a writer, and none ever comes here, so a plain open would hang the run.
    for (const std::vector<std::string>& argumenty :
         {std::vector<std::string>{fifo}, std::vector<std::string>{protokol, fifo}}) {
        const auto wynik = Tabulis2(argumenty);
        EXPECT_EQ(wynik.status, 1) << wynik.out;
        EXPECT_EQ(wynik.out,
                  "Nie można odczytać pliku \"" + fifo + "\": to nie jest zwykły plik\n");
    }
    EXPECT_FALSE(Istnieje("egz_1.xls"));
}

TEST_F(Tabulis2Test, AMissingOrFailingOfficeEngineIsACriticalError) {
    // A soffice that starts and ends at once without answering. It names its shell by full path,
    // since PATH holds only its own directory during the run.
    const std::string atrapa = fileWith("atrapa/soffice", "#!/bin/sh\nexit 1\n");
    // Without the execute permission it could not be started at all, which is a different error
    // from the one expected.
    std::filesystem::permissions(atrapa, std::filesystem::perms::owner_all);
    const std::string protokol = fileWith(
        "egz.txt", testsupport::Protokol(testsupport::Naglowek, {Wiersz("1", "1", "A", "db")}));
    const std::pair<std::string, std::string> przypadki[] = {
        {"/nonexistent", "cannot start soffice: No such file or directory"},
        {Sciezka("atrapa"), "the office engine (soffice) ended before it answered"}};
    for (const auto& [sciezki, opis] : przypadki) {
        // PATH decides which soffice is found: none at all, or the one that fails.
        // TABULIS_OFFICE_PIPE is emptied so that the run has to start an engine itself.
        const auto wynik =
            Tabulis2({protokol}, TOOL_DIR, {{"PATH", sciezki}, {"TABULIS_OFFICE_PIPE", ""}});
        EXPECT_EQ(wynik.status, 1);
        // The headline and the description are separated by a lone CR, not a line feed.
        EXPECT_EQ(wynik.out, "Wystąpił błąd krytyczny!\r" + opis + "\n");
        EXPECT_FALSE(Istnieje("egz_1.xls"));
    }
}

TEST_F(Tabulis2Test, LoaderFormStartsTheLoaderWithFourArguments) {
    Biuro();
    // The tool directory has a blank and a Polish letter in its name, and the protocol number
    // below has a blank and quotes. The loader must still receive exactly four arguments, none
    // split or stripped.
    const std::string narzedzia = KatalogNarzedzi(
        "narzędzia z odstępem", {"tabulis2", "formXLS.xls", "protXLS_.xlt", "tabulis_load.exe"});
    const std::string protokol = fileWith(
        "egz.txt",
        testsupport::Protokol(testsupport::Naglowek, {Wiersz("12 \"34\"", "100001", "Aa", "db")}));
    const std::string zapis = Sciezka("loader.txt");
    // A hexadecimal identifier is accepted and handed on as typed, so the record shows 0x1F and
    // not 31.
    const auto wynik =
        Tabulis2({"/l", protokol, "0x1F"}, narzedzia, {{"TABULIS_LOAD_RECORD", zapis}});
    EXPECT_EQ(wynik.status, 0);
    EXPECT_EQ(wynik.out, "");
    // The loader runs detached and may still be writing when tabulis2 has ended, hence the wait.
    // The record holds one argument per line: protocol, workbook, identifier, protocol number.
    EXPECT_EQ(Czekaj(zapis),
              protokol + "\n" + Sciezka("egz_12 \"34\".xls") + "\n0x1F\n12 \"34\"\n");
    EXPECT_TRUE(Istnieje("egz_12 \"34\".xls"));
}

TEST_F(Tabulis2Test, LoaderFormWithoutAStartableLoaderWritesTheWorkbookAndExitsWith3) {
    Biuro();
    const std::string narzedzia =
        KatalogNarzedzi("bez loadera", {"tabulis2", "formXLS.xls", "protXLS_.xlt"});
    const std::string protokol = fileWith(
        "egz.txt", testsupport::Protokol(testsupport::Naglowek, {Wiersz("77", "1", "Aa", "db")}));
    // A negative identifier passes the check too; the run fails only at the loader, after the
    // workbook is written.
    const auto wynik = Tabulis2({"/l", protokol, "-5"}, narzedzia);
    EXPECT_EQ(wynik.status, 3);
    EXPECT_EQ(wynik.out, "Brak programu LOADER: \"" + narzedzia + "/tabulis_load.exe\".\n");
    EXPECT_TRUE(Istnieje("egz_77.xls"));

    // A loader that cannot be started.
    testsupport::writeFile(narzedzia + "/tabulis_load.exe", "not a program\n");
    // With read permission alone the file exists but cannot be executed, not even by root. The
    // exit code is again 3, but the message about a missing loader does not appear.
    std::filesystem::permissions(narzedzia + "/tabulis_load.exe",
                                 std::filesystem::perms::owner_read);
    // The first run's workbook is removed, so the check below proves that the second run wrote its
    // own.
    std::filesystem::remove(Sciezka("egz_77.xls"));
    const auto bezUruchomienia = Tabulis2({"/l", protokol, "-5"}, narzedzia);
    EXPECT_EQ(bezUruchomienia.status, 3);
    EXPECT_EQ(bezUruchomienia.out, "");
    EXPECT_TRUE(Istnieje("egz_77.xls"));
}

// A normal install: the tool directory belongs to root and nobody else may write
// to it; an ordinary user with a home and a protocol directory of their own.
TEST_F(Tabulis2Test, AnOrdinaryUserWritesWorkbooksFromARootOwnedReadOnlyToolDirectory) {
    // Only root can switch to another user and group, as the run below does.
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run tabulis2 as another user";
    namespace fs = std::filesystem;
    const std::string narzedzia =
        KatalogNarzedzi("narzedzia", {"tabulis2", "formXLS.xls", "protXLS_.xlt"});
    for (const char* plik : {"formXLS.xls", "protXLS_.xlt"})
        fs::permissions(narzedzia + "/" + plik,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Read and execute permission lets others list and enter the directory but not create files in
    // it, so a run that wrote beside its templates would fail.
    fs::permissions(narzedzia, fs::perms::owner_read | fs::perms::owner_exec |
                                   fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
    fs::create_directory(Sciezka("dom"));
    // The protocol directory must be open to the other user, because the workbook is written next
    // to the protocol, and so must the home directory.
    for (const std::string& katalog : {directory_.string(), Sciezka("dom")})
        fs::permissions(katalog, fs::perms::all);
    const std::string protokol = fileWith(
        "egz.txt", testsupport::Protokol(testsupport::Naglowek, {Wiersz("31", "1", "Aa", "db")}));
    fs::permissions(protokol, fs::perms::owner_read | fs::perms::others_read);

    // setpriv changes user and group and drops the supplementary groups, so no access is left over
    // from root. HOME names the directory opened above.
    const auto wynik = testsupport::runProgram(
        "/usr/bin/setpriv",
        {"--reuid=65534", "--regid=65534", "--clear-groups", narzedzia + "/tabulis2", protokol},
        directory_, {{"HOME", Sciezka("dom")}, {"LC_ALL", "C.UTF-8"}, {"TABULIS_OFFICE_PIPE", ""}});
    EXPECT_EQ(wynik.status, 0);
    EXPECT_EQ(wynik.out, "");
    struct stat stan {};
    ASSERT_EQ(stat(Sciezka("egz_31.xls").c_str(), &stan), 0);
    // The owner shows that the other user created the workbook, not the test process running as
    // root.
    EXPECT_EQ(stan.st_uid, 65534u);
    Biuro();
    // The workbook is opened by the test process once the run is over; B10 holds the surname given
    // to Wiersz.
    EXPECT_EQ(office::inspect::SavedWorkbook(Sciezka("egz_31.xls")).text("B10"), "Aa");
}

}  // namespace

// The loader's stand-in writes its record whole or not at all, and says so when it cannot.
TEST(LoaderStandInTest, ThatCannotWriteItsRecordWholeFailsAndLeavesNoRecord) {
    const testsupport::TemporaryDirectory katalog;
    const std::string zapis = katalog.file("loader.txt").string();
    // The file size limit is 8 bytes, while the four arguments with their line ends need 8 + 8 + 5
    // + 3 = 24, so the record cannot be written whole.
    const auto wynik = testsupport::runProgram(
        "/usr/bin/prlimit",
        {"--fsize=8", TOOL_DIR "/tabulis_load.exe", "egz.txt", "egz.xls", "0x1F", "12"}, {},
        {{"TABULIS_LOAD_RECORD", zapis}});
    EXPECT_EQ(wynik.status, 1);
    // rfind with position 0 matches only at the start, so this checks the prefix and leaves the
    // rest of the message open.
    EXPECT_EQ(wynik.err.rfind("tabulis_load.exe: ", 0), 0u) << wynik.err;
    EXPECT_FALSE(std::filesystem::exists(zapis));
    // The directory must be empty, which also rules out a temporary file left under another name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(katalog.path()),
                            std::filesystem::directory_iterator()),
              0);
}
