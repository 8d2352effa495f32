// Helpers of the recognition tests: measures without a template, a working directory of
// the test's own, and small drawings on images.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_files.h"
#include "test_images.h"
#include "test_img.h"

// A temporary directory that is the working directory while the object lives.
class ScopedWorkDir {
public:
    ScopedWorkDir() : previous(std::filesystem::current_path()) { std::filesystem::current_path(dir.path()); }
    ~ScopedWorkDir() { std::filesystem::current_path(previous); }
    ScopedWorkDir(const ScopedWorkDir&) = delete;
    ScopedWorkDir& operator=(const ScopedWorkDir&) = delete;

    std::string file(const std::string& name) const { return dir.file(name); }

private:
    TempDir dir;
    std::filesystem::path previous;
};

// Sets the class-wide measures and the field grid for dpi: setup() in a directory without
// a template, which stops right after them.
inline void setMeasures(int dpi)
{
    ScopedWorkDir empty;
    try {
        TestImg::setup(dpi);
    } catch (const std::string&) {
    }
}

inline TestImg emptyImage(int width, int rows) { return TestImg(makeGrid(width, rows), true); }

inline TestImg emptyField() { return TestImg(TestImg::fldSpaceCR, true); }

// Sets the pixels of the rectangle [x0, x0 + w) x [y0, y0 + h).
inline void fillRect(Space2d::Set& image, int x0, int y0, int w, int h)
{
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            image.insert(image.space().pointAt(x, y));
}

// Sets the pixels whose city-block distance d from (cx, cy) has inner < d <= outer
// (inner -1 gives a solid diamond).
inline void fillDiamond(Space2d::Set& image, int cx, int cy, int outer, int inner)
{
    for (int dy = -outer; dy <= outer; ++dy)
        for (int dx = -outer; dx <= outer; ++dx) {
            const int d = std::abs(dx) + std::abs(dy);
            if (d > inner && d <= outer)
                image.insert(image.space().pointAt(cx + dx, cy + dy));
        }
}

// Number of pixels of the diamond of radius r (city-block distance at most r).
inline int diamondArea(int r) { return 2 * r * r + 2 * r + 1; }
