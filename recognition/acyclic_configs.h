// Which 8-cell neighbourhood patterns make a point simple (black 8-, white 4-connectivity).
#pragma once

#include <array>

// Bit k of a pattern is the k-th cell of the window in row order: (x-1,y-1), (x,y-1), (x+1,y-1),
// (x-1,y), (x+1,y), (x-1,y+1), (x,y+1), (x+1,y+1). Entry 1: removing the point keeps the
// number of black components and of holes.
extern const std::array<unsigned char, 256> acyclicConfigsD2;
