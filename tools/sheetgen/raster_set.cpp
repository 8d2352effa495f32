#include "tools/sheetgen/raster_set.h"

#include <cstring>

#include "imagecore/row_bit_order.h"

namespace sheetgen {

Space2d::Set toSet(const BitRaster& raster) {
    Space2d::Set set = imagecore::blankSet(raster.width(), raster.height());
    // The raster's rows are padded exactly like the set's: only the bit order differs.
    if (!raster.bytes().empty())
        std::memcpy(set.words, raster.bytes().data(), raster.bytes().size());
    imagecore::fromMsbFirstBytes(set, false, imagecore::Padding::keep);
    return set;
}

}  // namespace sheetgen
