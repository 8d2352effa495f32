/*
 * Builds the protocol files that the per-student tests feed to the program, and the students
 * listed in them. fortyStudents gives the expected order, shuffled gives a fixed different order
 * for the file, and writeProtocol turns either into the bytes of a protocol.
 */
#include "recognisers/sheetform/test_support/protocol_files.h"

#include "recognisers/scoring/code_page.h"
#include "testsupport/files.h"

namespace sheetform_test {

void writeProtocol(const std::filesystem::path& file,
                   const std::vector<ProtocolStudent>& students) {
    std::string text =
        "[Naglowek]\r\nTypEgzaminu=PIERWSZY TERMIN\r\n"
        "DaneRekordu=numerProtokolu;kodPrzedmiotu;nazwaPrzedmiotu;numerAlbumu;nazwisko;imie;"
        "ocena\r\n"
        "[ListaStudentow]\r\n";
    // Seven fields to match the seven columns of DaneRekordu; the closing semicolon leaves the
    // last, ocena, empty. Values are not escaped, so a semicolon in a name would shift the
    // columns.
    for (const ProtocolStudent& s : students)
        text += "2027001;FIZ-1;Fizyka I;" + s.album + ";" + s.surname + ";" + s.firstName + ";\r\n";
    bool replaced = false;  // set for a character the code page lacks; the tests' names have none
    testsupport::writeFile(file, scoring::toCp1250(text, replaced));
}

// Tests derive serials and variants from a student's index and pick some by index, such as the
// double surname at 3, so inserting or moving a row changes what they expect. The list is built
// once and the reference stays valid.
const std::vector<ProtocolStudent>& fortyStudents() {
    static const std::vector<ProtocolStudent> students = {
        {"100917", "Adamczyk", "Anna"},
        {"100305", "Adamski", "Jan"},
        {"100482", "Bąk", "Łucja"},
        {"100006", "Brzęczyszczykiewicz-Żółtowska", "Maria Magdalena"},
        {"100771", "Cieślak", "Piotr"},
        {"100213", "Ćwik", "Ewa"},
        {"100650", "Dąbrowski", "Świętosław"},
        {"100038", "Dudek", "Zofia"},
        {"100599", "Ekiert", "Marek"},
        {"100144", "Fijałkowski", "Adam"},
        {"100826", "Gajewski", "Tomasz"},
        {"100371", "Górecki", "Żaneta"},
        {"100060", "Hałas", "Kamil"},
        {"100915", "Idzik", "Olga"},
        {"100278", "Jabłoński", "Michał"},
        {"100533", "Kowalczyk", "Agata"},
        {"100402", "Kowalski", "Jan"},
        {"100189", "Lis", "Beata"},
        {"100744", "Łuczak", "Paweł"},
        {"100021", "Łukasiewicz", "Jan"},
        {"100877", "Mazur", "Karolina"},
        {"100316", "Nowak", "Anna"},
        {"100695", "Nowicki", "Łukasz"},
        {"100452", "Ostrowski", "Rafał"},
        {"100108", "Ożóg", "Ignacy"},
        {"100960", "Pawlak", "Dorota"},
        {"100237", "Piątek", "Ewelina"},
        {"100584", "Rutkowski", "Szymon"},
        {"100019", "Sowa", "Iwona"},
        {"100803", "Szymański", "Grzegorz"},
        {"100361", "Śliwa", "Natalia"},
        {"100729", "Tomczak", "Wojciech"},
        {"100055", "Urban", "Halina"},
        {"100618", "Wiśniewska", "Łucja"},
        {"100944", "Wójcik", "Stanisław"},
        {"100172", "Wróbel", "Kinga"},
        {"100497", "Zając", "Jerzy"},
        {"100286", "Zieliński", "Aleksander"},
        {"100838", "Źrebiec", "Barbara"},
        {"100125", "Żak", "Edward"}};
    return students;
}

std::vector<ProtocolStudent> shuffled(const std::vector<ProtocolStudent>& students) {
    std::vector<ProtocolStudent> order;
    const std::size_t n = students.size();
    // Steps of 17 from 5 visit the indices 5, 22, 39, 16 and so on. As 17 and 40 share no factor,
    // each student comes exactly once; a list whose length is a multiple of 17 would repeat one
    // student throughout.
    for (std::size_t i = 0; i < n; ++i)
        order.push_back(students[(i * 17 + 5) % n]);
    return order;
}

}  // namespace sheetform_test
