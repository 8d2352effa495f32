/*
 * Turns grade texts into values by a linear search of one fixed table. PozycjaOceny tells a known
 * text from an unknown one by its null result, while OcenaZTekstu replaces that null with the
 * table's last entry.
 */
#include "protocols/ocena.h"

#include "protocols/tekst_polski.h"

namespace protocols {

namespace {

TWartoscOceny Calkowita(std::int32_t wartosc) {
    return wartosc;
}
// Takes ten-thousandths: 15000 stands for 1.5.
TWartoscOceny Stala(std::int64_t dziesieciotysieczne) {
    return TStalaPrzecinkowa{dziesieciotysieczne};
}

}  // namespace

const std::array<TPozycjaTabeliOcen, LiczbaPozycjiTabeliOcen>& TabelaOcen() {
    // Built on the first call and kept until the program ends, so the pointers PozycjaOceny
    // returns stay valid. "A" holds a fixed-point 4 and "db" a whole 4; as different variant
    // alternatives they compare unequal.
    static const std::array<TPozycjaTabeliOcen, LiczbaPozycjiTabeliOcen> tabela{{
        {"U", Calkowita(0)},
        {"D", Calkowita(1)},
        {"+D", Stala(15000)},
        {"D+", Stala(15000)},
        {"C", Calkowita(2)},
        {"+C", Stala(25000)},
        {"C+", Stala(25000)},
        {"B", Calkowita(3)},
        {"B+", Stala(35000)},
        {"+B", Stala(35000)},
        {"A", Stala(40000)},
        {"", std::monostate{}},
        {"ndst", Calkowita(2)},
        {"mierny", Stala(25000)},
        {"mrn", Stala(25000)},
        {"dost", Calkowita(3)},
        {"+dost", Stala(35000)},
        {"dost+", Stala(35000)},
        {"dst", Calkowita(3)},
        {"+dst", Stala(35000)},
        {"dst+", Stala(35000)},
        {"db", Calkowita(4)},
        {"+db", Stala(45000)},
        {"db+", Stala(45000)},
        {"bdb", Calkowita(5)},
        {"celuj\xB9"
         "cy",
         Stala(55000)},
        {"rezygn", Calkowita(-2)},
        {"nieobecny", Calkowita(-1)},
        {"niedopuszczony", Calkowita(-3)},
        {"plagiat", std::string("plagiat")},
        {"-", Calkowita(-1)},
        {"nieznany", std::monostate{}},
    }};
    return tabela;
}

const TPozycjaTabeliOcen* PozycjaOceny(std::string_view ocena) {
    // Blank text trims to "" and matches the table's empty entry, so it counts as found.
    const std::string szukana = Przytnij(ocena);
    for (const TPozycjaTabeliOcen& pozycja : TabelaOcen())
        if (RowneBezWielkosci(Przytnij(pozycja.Tekst), szukana))
            return &pozycja;
    return nullptr;
}

}  // namespace protocols

TOcena OcenaZTekstu(std::string_view ocena) {
    const protocols::TPozycjaTabeliOcen* pozycja = protocols::PozycjaOceny(ocena);
    // The fallback is taken by position: an entry added after "nieznany" would become the value of
    // all unknown texts.
    return {(pozycja ? *pozycja : protocols::TabelaOcen().back()).Wartosc, {}};
}
