// Walks the 4-connected components of an image in the order of their lowest points, a run of
// pixels at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "imagecore/euclidean_space.h"
#include "recognition/component_stats.h"
#include "recognition/pointwise_survey.h"

namespace recognition {

class ComponentSurvey {
  public:
    // The image is copied; it is not changed.
    explicit ComponentSurvey(const Space2d::Set& image);

    // Collects the next component; false when none is left.
    bool next();

    const ComponentStats& stats() const { return pointwise ? pointwise->stats() : current; }
    // Adds the points of the current component to target, a set on a grid of the image's size.
    void addTo(Space2d::Set& target) const;

  private:
    // Pixels x0 .. x1 - 1 of row y.
    struct Run {
        int y;
        int x0;
        int x1;
    };

    void takeRunThrough(int y, int x);
    void takeRunsMeeting(int y, int x0, int x1);
    uint32_t* row(int y) { return work.words + static_cast<std::size_t>(y) * wordsPerRow; }

    std::optional<PointwiseSurvey> pointwise;
    Space2d::Set work;
    std::vector<Run> runs;  // of the current component, also the list of runs still to extend
    ComponentStats current;
    uint32_t nextSeed = 0;
    int rowBits;
    int wordsPerRow;
    int rows;
};

}  // namespace recognition
