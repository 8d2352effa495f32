#pragma once
// The spreadsheet automation the workbook writers use: the operations of the
// Excel object model they rely on, implemented on a headless LibreOffice.
// Texts are 8-bit Windows-1250 strings, as the protocol files hold them.

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

namespace office {

// A failure of the office engine or of one of its operations; the message is UTF-8.
class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The office engine itself is gone (it died or its connection broke): no
// further operation can succeed.
class EngineLost : public Error {
  public:
    using Error::Error;
};

// How long a running engine (on TABULIS_OFFICE_PIPE) that has taken a connection may take to
// answer it: TABULIS_OFFICE_ANSWER_SECONDS, a whole number from 1 to 3600, or 60 when unset.
// Throws Error for any other value.
inline constexpr std::chrono::seconds defaultAnswerLimit{60};
std::chrono::seconds answerLimit();

// An engine took a connection but did not answer it in time.
class EngineSilent : public Error {
  public:
    using Error::Error;
};

// A fixed-point decimal with four decimal places (1.5 is 15000).
struct Fixed {
    std::int64_t tenThousandths = 0;
    bool operator==(const Fixed&) const = default;
};

// Null, a text, an integer, a boolean, a fixed-point decimal or (read only) a plain number.
using CellValue = std::variant<std::monostate, std::string, std::int32_t, bool, Fixed, double>;

// The locale number formats are written in, such as pl-PL.
struct Locale {
    std::string language;
    std::string country;
};

enum class HorizontalAlignment { General = 1, Left = -4131, Center = -4108, Right = -4152 };

class Range {
  public:
    virtual ~Range() = default;
    virtual void setValue(const CellValue& value) = 0;
    // The value of the first cell; an empty cell gives null.
    virtual CellValue value() const = 0;
    // A formula in Excel's English grammar, such as =IF(A1="",1,2).
    virtual void setFormula(const std::string& formula) = 0;
    virtual void setNumberFormat(const std::string& format, const Locale& locale) = 0;
    virtual void setHorizontalAlignment(HorizontalAlignment alignment) = 0;
    virtual void setBold(bool bold) = 0;
    virtual void setItalic(bool italic) = 0;
    // An entry of Excel's default 56-colour palette, 1 to 56.
    virtual void setColorIndex(int index) = 0;
    virtual void setLocked(bool locked) = 0;
    virtual void setEntireColumnHidden(bool hidden) = 0;
    // The rows of the range as high as the lines of their texts need (Rows.AutoFit), also for
    // texts that wrap in merged cells.
    virtual void autoFitRows() = 0;
};

class Worksheet {
  public:
    virtual ~Worksheet() = default;
    virtual std::unique_ptr<Range> range(const std::string& cell) = 0;
    virtual std::unique_ptr<Range> range(const std::string& firstCell,
                                         const std::string& lastCell) = 0;
    // The left part of the page footer (PageSetup.LeftFooter), a plain text on every page.
    virtual void setLeftFooter(const std::string& text) = 0;
    // The text as the left part of the page footer holds it whole: the text itself, or else its
    // longest beginning followed by `mark`. A text holds when, printed, it ends before the
    // centre part of the footer begins and the footer keeps within the 255 characters of an
    // Excel 97 footer.
    virtual std::string fittedLeftFooter(const std::string& text, const std::string& mark) = 0;
};

class Workbook {
  public:
    virtual ~Workbook() = default;
    virtual std::unique_ptr<Worksheet> worksheet(const std::string& name) = 0;
    // Saves in the Excel 97 format under the file name (when saveChanges) and closes.
    virtual void close(bool saveChanges, const std::string& fileName) = 0;
};

// A connection to the office engine; destroying it disconnects without
// closing the workbooks that are still open.
class Application {
  public:
    virtual ~Application() = default;
    virtual void setDisplayAlerts(bool display) = 0;
    virtual void openWorkbook(const std::string& fileName) = 0;
    // A new workbook based on the template; it becomes the active workbook.
    virtual std::unique_ptr<Workbook> addWorkbook(const std::string& templateFileName) = 0;
    // Runs "workbook!macro" of an open workbook on the active workbook.
    virtual void run(const std::string& macroReference, const CellValue& argument) = 0;
};

// How the cell writes of a connection reach the engine: Batched, gathered and sent together
// before anything reads the workbook, runs a macro or saves it (far fewer engine calls); or
// OneByOne, each at once with the plain call for it, the straightforward way that must give the
// same workbooks.
enum class Sending { Batched, OneByOne };

// Gives connections to an office engine.
class Connector {
  public:
    virtual ~Connector() = default;
    virtual std::unique_ptr<Application> connect() = 0;
};

// The office engine of one run. When TABULIS_OFFICE_PIPE is set, the instance
// listening on that pipe, never shut down by us (an error when none listens), where the
// workbooks opened through this object and still open are closed when it is destroyed;
// otherwise one started on first use, on a pipe name and private profile of
// its own, and shut down when the engine is destroyed or the process dies.
class Engine : public Connector {
  public:
    Engine();
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // A connection whose writes are batched.
    std::unique_ptr<Application> connect() override;
    std::unique_ptr<Application> connect(Sending sending);
    // The pipe of the engine; empty before an engine of our own is started.
    const std::string& pipeName() const;

    struct State;

  private:
    std::unique_ptr<State> state_;
};

// Makes SIGINT and SIGTERM end the engine this process started (and remove its
// profile) before the signal ends the process as usual.
void endStartedEngineOnSignals();

}  // namespace office
