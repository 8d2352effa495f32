// The text of a large table's rows, written through a cursor that stays in a register: the
// millions of short cells of a large exam's wyniki.csv cost a std::string's length kept in
// memory and an out-of-line append each.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace sheetscore {

class CellText {
  public:
    explicit CellText(std::size_t capacity = 0) { grow(capacity); }

    // Room for n more characters at cursor(); what is put there is kept by advance(n).
    char* room(std::size_t n) {
        if (static_cast<std::size_t>(end_ - at_) < n)
            grow(n);
        return at_;
    }
    void advance(std::size_t n) { at_ += n; }

    CellText& operator+=(char c) {
        *room(1) = c;
        ++at_;
        return *this;
    }
    CellText& operator+=(std::string_view text) {
        std::memcpy(room(text.size()), text.data(), text.size());
        at_ += text.size();
        return *this;
    }

    std::string_view text() const {
        return {buffer_.get(), static_cast<std::size_t>(at_ - buffer_.get())};
    }
    // Gives the memory back; the text is empty then.
    void release() {
        buffer_.reset();
        at_ = end_ = nullptr;
    }

  private:
    // Room for at least n more characters, at least twice the size it had.
    void grow(std::size_t n) {
        const std::size_t size = static_cast<std::size_t>(at_ - buffer_.get());
        const std::size_t capacity =
            std::max(size + n, 2 * static_cast<std::size_t>(end_ - buffer_.get()));
        // Not filled first: only what is written is read.
        std::unique_ptr<char[]> larger(new char[capacity]);
        if (size > 0)
            std::memcpy(larger.get(), buffer_.get(), size);
        buffer_ = std::move(larger);
        at_ = buffer_.get() + size;
        end_ = buffer_.get() + capacity;
    }

    std::unique_ptr<char[]> buffer_;
    char* at_ = nullptr;
    char* end_ = nullptr;
};

}  // namespace sheetscore
