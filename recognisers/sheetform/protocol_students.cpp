/*
 * Turns a protocol file into the list of students that forms are printed for. The file is loaded,
 * its warnings are passed on, its rows are sorted and copied out as text converted from code page
 * 1250, and the finished list is checked as a whole. One bad row refuses the entire protocol, so a
 * caller never gets a partial list.
 */
#include "recognisers/sheetform/protocol_students.h"

#include <map>
#include <stdexcept>

#include "protocols/plik_tekstowy.h"
#include "protocols/protokol.h"
#include "protocols/tekst_polski.h"
#include "recognisers/scoring/code_page.h"

namespace sheetform {
namespace {

std::string utf8(std::string_view cp1250) {
    return scoring::fromCp1250(protocols::Przytnij(cp1250));
}

scoring::Student student(const TProtokol& protocol, int row) {
    return {utf8(protocol.PobierzPole(row, "numerAlbumu")),
            utf8(protocol.PobierzPole(row, "nazwisko")), utf8(protocol.PobierzPole(row, "imie"))};
}

// For messages: "Jan Nowak" in quotes, or "Nowak" alone, without a leading space, when the first
// name is empty.
std::string named(const scoring::Student& s) {
    return "\"" + s.firstName + (s.firstName.empty() ? "" : " ") + s.surname + "\"";
}

void check(const std::vector<scoring::Student>& students, const std::string& path) {
    if (students.empty())
        throw std::invalid_argument(path + " lists no students");
    // Points into `students`, which does not change while the map lives.
    std::map<std::string, const scoring::Student*> albums;
    for (const scoring::Student& s : students) {
        // Tested before the name, so a row with neither is reported for its album number, and the
        // message then leaves out the "for" part.
        if (s.album.empty())
            throw std::invalid_argument(
                path +
                ": a student row without an album number "
                "(numerAlbumu)" +
                (s.surname.empty() && s.firstName.empty() ? std::string() : ", for " + named(s)));
        if (s.surname.empty() && s.firstName.empty())
            throw std::invalid_argument(path + ": the student of album number " + s.album +
                                        " has no name (nazwisko, imie)");
        // emplace keeps an entry that is already there, so on a duplicate `known` is the earlier
        // student and the message can name both, the earlier one first.
        const auto [known, added] = albums.emplace(s.album, &s);
        if (!added)
            throw std::invalid_argument(path + ": the album number " + s.album +
                                        " stands twice, for " + named(*known->second) + " and " +
                                        named(s));
    }
}

}  // namespace

std::vector<scoring::Student> protocolStudents(const std::string& path, const Warn& warn) {
    // A missing file is a std::runtime_error, while contents that check() refuses are a
    // std::invalid_argument; callers can tell the two apart.
    if (!protocols::PlikIstnieje(path))
        throw std::runtime_error("cannot read " + path + ": no such file");
    TProtokol protocol(path);
    // Passed on before the check, so the warnings are heard even when the protocol is then
    // refused.
    for (const protocols::TOstrzezenie& warning : protocol.Ostrzezenia)
        warn(path + ":" + std::to_string(warning.Linia) + ": ostrzeżenie: " + utf8(warning.Opis));
    // The grade sheet lists the rows as they stand sorted.
    protocol.Studenci.Posortuj();
    std::vector<scoring::Student> students;
    for (int row = 0; row < protocol.Studenci.Count(); ++row)
        students.push_back(student(protocol, row));
    check(students, path);
    return students;
}

}  // namespace sheetform
