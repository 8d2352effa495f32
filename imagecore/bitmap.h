// Word-packed bit vector: bit b of word w is bit position 32 * w + b.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "imagecore/string_append.h"

template <class W>
class BitmapT {
  public:
    using Word = W;
    static constexpr unsigned bitsPerWord = sizeof(W) * 8;
    static constexpr W noBit = ~W(0);
    // From this length on, the byte count would need more than 31 bits.
    static constexpr W tooLong = W(1) << (bitsPerWord - 2);

    // The words are owned: allocated by setupBitmapMem, released by the destructor.
    W length;
    W* words;
    W* wordsEnd;

    BitmapT(int wordCount, bool clear)
        : length(static_cast<W>(wordCount)), words(nullptr), wordsEnd(nullptr) {
        setupBitmapMem();
        if (clear)
            clearAll();
    }

    BitmapT(const BitmapT& other) : length(other.length), words(nullptr), wordsEnd(nullptr) {
        setupBitmapMem();
        std::copy(other.words, other.wordsEnd, words);
    }

    BitmapT(BitmapT&& other) noexcept
        : length(other.length), words(other.words), wordsEnd(other.wordsEnd) {
        other.length = 0;
        other.words = other.wordsEnd = nullptr;
    }

    BitmapT& operator=(const BitmapT& other) {
        if (this != &other) {
            BitmapT copy(other);
            swapWords(copy);
        }
        return *this;
    }

    BitmapT& operator=(BitmapT&& other) noexcept {
        swapWords(other);
        return *this;
    }

    ~BitmapT() { delete[] words; }

    // Throws when the byte count of `wordCount` words would need more than 31 bits.
    static void checkLength(W wordCount) {
        if (wordCount >= tooLong) {
            std::string text;
            text << "Requested bitmap length of " << wordCount
                 << " words exceeds the size of long (when counted in bytes)";
            throw std::runtime_error(text);
        }
    }

    void setupBitmapMem() {
        words = wordsEnd = nullptr;
        checkLength(length);
        if (length == 0)
            return;
        try {
            words = new W[length];
        } catch (const std::bad_alloc&) {
            std::string text;
            text << "Memory request for bitmap of " << W(length * sizeof(W)) << " bytes failed";
            throw std::runtime_error(text);
        }
        wordsEnd = words + length;
    }

    BitmapT& operator+=(const BitmapT& other) {
        if (length != other.length)
            // A C string, not an exception object: the recognisers end with exit status 3 on it.
            throw "Request to add two bitmaps of different length\n";
        for (W i = 0; i < length; ++i)
            words[i] |= other.words[i];
        return *this;
    }

    BitmapT& operator*=(const BitmapT& other) {
        if (length != other.length)
            // A C string, as in operator+=.
            throw "Request to multiply two bitmaps of different length\n";
        for (W i = 0; i < length; ++i)
            words[i] &= other.words[i];
        return *this;
    }

    BitmapT& operator-=(const BitmapT& other) {
        if (length != other.length) {
            std::string text;
            text << "Request to subtract two bitmaps of different length: " << length << " and "
                 << other.length;
            throw std::runtime_error(text);
        }
        for (W i = 0; i < length; ++i)
            words[i] &= ~other.words[i];
        return *this;
    }

    // The 1 bits of one word, counted in parallel within the word: the library's count is a
    // function call on processors without a count instruction, and this loop vectorises.
    static constexpr int bitCount(W word) {
        if constexpr (sizeof(W) == 4) {
            word = word - ((word >> 1) & 0x55555555u);
            word = (word & 0x33333333u) + ((word >> 2) & 0x33333333u);
            word = (word + (word >> 4)) & 0x0F0F0F0Fu;
            return static_cast<int>((word * 0x01010101u) >> 24);
        } else {
            return std::popcount(word);
        }
    }

    // Number of 1 bits, padding bits included.
    int cardinality() const {
        int count = 0;
        for (const W* w = words; w != wordsEnd; ++w)
            count += bitCount(*w);
        return count;
    }

    void clearAll() { std::fill(words, wordsEnd, W(0)); }

    void invert() {
        for (W* w = words; w != wordsEnd; ++w)
            *w = ~*w;
    }

    // The first 1 bit at a position >= from, or noBit; zero words are skipped whole.
    W nextBit(W from) const {
        W wordIndex = from / bitsPerWord;
        if (from == noBit || wordIndex >= length)
            return noBit;
        W word = words[wordIndex] & (~W(0) << (from % bitsPerWord));
        while (word == 0) {
            if (++wordIndex == length)
                return noBit;
            word = words[wordIndex];
        }
        return wordIndex * bitsPerWord + static_cast<W>(std::countr_zero(word));
    }

  protected:
    void swapWords(BitmapT& other) noexcept {
        std::swap(length, other.length);
        std::swap(words, other.words);
        std::swap(wordsEnd, other.wordsEnd);
    }
};

using Bitmap = BitmapT<uint32_t>;
