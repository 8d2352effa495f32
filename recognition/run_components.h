// The 4-connected components of an image (or of its background) found through its runs:
// maximal stretches of equal pixels in a row, joined where runs of adjacent rows share a column.
#pragma once

#include <vector>

#include "euclidean_space.h"

class RunComponents {
  public:
    // Components of the set pixels, or with background true of the clear pixels (x < width).
    RunComponents(const Space2d::Set& image, bool background);

    // Number of components of at least minSize pixels.
    int count(int minSize) const;

    // Clears (or sets, with value true) the pixels of every component that `select(size, run)`
    // picks; run is the component's run that comes first.
    template <class Select>
    void paint(Space2d::Set& image, bool value, Select select) const {
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const int root = rootOf(static_cast<int>(i));
            if (select(links[root].size, runs[root]))
                paintRun(image, runs[i], value);
        }
    }

    struct Run {
        int y;
        int x0;  // first pixel
        int x1;  // one past the last pixel
    };

  private:
    void join(int a, int b);
    int rootOf(int run) const;
    static void paintRun(Space2d::Set& image, const Run& run, bool value);

    // The union-find forest over the runs: the parent of each run, and at each root the size of
    // its component.
    struct Link {
        int parent;
        int size;
    };

    std::vector<Run> runs;
    std::vector<Link> links;
};
