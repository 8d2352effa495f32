// The grade sheets and annexes of a run written twice on one engine: with every cell write sent
// at once by the plain call for it, and batched as tabulis2 sends them. The workbooks must be
// the same bytes (their Workbook streams, read by python3-xlrd; only the document properties
// hold the time of saving).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "protocols/lista_protokolow.h"
#include "protocols/tabulis2/generuj.h"
#include "protocols/tabulis2/test_support/duzy_protokol.h"
#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/temporary_directory.h"
#include "workbooks/office/test_support/office_test_environment.h"
#include "workbooks/office/test_support/xlrd_sheet.h"
#include "workbooks/writers/test_support/protokol_testowy.h"

namespace {

// Connections of the engine whose writes are sent one by one.
class OneByOne : public office::Connector {
  public:
    explicit OneByOne(office::Engine& engine) : engine_(engine) {}
    std::unique_ptr<office::Application> connect() override {
        return engine_.connect(office::Sending::OneByOne);
    }

  private:
    office::Engine& engine_;
};

struct SendingCase {
    const char* name;
    std::string protocol;
    std::string list;
    std::vector<std::string> workbooks;
};

void PrintTo(const SendingCase& c, std::ostream* out) {
    *out << c.name;
}

// A second attempt (the attempt column) with the values Excel reads as numbers, dates or texts,
// grades that are null, a text or outside the table, scales that are no number, a student in
// arrears and one without a person number.
SendingCase AttemptColumnAndOddValues() {
    std::vector<std::string> header = testsupport::Naglowek;
    header.insert(header.begin(), "TypEgzaminu=DRUGI TERMIN");
    return {"AttemptColumnAndOddValues",
            testsupport::Protokol(header, {"7;K-1;Kurs;1;0011;Zet;Ala;2026-01-30;=1+2;G1;T;2;db;0",
                                           "7;K-1;Kurs;2;;B\xB9k;Ola;3,5;-x;007;N;3;;x",
                                           "7;K-1;Kurs;3;33;Lis;Ewa;1;S1;G1;N;;PLAGIAT;-3",
                                           "7;K-1;Kurs;4;44;Kot;Jan;1;S1;G1;t;1;5;2"}),
            testsupport::Protokol({}, {";;;9;99;Nowy;Tomasz;2;S2;G3;N;1;+db;3"}),
            {"egz_7.xls", "egz_7_aneks.xls"}};
}

const SendingCase Cases[] = {
    {"ThreeProtocolsAndAList",
     testsupport::DuzyProtokol(),
     testsupport::DuzaLista(),
     {"egz_300.xls", "egz_301.xls", "egz_302.xls", "egz_300_aneks.xls"}},
    AttemptColumnAndOddValues(),
};

class BatchedSending : public testing::TestWithParam<SendingCase> {
  protected:
    // The Workbook-stream digest of every workbook the case writes through the connector.
    std::map<std::string, std::string> Written(office::Connector& connector) const {
        const testsupport::TemporaryDirectory dir;
        std::ostringstream messages;
        TListaProtokolow lista(protocols::TWyjscie(messages, "UTF-8"));
        lista.UstawKatalog(std::string(TOOL_DIR) + "/");
        for (const auto& [name, bytes] :
             {std::pair{"egz.txt", GetParam().protocol}, std::pair{"lista.txt", GetParam().list}}) {
            const std::string file = dir.file(name).string();
            testsupport::writeFile(file, bytes);
            lista.Dodaj(file, std::make_unique<TProtokol>(file));
        }
        EXPECT_TRUE(Generuj(lista, connector)) << messages.str();
        std::map<std::string, std::string> digests;
        for (const std::string& workbook : GetParam().workbooks)
            digests[workbook] = office::inspect::workbookStreamDigest(dir.file(workbook).string());
        return digests;
    }
};

TEST_P(BatchedSending, GivesTheWorkbooksOfWritesSentOneByOne) {
    office::Engine& engine = testsupport::OfficeEnvironment::engine();
    OneByOne oneByOne(engine);
    const std::map<std::string, std::string> plain = Written(oneByOne);
    const std::map<std::string, std::string> batched = Written(engine);
    EXPECT_EQ(batched, plain);
}

INSTANTIATE_TEST_SUITE_P(Runs, BatchedSending, testing::ValuesIn(Cases), testsupport::CaseName());

}  // namespace
