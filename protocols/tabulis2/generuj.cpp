#include "generuj.h"

#include <spawn.h>
#include <vector>

#include "aneks.h"
#include "arkusz_ocen.h"
#include "nazwy_plikow.h"
#include "plik_tekstowy.h"
#include "wyjscie.h"

extern char** environ;

bool Generuj(TListaProtokolow& lista, office::Connector& excel) {
    if (lista.SprawdzKonflikty())
        return false;
    int pominiete = 0;
    if (!UtworzArkusz(lista, excel, pominiete))
        return false;
    const bool aneks = lista.Count() <= 1 || UtworzAneks(lista, excel, pominiete);
    return aneks && pominiete == 0;
}

namespace {

// Starts the program with the arguments in a session of its own; false when it cannot be started.
bool UruchomBezCzekania(std::vector<std::string> argumenty) {
    std::vector<char*> argv;
    for (std::string& argument : argumenty)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawnattr_t atrybuty;
    posix_spawnattr_init(&atrybuty);
    posix_spawnattr_setflags(&atrybuty, POSIX_SPAWN_SETSID);
    pid_t proces = 0;
    const int wynik = posix_spawn(&proces, argv.front(), nullptr, &atrybuty, argv.data(), environ);
    posix_spawnattr_destroy(&atrybuty);
    return wynik == 0;
}

}  // namespace

int UruchomLoader(TListaProtokolow& lista, const std::string& idUzytkownika) {
    const std::string loader = lista.Katalog + PlikLoadera;
    if (!PlikIstnieje(loader)) {
        lista.Wyjscie.Linia(
            Sformatuj(lista.Wyjscie.Przekoduj("Brak programu LOADER: \"%s\"."), {loader}));
        return 3;
    }
    const TProtokol& protokol = *lista.Protokol(0);
    const bool uruchomiony =
        UruchomBezCzekania({loader, protokol.NazwaPliku, NazwaArkusza(lista, 0), idUzytkownika,
                            protokol.PobierzPole(0, "numerProtokolu")});
    return uruchomiony ? 0 : 3;
}
