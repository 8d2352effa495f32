// The component survey pixel by pixel: a flood fill from each lowest remaining point. Used
// where the image has set padding bits (which join the image only through their left neighbour)
// and as the reference of the run-based survey.
#pragma once

#include <cstdint>
#include <vector>

#include "imagecore/euclidean_space.h"
#include "recognition/component_stats.h"

namespace recognition {

class PointwiseSurvey {
  public:
    // The image is copied; it is not changed.
    explicit PointwiseSurvey(const Space2d::Set& image);

    // Collects the next component; false when none is left.
    bool next();

    const ComponentStats& stats() const { return current; }
    // The points of the current component (empty elsewhere).
    const Space2d::Set& visited() const { return visitedPoints; }

  private:
    void take(uint32_t index, int x, int y);
    void clearVisited();

    Space2d::Set work;
    Space2d::Set visitedPoints;
    std::vector<uint32_t> stack;
    ComponentStats current;
    uint32_t nextSeed = 0;
    int rowBits;
    int rows;
    int width;
};

}  // namespace recognition
