#include <exception>
#include <iostream>

#include "office.h"
#include "program.h"

int main(int argc, char** argv) {
    TWyjscie wyjscie;
    try {
        office::Engine excel;
        return Tabulis2(std::vector<std::string>(argv + 1, argv + argc), KatalogProgramu(), wyjscie,
                        excel);
    } catch (const std::exception& e) {
        wyjscie.Linia(e.what());
    } catch (...) {
        wyjscie.Linia("?");
    }
    return 1;
}
