// Protocol files as the university's are written, for the per-student forms.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sheetform_test {

struct ProtocolStudent {
    std::string album;  // UTF-8, as all three
    std::string surname;
    std::string firstName;
};

// Writes a protocol file: Windows-1250, CR LF, [Naglowek] with DaneRekordu, then [ListaStudentow]
// with one row per student in the order given.
void writeProtocol(const std::filesystem::path& file, const std::vector<ProtocolStudent>& students);

// Forty students in the order their grade sheet lists them (Polish alphabetical order of the
// surname, then the first name): Ą after A, Ł after L, Ś after S, Ź and Ż after Z, so that the
// order of the bytes differs; one with two first names and a double surname. Their album numbers
// are not in that order.
const std::vector<ProtocolStudent>& fortyStudents();

// The same students in the order a protocol file may list them.
std::vector<ProtocolStudent> shuffled(const std::vector<ProtocolStudent>& students);

}  // namespace sheetform_test
