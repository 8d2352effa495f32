/*
 * Writes a picture set as packed PBM rows through one reused line buffer, and tests the stream
 * once at the end because a failed stream stays failed.
 */
#include "tools/bmp2pbm/pbm_file.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "imagecore/euclidean_space.h"

namespace bmp2pbm {

void convertBmpToPbm(const std::filesystem::path& bmp, const std::filesystem::path& pbm) {
    Space2d::Set image;
    image.readBmp(bmp.c_str());
    const Space2d& grid = image.space();
    const int width = grid.width;
    std::ofstream file(pbm, std::ios::binary);
    file << "P4\n" << width << ' ' << grid.rows() << '\n';
    std::string line(static_cast<std::size_t>(width + 7) / 8, '\0');
    // Row 0 of the set is the bottom of the picture, while PBM starts at the top.
    for (int y = grid.rows() - 1; y >= 0; --y) {
        std::fill(line.begin(), line.end(), '\0');
        for (int x = 0; x < width; ++x)
            if (image.contains(grid.pointAt(x, y)))
                line[x / 8] = static_cast<char>(line[x / 8] | (0x80 >> (x % 8)));
        file << line;
    }
    if (!file)
        throw std::runtime_error("cannot write " + pbm.string());
}

}  // namespace bmp2pbm
