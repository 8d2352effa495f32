// The grid of a binary image and the point set (black pixels) on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "imagecore/bitmap.h"
#include "imagecore/cref.h"
#include "imagecore/string_append.h"

template <class B, int D>
class EuclideanSpaceT {
    static_assert(D == 2, "only the two-dimensional grid is implemented");

  public:
    using Word = typename B::Word;
    static constexpr int bitsPerWord = B::bitsPerWord;

    int paddedBitWidth[D];
    int step[D + 1];
    int stepSum[D];
    int width;

    // size[0]: width in pixels, size[1]: rows. Rows are padded to whole words.
    explicit EuclideanSpaceT(const int* size) {
        // Unsigned arithmetic: a width near the int limit wraps instead of overflowing;
        // getWordLength refuses such a grid.
        const unsigned wholeWords =
            static_cast<unsigned>(size[0] / bitsPerWord + (size[0] % bitsPerWord != 0 ? 1 : 0));
        paddedBitWidth[0] = static_cast<int>(wholeWords * bitsPerWord);
        paddedBitWidth[1] = size[1];
        width = size[0];
        step[0] = 1;
        step[1] = paddedBitWidth[0];
        step[2] = static_cast<int>(static_cast<unsigned>(paddedBitWidth[0]) *
                                   static_cast<unsigned>(size[1]));
        stepSum[0] = 1;
        stepSum[1] = static_cast<int>(static_cast<unsigned>(paddedBitWidth[0]) + 1u);
    }

    int rows() const { return paddedBitWidth[1]; }

    // Words of one row: every row starts on a word boundary.
    int wordsPerRow() const { return paddedBitWidth[0] / bitsPerWord; }

    // The bits of a row's last word that are pixels; the others are padding.
    Word lastWordMask() const {
        const unsigned tail = static_cast<unsigned>(width) % bitsPerWord;
        return tail == 0 ? ~Word(0) : (Word(1) << tail) - 1;
    }

    int getWordLength() const {
        // A negative width or row count is taken as the huge unsigned number it is;
        // so is a padded row width beyond the int range.
        const Word wordsPerRow =
            static_cast<Word>((uint64_t(static_cast<Word>(width)) + bitsPerWord - 1) / bitsPerWord);
        const Word rowCount = static_cast<Word>(paddedBitWidth[1]);
        const int a = wordsPerRow >= 2 ? static_cast<int>(std::bit_width(wordsPerRow)) - 1 : 0;
        const int b = rowCount >= 2 ? static_cast<int>(std::bit_width(rowCount)) - 1 : 0;
        const uint64_t product = uint64_t(wordsPerRow) * rowCount;
        const bool negative = width < 0 || paddedBitWidth[0] < 0 || paddedBitWidth[1] < 0;
        if (negative || a + b > bitsPerWord || product > uint64_t(~Word(0))) {
            std::string text;
            text << "Size of unsigned long int is to small to contain the length of the bitmap:\n  "
                 << "paddedBitWidth[" << 1 << "]=" << rowCount << " length=" << wordsPerRow << "\n";
            throw std::runtime_error(text);
        }
        return static_cast<int>(product);
    }

    // A pixel as a linear bit index; the all-ones index means no point.
    struct Point {
        static constexpr Word none = ~Word(0);
        Word index;
        constexpr Point(Word i = none) : index(i) {}
        bool operator==(const Point&) const = default;
    };

    Point pointAt(int x, int y) const {
        return Point(static_cast<Word>(y) * static_cast<Word>(paddedBitWidth[0]) +
                     static_cast<Word>(x));
    }

    class Set;
};

// A binary image: a point belongs to the set when its bit is 1. Copies are deep; the grid is
// shared.
template <class B, int D>
class EuclideanSpaceT<B, D>::Set : public B {
  public:
    using Space = EuclideanSpaceT<B, D>;

    CRef<Space> space;

    Set() : B(0, true) {}

    Set(CRef<Space> grid, bool clear) : B(grid().getWordLength(), clear), space(grid) {}

    Set(const Set&) = default;
    Set(Set&&) noexcept = default;
    Set& operator=(const Set&) = default;
    Set& operator=(Set&& other) noexcept {
        swap(other);
        return *this;
    }
    ~Set() = default;

    void swap(Set& other) noexcept {
        this->swapWords(other);
        std::swap(space, other.space);
    }
    friend void swap(Set& a, Set& b) noexcept { a.swap(b); }

    void insert(Point p) {
        this->words[p.index / bitsPerWord] |= Word(1) << (p.index % bitsPerWord);
    }
    void erase(Point p) {
        this->words[p.index / bitsPerWord] &= ~(Word(1) << (p.index % bitsPerWord));
    }
    bool contains(Point p) const {
        return (this->words[p.index / bitsPerWord] >> (p.index % bitsPerWord)) & 1;
    }

    // The set points in ascending index: for (Point p : set) ...
    class const_iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Point;
        using difference_type = std::ptrdiff_t;
        using pointer = const Point*;
        using reference = Point;

        const_iterator() = default;
        const_iterator(const B* bits, Word from) : bits(bits), current(bits->nextBit(from)) {}

        Point operator*() const { return current; }
        const_iterator& operator++() {
            current.index = bits->nextBit(current.index + 1);
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return current == other.current; }

      private:
        const B* bits = nullptr;
        Point current;
    };

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(); }

    // Row y as its words; row 0 is the first row of a BMP file, the bottom of the picture.
    std::span<Word> row(int y) { return rowSpan<Word>(this->words, y); }
    std::span<const Word> row(int y) const { return rowSpan<const Word>(this->words, y); }

    // Row `top` counted from the top of the picture (0 = the top row, the set's last row).
    std::span<Word> rowFromTop(int top) { return row(space().rows() - 1 - top); }
    std::span<const Word> rowFromTop(int top) const { return row(space().rows() - 1 - top); }

    // Every row's padding bits to 0.
    void clearPadding() {
        const Space& grid = space();
        const auto count = static_cast<std::size_t>(grid.wordsPerRow());
        const Word mask = grid.lastWordMask();
        for (std::size_t end = count; count > 0 && end <= this->length; end += count)
            this->words[end - 1] &= mask;
    }

    // The first set point at or after `from`, or Point::none.
    Point firstPointFrom(Point from) const { return Point(this->nextBit(from.index)); }

    void readBmp(const char* fileName);
    void writeBmp(const char* fileName, unsigned fileType) const;

  private:
    template <class T>
    std::span<T> rowSpan(T* first, int y) const {
        const auto count = static_cast<std::size_t>(space().wordsPerRow());
        return {first + static_cast<std::size_t>(y) * count, count};
    }
};

using Space2d = EuclideanSpaceT<Bitmap, 2>;

namespace imagecore {

// A set of width x height pixels with no point set.
inline Space2d::Set blankSet(int width, int height) {
    const int size[2] = {width, height};
    return Space2d::Set(CRef<Space2d>(new Space2d(size)), true);
}

}  // namespace imagecore
