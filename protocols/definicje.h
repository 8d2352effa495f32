#pragma once
// TLista: text lines, each with an attached object that the list owns.

#include <memory>
#include <string>
#include <utility>
#include <vector>

template <class T>
class TLista {
  public:
    int Count() const { return static_cast<int>(wpisy_.size()); }

    // Appends the line with its object and returns its index.
    int Dodaj(std::string napis, std::unique_ptr<T> obiekt) {
        wpisy_.emplace_back(std::move(napis), std::move(obiekt));
        return Count() - 1;
    }
    // Deletes one line and frees its object; an invalid index changes nothing.
    void Usun(int indeks) {
        if (CzyIndeks(indeks))
            wpisy_.erase(wpisy_.begin() + indeks);
    }
    // Deletes every line and frees its object, the last line first.
    void Wyczysc() {
        while (Count() > 0)
            Usun(Count() - 1);
    }
    // The line's text, or the empty text for an invalid index.
    std::string Napis(int indeks) const {
        return CzyIndeks(indeks) ? wpisy_[Pozycja(indeks)].first : std::string();
    }
    // The line's object, or null for an invalid index.
    T* Obiekt(int indeks) const {
        return CzyIndeks(indeks) ? wpisy_[Pozycja(indeks)].second.get() : nullptr;
    }

  private:
    bool CzyIndeks(int indeks) const { return indeks >= 0 && indeks < Count(); }
    static std::size_t Pozycja(int indeks) { return static_cast<std::size_t>(indeks); }

    std::vector<std::pair<std::string, std::unique_ptr<T>>> wpisy_;
};
