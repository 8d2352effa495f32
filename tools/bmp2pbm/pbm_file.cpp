/*
 * Converts by reading the whole BMP image into memory, then writing a text header and the packed
 * rows one after another.
 */
#include "tools/bmp2pbm/pbm_file.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "imagecore/euclidean_space.h"
#include "imagecore/row_bit_order.h"

namespace bmp2pbm {

void convertBmpToPbm(const std::filesystem::path& bmp, const std::filesystem::path& pbm) {
    Space2d::Set image;
    image.readBmp(bmp.c_str());
    const Space2d& grid = image.space();
    std::ofstream file(pbm, std::ios::binary);
    file << "P4\n" << grid.width << ' ' << grid.rows() << '\n';
    // The bits past the width in a row's last byte are 0.
    image.clearPadding();
    // `bytes` is a view into `line`, which is refilled for each row, so `line` must keep its size
    // while the loop runs.
    std::string line(imagecore::msbFirstRowBytes(grid), '\0');
    const std::span bytes(reinterpret_cast<unsigned char*>(line.data()), line.size());
    for (int top = 0; top < grid.rows(); ++top) {
        imagecore::toMsbFirstBytes(image.rowFromTop(top), bytes, false);
        file << line;
    }
    // A stream that failed stays failed, so a file that could not be opened is reported here too.
    if (!file)
        throw std::runtime_error("cannot write " + pbm.string());
}

}  // namespace bmp2pbm
