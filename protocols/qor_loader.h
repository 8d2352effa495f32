#pragma once
// Splits one line of delimited text into its fields.

#include <string>

#include "protocols/lista_napisow.h"

class TQorLoader {
  public:
    char FieldSeparator() const { return separator_; }
    void SetFieldSeparator(char znak) { separator_ = znak; }
    char TextQuote() const { return cudzyslow_; }
    void SetTextQuote(char znak) { cudzyslow_ = znak; }

    const std::string& Text() const { return tekst_; }
    // Stores the line and splits it, replacing every field.
    void SetText(std::string tekst);

    const protocols::TListaNapisow& FieldsValues() const { return pola_; }
    // Whether a quoted field of the last line lacks its closing quote.
    bool UnclosedQuote() const { return niezamkniety_; }
    void SetFieldsValues(const protocols::TListaNapisow& pola) { pola_.Assign(pola); }

  private:
    void Podziel();

    char separator_ = ',';
    std::string tekst_;
    protocols::TListaNapisow pola_;
    char cudzyslow_ = '"';
    bool niezamkniety_ = false;
};
