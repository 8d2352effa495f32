/*
 * Starts a child process with posix_spawn, collects its standard output through a pipe and turns
 * its end into an exit code. The environment and argument texts are built first as strings, then
 * handed over as null-terminated pointer arrays into those strings. The output is read to its end
 * before the child is waited for.
 */
#include "uruchomienie_testowe.h"

#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testowe {
namespace {

// Inherited entries named in zmienne are left out first, then the non-empty replacements are
// added. With LANG set to "" and LC_ALL to "C", the child gets no LANG and exactly one LC_ALL.
std::vector<std::string> Srodowisko(const std::map<std::string, std::string>& zmienne) {
    std::vector<std::string> wynik;
    for (char** wpis = environ; *wpis != nullptr; ++wpis) {
        const std::string tekst = *wpis;
        if (zmienne.count(tekst.substr(0, tekst.find('='))) == 0)
            wynik.push_back(tekst);
    }
    for (const auto& [nazwa, wartosc] : zmienne)
        if (!wartosc.empty())
            wynik.push_back(nazwa + "=" + wartosc);
    return wynik;
}

// The pointers lead into teksty, so those strings must outlive the result and stay unchanged while
// it is used.
std::vector<char*> Wskazniki(std::vector<std::string>& teksty) {
    std::vector<char*> wskazniki;
    for (std::string& tekst : teksty)
        wskazniki.push_back(tekst.data());
    wskazniki.push_back(nullptr);
    return wskazniki;
}

}  // namespace

TWynikProcesu Uruchom(const std::string& program, const std::vector<std::string>& argumenty,
                      const std::map<std::string, std::string>& zmienne) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), argumenty.begin(), argumenty.end());
    std::vector<std::string> envp = Srodowisko(zmienne);
    int potok[2];
    if (pipe(potok) != 0)
        throw std::runtime_error("pipe");
    posix_spawn_file_actions_t akcje;
    posix_spawn_file_actions_init(&akcje);
    posix_spawn_file_actions_adddup2(&akcje, potok[1], 1);
    posix_spawn_file_actions_addclose(&akcje, potok[0]);
    posix_spawn_file_actions_addclose(&akcje, potok[1]);
    pid_t proces = 0;
    // The program is taken as a path, with no search through PATH. Failure comes back as the
    // return value, not through errno.
    const int blad = posix_spawn(&proces, program.c_str(), &akcje, nullptr, Wskazniki(argv).data(),
                                 Wskazniki(envp).data());
    posix_spawn_file_actions_destroy(&akcje);
    // The parent must give up its own write end, or read would never report the end of the output.
    close(potok[1]);
    TWynikProcesu wynik;
    if (blad != 0) {
        close(potok[0]);
        throw std::runtime_error("cannot start " + program);
    }
    char bufor[4096];
    // Waiting first could hang: a child that fills the pipe blocks until somebody reads from it.
    for (ssize_t ile; (ile = read(potok[0], bufor, sizeof bufor)) > 0;)
        wynik.Wyjscie.append(bufor, static_cast<std::size_t>(ile));
    close(potok[0]);
    int status = 0;
    waitpid(proces, &status, 0);
    // A child ended by a signal has no exit code and gives -1.
    wynik.KodWyjscia = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return wynik;
}

}  // namespace testowe
