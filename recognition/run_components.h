// The 4-connected components of an image (or of its background) found through its runs:
// maximal stretches of equal pixels in a row, joined where runs of adjacent rows share a column.
#pragma once

#include <vector>

#include "imagecore/euclidean_space.h"

namespace recognition {

class RunComponents {
  public:
    // The pixels whose components are found (all with x < width): the set ones, the clear ones,
    // or the clear ones together with every pixel of the image's border.
    enum class Pixels { set, clear, clearOrOnTheBorder };

    RunComponents(const Space2d::Set& image, Pixels which);
    ~RunComponents();
    RunComponents(const RunComponents&) = delete;
    RunComponents& operator=(const RunComponents&) = delete;

    // Number of components of at least minSize pixels.
    int count(int minSize) const;

    // A run, or a stack of equal runs in consecutive rows.
    struct Run {
        int y;   // its first row
        int x0;  // first pixel
        int x1;  // one past the last pixel
        int rows = 1;
    };

    // Clears (or sets, with value true) the pixels of every component that `select(size, run)`
    // picks; run is the component's run that comes first.
    template <class Select>
    void paint(Space2d::Set& image, bool value, Select select) const {
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const Label& component = labels[labels[runLabels[i]].parent];
            if (select(component.size, runs[component.firstRun]))
                paintRun(image, runs[i], value);
        }
    }

    // Labels are made in the order of their first runs and joined under the older one, so a
    // parent always precedes its child and a root's first run is its component's first run.
    struct Label {
        int parent;
        int size;  // at a root: the pixels of its component
        int firstRun;
    };

  private:
    template <int W, bool WithBorder>
    void scanRows(const Space2d::Set& image, uint32_t flip);
    void addRow(int y, const int* turns, int count, std::size_t above);
    void stackRows(std::size_t first, int repeats);
    int newLabel(int firstRun);
    int rootOf(int label);
    int unite(int rootA, int rootB);
    void flatten();
    static void paintRun(Space2d::Set& image, const Run& run, bool value);

    std::vector<Run> runs;       // in order of their first rows, left to right
    std::vector<int> runLabels;  // the label each run got
    std::vector<Label> labels;
};

}  // namespace recognition
