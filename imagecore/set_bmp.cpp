// Reading and writing a set as a 1-bit BMP file: the file's rows are the set's rows, byte for byte,
// with the bit order of every byte reversed (BMP keeps the leftmost pixel in the top bit).
#include <ext/stdio_filebuf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "imagecore/bmp.h"
#include "imagecore/euclidean_space.h"
#include "imagecore/largest_sheet.h"
#include "imagecore/row_bit_order.h"
#include "platform/regular_file.h"

static_assert(std::endian::native == std::endian::little,
              "words are read from the file as little-endian bytes");

namespace {

using platform::FileKind, imagecore::fromBmpRows, imagecore::largerThanLargestSheet,
    platform::OpenedFile, platform::openRegularFile, imagecore::toMsbFirstBytes,
    imagecore::withinLargestSheet;

// The header reader may have hit the end of the file; that state is cleared here.
std::streamoff fileSize(std::istream& file) {
    file.clear();
    // Leaves the read position at the end, so the caller has to seek before it reads on.
    file.seekg(0, std::ios::end);
    return file.tellg();
}

// Returns the error for the caller to throw; it serves both the size check and a read that comes
// up short.
std::runtime_error truncated(const char* fileName, std::streamoff available,
                             std::streamoff needed) {
    std::string text;
    text << "File " << fileName << " is truncated or corrupt: it holds " << available
         << " bytes, its image needs " << needed << "\n";
    return std::runtime_error(text);
}

std::string notWritable(const char* fileName) {
    std::string text;
    text << "File " << fileName << " could not be written\n";
    return text;
}

// The buffer owns the descriptor and closes it.
using FileBuffer = __gnu_cxx::stdio_filebuf<char>;

}  // namespace

template <class B, int D>
void EuclideanSpaceT<B, D>::Set::readBmp(const char* fileName) {
    std::unique_ptr<std::istream> stream;
    try {
        stream = platform::InputFile(fileName).stream();
    } catch (const platform::UnreadableFile&) {
        std::string text;
        text << "File " << fileName << " does not exist or is corrupt\n";
        throw text;
    }
    std::istream& file = *stream;
    BmpHeader<Word, D> header;
    header.read(file);
    const int size[2] = {header.width(), header.height()};
    CRef<Space> grid(new Space(size));
    const Word wordCount = static_cast<Word>(grid().getWordLength());
    B::checkLength(wordCount);
    const std::streamoff needed =
        BmpHeader<Word, D>::size + std::streamoff(wordCount) * sizeof(Word);
    const std::streamoff available = fileSize(file);
    if (available < needed)
        throw truncated(fileName, available, needed);
    if (!withinLargestSheet(header.biWidth, header.biHeight)) {
        std::string text;
        text << "File " << fileName << " "
             << largerThanLargestSheet(header.biWidth, header.biHeight) << "\n";
        throw std::runtime_error(text);
    }
    Set image(grid, false);
    file.seekg(BmpHeader<Word, D>::size);
    file.read(reinterpret_cast<char*>(image.words), std::streamsize(wordCount) * sizeof(Word));
    if (file.gcount() != std::streamsize(wordCount) * std::streamsize(sizeof(Word)))
        throw truncated(fileName, BmpHeader<Word, D>::size + file.gcount(), needed);
    fromBmpRows(image, header.palette[1] > header.palette[0]);
    swap(image);
}

template <class B, int D>
void EuclideanSpaceT<B, D>::Set::writeBmp(const char* fileName, unsigned fileType) const {
    const OpenedFile opened = openRegularFile(fileName, O_WRONLY | O_CREAT);
    if (opened.kind != FileKind::regular)
        throw std::runtime_error(notWritable(fileName));
    FileBuffer buffer(opened.fd, std::ios::out | std::ios::binary);
    // Only a file with content is emptied: ext4 takes the truncation of even an empty new file
    // for a file rewritten in place and starts writing it to the disk on its close, which a
    // scratch bitmap, deleted as soon as it is read, never needs.
    struct stat status {};
    if (fstat(opened.fd, &status) != 0 || (status.st_size > 0 && ftruncate(opened.fd, 0) != 0))
        throw std::runtime_error(notWritable(fileName));
    std::ostream file(&buffer);
    const Space& grid = space();

    BmpHeader<Word, D> header;
    header.bfType = fileType;
    header.bfSize = static_cast<Word>(BmpHeader<Word, D>::size + this->length * sizeof(Word));
    header.bfOffBits = BmpHeader<Word, D>::size;
    header.biSize = 40;
    header.biWidth = static_cast<Word>(grid.width);
    header.biHeight = static_cast<Word>(grid.paddedBitWidth[1]);
    header.biPlanes = 1;
    header.biBitCount = 1;
    header.biClrUsed = 2;
    header.palette[0] = 0xFFFFFF;  // white
    header.palette[1] = 0;         // black
    header.write(file);

    constexpr std::size_t chunkWords = 16384;
    std::vector<unsigned char> chunk(std::min<std::size_t>(chunkWords, this->length) *
                                     sizeof(Word));
    for (const Word* from = this->words; from != this->wordsEnd;) {
        const std::size_t count =
            std::min<std::size_t>(chunk.size() / sizeof(Word), std::size_t(this->wordsEnd - from));
        const std::span<unsigned char> bytes(chunk.data(), count * sizeof(Word));
        toMsbFirstBytes(std::span<const Word>(from, count), bytes, false);
        file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        from += count;
    }
    file.flush();
    if (file.fail() || buffer.close() == nullptr)
        throw std::runtime_error(notWritable(fileName));
}

// The bodies are visible only here, so these lines provide them to the rest of the program.
template void EuclideanSpaceT<Bitmap, 2>::Set::readBmp(const char*);
template void EuclideanSpaceT<Bitmap, 2>::Set::writeBmp(const char*, unsigned) const;
