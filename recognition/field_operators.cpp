// Clean-up operators of the field images.
#include <algorithm>

#include "acyclic_configs.h"
#include "run_components.h"
#include "test_img.h"
#include "window.h"

TestImg& TestImg::setMargins() {
    const Space2d& grid = space();
    const int w = grid.width;
    const int h = grid.paddedBitWidth[1];
    if (w == 0 || h == 0)
        return *this;
    for (int x = 0; x < w; ++x) {
        insert(grid.pointAt(x, 0));
        insert(grid.pointAt(x, h - 1));
    }
    for (int y = 0; y < h; ++y) {
        insert(grid.pointAt(0, y));
        insert(grid.pointAt(w - 1, y));
    }
    return *this;
}

TestImg& TestImg::clearMargins(int n) {
    const Space2d& grid = space();
    const int w = grid.width;
    const int h = grid.paddedBitWidth[1];
    if (n <= 0)
        return *this;
    const int leftEnd = std::min(n, w);
    const int rightStart = std::max(w - n, leftEnd);
    for (int y = 0; y < h; ++y) {
        const auto eraseColumns = [&](int from, int to) {
            for (int x = from; x < to; ++x)
                erase(grid.pointAt(x, y));
        };
        if (y < n || y > h - 1 - n) {
            eraseColumns(0, w);
        } else {
            eraseColumns(0, leftEnd);
            eraseColumns(rightStart, w);
        }
    }
    return *this;
}

TestImg& TestImg::insertMiddleLine() {
    const Space2d& grid = space();
    const int w = grid.width;
    const int h = grid.paddedBitWidth[1];
    const int c = w / 2;
    for (int i = 0; i < h; ++i) {
        insert(grid.pointAt(c, i));
        if (i < w && c < h)
            insert(grid.pointAt(i, c));
    }
    return *this;
}

// Holes are the background components that do not reach the border; the border itself
// counts as background.
TestImg& TestImg::fillWholes() {
    TestImg background(*this);
    background.invert();
    background.setMargins();
    const RunComponents parts(background, false);
    parts.paint(*this, true,
                [](int, const RunComponents::Run& first) { return first.y != 0 || first.x0 != 0; });
    return clearMargins(1);
}

TestImg& TestImg::removeSmallComponents() {
    const RunComponents parts(*this, false);
    parts.paint(*this, false,
                [](int size, const RunComponents::Run&) { return size < smallComponentLimit; });
    return *this;
}

TestImg& TestImg::dilateX8(int n) {
    const Space2d& grid = space();
    for (int iteration = 0; iteration < n; ++iteration) {
        TestImg grown(space, true);
        for (Point p : *this)
            forEachWindowCell(grid, grid.xOf(p), grid.yOf(p),
                              [&](Point cell) { grown.insert(cell); });
        *this += grown;
    }
    return *this;
}

TestImg& TestImg::erodeSX8(int n) {
    const Space2d& grid = space();
    for (int iteration = 0; iteration < n; ++iteration) {
        TestImg candidates(space, true);
        for (Point p : *this) {
            bool border = false;
            forEachWindowCell(grid, grid.xOf(p), grid.yOf(p),
                              [&](Point cell) { border |= !contains(cell); });
            if (border)
                candidates.insert(p);
        }
        for (Point p : candidates) {
            if (acyclicConfigsD2[windowPattern(*this, grid.xOf(p), grid.yOf(p))])
                erase(p);
        }
    }
    return *this;
}
