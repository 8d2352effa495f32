// The sheet map: which student each per-student sheet was printed for. `sheetform` writes it
// beside the forms' PDF; `sheetscore` links each record to its student through it.
//
// The file: UTF-8 (a byte-order mark accepted), lines ending in "\n" (CR LF accepted), fields
// separated by semicolons, quoted as delimited_fields.h says; the first line is exactly
// sheetMapHeader, then one line per page in page order: the four numbers, the variant (0..7),
// the album number, surname and first name.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "recognisers/scoring/sheet_code.h"

namespace scoring {

inline constexpr std::string_view sheetMapHeader = "A;B;C;D;wariant;numerAlbumu;nazwisko;imie";

struct Student {
    std::string album;
    std::string surname;
    std::string firstName;
    bool operator==(const Student&) const = default;
};

// One page of per-student forms.
struct StudentSheet {
    SheetCode code;
    Student student;
    bool operator==(const StudentSheet&) const = default;
};

// The map's text, header first. Throws std::invalid_argument for a code out of range.
std::string formatSheetMap(const std::vector<StudentSheet>& pages);

// A page of a map as read, with where it was read.
struct MappedSheet {
    StudentSheet sheet;
    std::string file;
    int line = 0;
};

// The pages of a map's text, checked: the header, eight fields a line, numbers that are the
// valid code of a sheet, a variant equal to C, an album number on every line, no album number
// with two codes and no code given twice. Throws InputError naming `file` and the line.
std::vector<MappedSheet> readSheetMap(std::string_view text, const std::string& file);

// readSheetMap of the file at `path`.
std::vector<MappedSheet> readSheetMapFile(const std::string& path);

// The pages of one or more maps (a reprinted sheet comes with a map of its own, so one student may
// have several codes). Students in the order of their first page.
class SheetMap {
  public:
    // Adds the pages of another map. Throws InputError when a code already belongs to another
    // student; a code given again for the same student is taken once.
    void add(const std::vector<MappedSheet>& pages);

    // The page of the code; null when no map has it.
    const MappedSheet* find(SheetCode code) const;
    // The first page of the album number; null when no map has it.
    const MappedSheet* findStudent(std::string_view album) const;
    // Every student once, in the order of their first page.
    const std::vector<const MappedSheet*>& students() const { return students_; }
    bool empty() const { return pages_.empty(); }

  private:
    std::deque<MappedSheet> pages_;  // a deque, so that the pointers below stay valid
    std::unordered_map<int, const MappedSheet*> byCode_;
    std::unordered_map<std::string, const MappedSheet*> byAlbum_;
    std::vector<const MappedSheet*> students_;
};

}  // namespace scoring
