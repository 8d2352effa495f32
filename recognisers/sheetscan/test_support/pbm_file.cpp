/*
 * Packs pixel rows into a binary PBM file, eight pixels to a byte; the first row sets the width,
 * so no other row may be shorter.
 */
#include "pbm_file.h"

#include <fstream>
#include <stdexcept>
#include <string>

void writePbm(const std::filesystem::path& path, const PixelRows& rows) {
  const std::size_t width = rows.empty() ? 0 : rows.front().size();
  std::ofstream file(path, std::ios::binary);
  file << "P4\n" << width << ' ' << rows.size() << '\n';
  // Ten pixels need (10 + 7) / 8 = 2 bytes; pixel 9 sets 0x40 in byte 1.
  std::string line((width + 7) / 8, '\0');
  for (const auto& row : rows) {
    std::fill(line.begin(), line.end(), '\0');
    for (std::size_t x = 0; x < width; ++x)
      if (row[x]) line[x / 8] = static_cast<char>(line[x / 8] | (0x80 >> (x % 8)));
    file << line;
  }
  if (!file) throw std::runtime_error("cannot write " + path.string());
}
