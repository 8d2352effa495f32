#include "duzy_protokol.h"
#include "saved_workbook.h"
#include "tabulis2_fixture.h"

namespace {

// Three grade sheets of 100 students and an annex of 30, with the engine started by the run itself.
TEST_F(Tabulis2Test, ThreeHundredStudentsInThreeProtocolsAndAListAreAllWritten) {
    const std::string protokol = Zapisz("egz.txt", testowe::DuzyProtokol());
    const std::string plikListy = Zapisz("lista.txt", testowe::DuzaLista());
    const auto wynik =
        Tabulis2({protokol, plikListy}, TOOL_DIR,
                 {{"TABULIS_OFFICE_PIPE", "tabulis2-large-" + std::to_string(getpid())}});
    ASSERT_EQ(wynik.KodWyjscia, 0) << wynik.Wyjscie;

    Biuro();
    for (int p = 0; p < testowe::DuzeProtokoly; ++p) {
        const office::inspect::SavedWorkbook arkusz(
            Sciezka("egz_" + std::to_string(300 + p) + ".xls"));
        EXPECT_EQ(arkusz.number("A109"), testowe::StudenciWProtokole);
        EXPECT_TRUE(arkusz.isEmpty("A110"));
    }
    const office::inspect::SavedWorkbook aneks(Sciezka("egz_300_aneks.xls"));
    EXPECT_EQ(aneks.number("A39"), testowe::StudenciNaLiscie);
}

}  // namespace
