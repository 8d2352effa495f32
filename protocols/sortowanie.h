#pragma once
// A merge sort that stays within bounds even for an inconsistent comparison
// (one that is not a strict weak order): every step only compares two elements
// and moves them between fixed ranges.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace protocols {

template <class T, class Mniejsze>
void SortujScalajac(std::vector<T>& elementy, Mniejsze mniejsze) {
    const std::size_t liczba = elementy.size();
    std::vector<T> bufor(liczba);
    for (std::size_t szerokosc = 1; szerokosc < liczba; szerokosc *= 2) {
        for (std::size_t lewy = 0; lewy < liczba; lewy += 2 * szerokosc) {
            const std::size_t srodek = std::min(lewy + szerokosc, liczba);
            const std::size_t prawy = std::min(lewy + 2 * szerokosc, liczba);
            std::size_t i = lewy;
            std::size_t j = srodek;
            std::size_t k = lewy;
            while (i < srodek && j < prawy)
                bufor[k++] =
                    std::move(mniejsze(elementy[j], elementy[i]) ? elementy[j++] : elementy[i++]);
            while (i < srodek)
                bufor[k++] = std::move(elementy[i++]);
            while (j < prawy)
                bufor[k++] = std::move(elementy[j++]);
        }
        elementy.swap(bufor);
    }
}

}  // namespace protocols
