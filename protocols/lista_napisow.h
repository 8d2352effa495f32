#pragma once
// An ordered list of 8-bit text lines with the lookups the protocols use.

#include <string>
#include <string_view>
#include <vector>

namespace protocols {

class TListaNapisow {
  public:
    int Count() const { return static_cast<int>(linie_.size()); }
    const std::string& Strings(int indeks) const;
    void Put(int indeks, std::string linia);
    int Add(std::string linia);
    void Delete(int indeks);
    void Clear() { linie_.clear(); }
    // Replaces the lines by copies of the other list's lines.
    void Assign(const TListaNapisow& inna) { linie_ = inna.linie_; }

    // The first line equal to the text, letter case ignored (Polish rules); -1 when none.
    int IndexOf(std::string_view tekst) const;
    // The text after the first "=" of the first line whose text before it equals
    // the name, letter case ignored; empty when no line matches.
    std::string Values(std::string_view nazwa) const;

    std::string CommaText() const;

  private:
    void SprawdzIndeks(int indeks) const;

    std::vector<std::string> linie_;
};

}  // namespace protocols
