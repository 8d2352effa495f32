// A stand-in for the loader program: it records its arguments, one a line, in
// the file named by TABULIS_LOAD_RECORD, or prints them when that is not set.

#include <cstdlib>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    const char* zapis = std::getenv("TABULIS_LOAD_RECORD");
    std::ofstream plik;
    if (zapis != nullptr)
        plik.open(std::string(zapis) + ".part");
    std::ostream& wyjscie = zapis != nullptr ? static_cast<std::ostream&>(plik) : std::cout;
    for (int i = 1; i < argc; ++i)
        wyjscie << argv[i] << '\n';
    if (zapis == nullptr)
        return 0;
    plik.close();
    return std::rename((std::string(zapis) + ".part").c_str(), zapis) == 0 ? 0 : 1;
}
