/*
 * Implements the office engine interfaces in memory: connect gives an Application, addWorkbook a
 * Workbook on a fresh FakeSheet, and its worksheets and ranges change the cells of that sheet
 * directly. The objects share one FakeOffice by reference for the call log, the failure settings
 * and the saved sheets, so it must outlive them. Worksheets and ranges hold plain references to
 * the sheet, which lives as long as its Workbook, or as long as the Application has it as its
 * latest. A sheet reaches FakeOffice::saved only through close with saveChanges set.
 */
#include "workbooks/writers/test_support/fake_office.h"

#include <stdexcept>

#include "workbooks/office/footer_text.h"

namespace testsupport {
namespace {

// Gives the text of a macro argument for the call log; a value that is not text, a 32-bit integer
// or a bool, such as an empty one, shows as "?".
std::string Describe(const office::CellValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* integer = std::get_if<std::int32_t>(&value))
        return std::to_string(*integer);
    if (const auto* boolean = std::get_if<bool>(&value))
        return *boolean ? "true" : "false";
    return "?";
}

// The cells of a block such as D10:H12 (single-letter columns).
std::vector<std::string> CellsOf(const std::string& first, const std::string& last) {
    std::vector<std::string> names;
    // Names come out row by row: D10:H12 gives D10 to H10, then D11 to H11, then D12 to H12, 15 in
    // all. Only the first character is taken as the column, so AA10 would make std::stoi fail on
    // "A10".
    for (int row = std::stoi(first.substr(1)); row <= std::stoi(last.substr(1)); ++row)
        for (char column = first[0]; column <= last[0]; ++column)
            names.push_back(column + std::to_string(row));
    return names;
}

class Range : public office::Range {
  public:
    Range(FakeOffice& office, FakeSheet& sheet, std::vector<std::string> names)
        : office_(office), sheet_(sheet), names_(std::move(names)) {}

    void setValue(const office::CellValue& value) override {
        // The check comes before the change, so a refused text leaves the cells as they were. An
        // empty failingText means no failure; without that test, writing an empty string would
        // throw.
        if (const auto* text = std::get_if<std::string>(&value);
            text && !office_.failingText.empty() && *text == office_.failingText)
            throw office::Error("cannot write " + *text);
        each([&](FakeCell& cell) { cell.value = value; });
    }
    office::CellValue value() const override {
        // Only the first cell of the range is read, and find is used so that reading does not
        // create a cell; one never touched reads as an empty value.
        const auto found = sheet_.cells.find(names_.front());
        return found == sheet_.cells.end() ? office::CellValue() : found->second.value;
    }
    void setFormula(const std::string& formula) override {
        // The formula is stored as text beside the value and is not calculated, so value() still
        // returns what setValue last put there.
        each([&](FakeCell& cell) { cell.formula = formula; });
    }
    void setNumberFormat(const std::string& format, const office::Locale& locale) override {
        each([&](FakeCell& cell) {
            cell.numberFormat = format;
            cell.formatLocale = locale;
        });
    }
    void setHorizontalAlignment(office::HorizontalAlignment alignment) override {
        each([&](FakeCell& cell) {
            cell.centred = alignment == office::HorizontalAlignment::Center;
        });
    }
    void setBold(bool bold) override {
        each([&](FakeCell& cell) { cell.bold = bold; });
    }
    void setItalic(bool italic) override {
        each([&](FakeCell& cell) { cell.italic = italic; });
    }
    void setColorIndex(int index) override {
        each([&](FakeCell& cell) { cell.colorIndex = index; });
    }
    void setLocked(bool locked) override {
        each([&](FakeCell& cell) { cell.locked = locked; });
    }
    void autoFitRows() override {
        // The row is the name without its column letter, so B5:B6 adds "5" and "6"; several cells
        // of one row add it once.
        for (const std::string& name : names_)
            sheet_.fittedRows.insert(name.substr(1));
    }
    void setEntireColumnHidden(bool hidden) override {
        for (const std::string& name : names_)
            if (hidden)
                sheet_.hiddenColumns.insert(name.substr(0, 1));
    }

  private:
    template <class Change>
    void each(Change change) {
        // operator[] creates a missing cell with the defaults of FakeCell, so even a pure
        // formatting call makes FakeSheet::has true for that cell.
        for (const std::string& name : names_)
            change(sheet_.cells[name]);
    }

    FakeOffice& office_;
    FakeSheet& sheet_;
    std::vector<std::string> names_;
};

class Worksheet : public office::Worksheet {
  public:
    Worksheet(FakeOffice& office, FakeSheet& sheet) : office_(office), sheet_(sheet) {}
    std::unique_ptr<office::Range> range(const std::string& cell) override {
        return std::make_unique<Range>(office_, sheet_, std::vector<std::string>{cell});
    }
    std::unique_ptr<office::Range> range(const std::string& first,
                                         const std::string& last) override {
        return std::make_unique<Range>(office_, sheet_, CellsOf(first, last));
    }
    void setLeftFooter(const std::string& text) override { sheet_.leftFooter = text; }
    std::string fittedLeftFooter(const std::string& text, const std::string& mark) override {
        // Room is measured in bytes, which equals characters for Windows-1250 text: with
        // footerRoom 60, a candidate of 60 bytes fits and one of 61 does not.
        return office::shortenedToHold(text, mark, [&](const std::string& candidate) {
            return candidate.size() <= office_.footerRoom;
        });
    }

  private:
    FakeOffice& office_;
    FakeSheet& sheet_;
};

class Workbook : public office::Workbook {
  public:
    Workbook(FakeOffice& office, std::shared_ptr<FakeSheet> sheet)
        : office_(office), sheet_(std::move(sheet)) {}
    std::unique_ptr<office::Worksheet> worksheet(const std::string& name) override {
        if (name != "Arkusz1")
            throw office::Error("no sheet " + name);
        return std::make_unique<Worksheet>(office_, *sheet_);
    }
    void close(bool saveChanges, const std::string& fileName) override {
        // The call is logged before anything can fail, so a refused save still shows in calls but
        // not in saved or savedInOrder.
        office_.calls.push_back((saveChanges ? "close " : "discard ") + fileName);
        if (!saveChanges)
            return;
        if (fileName == office_.failingFile)
            throw office::Error("cannot save " + fileName);
        // The sheet is copied, so later changes to it do not reach the saved one. Saving again
        // under the same name replaces the map entry but adds a second one to savedInOrder.
        office_.saved[fileName] = *sheet_;
        office_.savedInOrder.push_back(fileName);
    }

  private:
    FakeOffice& office_;
    std::shared_ptr<FakeSheet> sheet_;
};

class Application : public office::Application {
  public:
    explicit Application(FakeOffice& office) : office_(office) {}
    void setDisplayAlerts(bool) override {}
    void openWorkbook(const std::string& fileName) override {
        // The log keeps the part after the last "/"; with no slash, npos + 1 wraps to 0 and the
        // whole name stays.
        office_.calls.push_back("open " + fileName.substr(fileName.find_last_of('/') + 1));
    }
    std::unique_ptr<office::Workbook> addWorkbook(const std::string& templateFileName) override {
        office_.calls.push_back("add " +
                                templateFileName.substr(templateFileName.find_last_of('/') + 1));
        active_ = std::make_shared<FakeSheet>();
        return std::make_unique<Workbook>(office_, active_);
    }
    void run(const std::string& macroReference, const office::CellValue& argument) override {
        // The macro is only logged, so cells it might change in a real engine keep the values the
        // writer gave them.
        office_.calls.push_back("run " + macroReference + "(" + Describe(argument) + ")");
    }

  private:
    FakeOffice& office_;
    std::shared_ptr<FakeSheet> active_;
};

}  // namespace

const FakeCell& FakeSheet::at(const std::string& name) const {
    const auto found = cells.find(name);
    // Throws for a cell never touched, so that a test cannot mistake it for one holding default
    // values.
    if (found == cells.end())
        throw std::out_of_range("no cell " + name);
    return found->second;
}

std::unique_ptr<office::Application> FakeOffice::connect() {
    if (refuseConnection)
        throw office::Error("no office engine");
    return std::make_unique<Application>(*this);
}

}  // namespace testsupport
