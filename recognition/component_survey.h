// Walks the 4-connected components of an image in the order of their lowest points.
#pragma once

#include <cstdint>
#include <vector>

#include "euclidean_space.h"

// Pixel count, bounding box and coordinate sums of one component.
struct ComponentStats {
    int n = 0;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    double sumX = 0;
    double sumY = 0;

    int xExt() const { return maxX - minX; }
    int yExt() const { return maxY - minY; }
    double centroidX() const { return sumX / n; }
    double centroidY() const { return sumY / n; }
};

class ComponentSurvey {
  public:
    // The image is copied; it is not changed.
    explicit ComponentSurvey(const Space2d::Set& image);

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
