/*
 * Runs tabulis2 on three large protocols and a list, then reads the workbooks back through the
 * shared engine to check that no student was lost.
 */
#include "protocols/tabulis2/test_support/duzy_protokol.h"
#include "protocols/tabulis2/test_support/tabulis2_fixture.h"
#include "workbooks/office/test_support/saved_workbook.h"

namespace {

// Three grade sheets of 100 students and an annex of 30, with the engine started by the run itself.
TEST_F(Tabulis2Test, ThreeHundredStudentsInThreeProtocolsAndAListAreAllWritten) {
    const std::string protokol = fileWith("egz.txt", testsupport::DuzyProtokol());
    const std::string plikListy = fileWith("lista.txt", testsupport::DuzaLista());
    const auto wynik = Tabulis2({protokol, plikListy}, TOOL_DIR, {{"TABULIS_OFFICE_PIPE", ""}});
    ASSERT_EQ(wynik.status, 0) << wynik.out;

    Biuro();
    for (int p = 0; p < testsupport::DuzeProtokoly; ++p) {
        const office::inspect::SavedWorkbook arkusz(
            Sciezka("egz_" + std::to_string(300 + p) + ".xls"));
        // Students start in row 10, so number 100 stands in row 10 + 99 = 109 and the next row
        // must be empty.
        EXPECT_EQ(arkusz.number("A109"), testsupport::StudenciWProtokole);
        EXPECT_TRUE(arkusz.isEmpty("A110"));
    }
    const office::inspect::SavedWorkbook aneks(Sciezka("egz_300_aneks.xls"));
    // Likewise, the 30th is in row 39.
    EXPECT_EQ(aneks.number("A39"), testsupport::StudenciNaLiscie);
}

}  // namespace
