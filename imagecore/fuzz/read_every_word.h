// Reads every word of a decoded image, so that the sanitizers see any word the reader left
// unallocated or uninitialised. A count of set bits would overflow on the huge images a fuzzer
// builds from tiny files, so the words are folded instead.
#pragma once

#include "imagecore/euclidean_space.h"

namespace imagecore {

inline void readEveryWord(const Space2d::Set& image) {
    Space2d::Set::Word folded = 0;
    for (const auto* w = image.words; w != image.wordsEnd; ++w)
        folded ^= *w;
    [[maybe_unused]] volatile Space2d::Set::Word sink = folded;
}

}  // namespace imagecore
