#pragma once
// A protocol list on the in-memory office, with the messages and warnings it writes.

#include <gtest/gtest.h>

#include <sstream>

#include "protocols/lista_protokolow.h"
#include "workbooks/writers/test_support/fake_office.h"
#include "workbooks/writers/test_support/protokol_testowy.h"

class WriterTest : public ::testing::Test {
  protected:
    void SetUp() override { lista_.UstawKatalog("/narzedzia/"); }

    // Adds a protocol file (or list) named /dane/<name> with the rows.
    void Dodaj(const std::string& nazwa, const std::vector<std::string>& wiersze,
               const std::vector<std::string>& naglowek = testsupport::Naglowek) {
        const std::string plik = "/dane/" + nazwa;
        auto protokol = std::make_unique<TProtokol>(plik);
        protokol->WczytajTekst(testsupport::Protokol(naglowek, wiersze));
        lista_.Dodaj(plik, std::move(protokol));
    }

    // The header lines with `linia` put first.
    static std::vector<std::string> withFirstLine(std::vector<std::string> naglowek,
                                                  const std::string& linia) {
        naglowek.insert(naglowek.begin(), linia);
        return naglowek;
    }

    std::string Wyjscie() const { return wyjscie_.str(); }
    std::string Ostrzezenia() const { return ostrzezenia_.str(); }

    std::ostringstream wyjscie_;
    std::ostringstream ostrzezenia_;
    TListaProtokolow lista_{protocols::TWyjscie(wyjscie_, "UTF-8"),
                            protocols::TWyjscie(ostrzezenia_, "UTF-8")};
    testsupport::FakeOffice excel_;
    int pominiete_ = 0;
};
