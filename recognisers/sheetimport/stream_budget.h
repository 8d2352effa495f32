// Poppler streams read against a byte budget: a few kilobytes of a file can inflate to terabytes.
#pragma once

#include <Object.h>
#include <Stream.h>

#include <cstddef>
#include <optional>
#include <vector>

namespace sheetimport {

// The decoded bytes of `str`, or nothing when they are more than `budget`; no more than that is
// read.
std::optional<std::vector<unsigned char>> readWithin(Stream* str, std::size_t budget);

// The number of decoded bytes of `str`, or nothing when they are more than `budget`; no more than
// that is read.
std::optional<std::size_t> lengthWithin(Stream* str, std::size_t budget);

// What an image's data in front of its decoder may take: twice the bytes of its samples, plus
// 1 MiB of headers and tables. A JPEG of noise at the highest quality takes 1.6 times.
std::size_t encodedImageBudget(int width, int height, int components, int bits);

// The stream it reads, counting the bytes that come through. (Poppler does not export its own
// base of filters.)
class CountingStream : public Stream {
  public:
    explicit CountingStream(Stream* str) : str_(str) {}

    std::size_t count() const { return count_; }

    StreamKind getKind() const override { return strWeird; }
    void reset() override;
    void close() override { str_->close(); }
    int getChar() override;
    int lookChar() override { return str_->lookChar(); }
    int getUnfilteredChar() override { return str_->getUnfilteredChar(); }
    void unfilteredReset() override { str_->unfilteredReset(); }
    Goffset getPos() override { return str_->getPos(); }
    void setPos(Goffset pos, int dir) override { str_->setPos(pos, dir); }
    bool isBinary(bool last) const override { return str_->isBinary(last); }
    BaseStream* getBaseStream() override { return str_->getBaseStream(); }
    Stream* getUndecodedStream() override { return str_->getUndecodedStream(); }
    Dict* getDict() override { return str_->getDict(); }
    Object* getDictObject() override { return str_->getDictObject(); }
    Stream* getNextStream() const override { return str_; }

  private:
    bool hasGetChars() override { return true; }
    int getChars(int nChars, unsigned char* buffer) override;

    Stream* str_;
    std::size_t count_ = 0;
};

}  // namespace sheetimport
