// Centre points and their reading-order sort (rows within 40 pixels count as one row).
#pragma once

#include <cmath>
#include <utility>
#include <vector>

struct Pair {
    double x;
    double y;
};

namespace imagecore {

// a precedes b: same row (y within the tolerance) and further left, or an earlier row.
inline bool precedes(const Pair& a, const Pair& b) {
    constexpr double rowTolerance = 40.0;
    const double dy = std::fabs(a.y - b.y);
    return dy <= rowTolerance ? a.x < b.x : a.y < b.y;
}

}  // namespace imagecore

template <class T>
class Sorter {
  public:
    virtual ~Sorter() = default;
    virtual void sort(std::vector<T>& v) = 0;
};

template <class T>
class QuickSort : public Sorter<T> {
  public:
    // The greatest element goes last first, so that it stops the upward scans of the partitions.
    void sort(std::vector<T>& v) override {
        const int n = static_cast<int>(v.size());
        if (n < 2)
            return;
        int greatest = 0;
        for (int i = 1; i < n; ++i)
            if (imagecore::precedes(v[greatest], v[i]))
                greatest = i;
        std::swap(v[greatest], v[n - 1]);
        sort(v, 0, n - 2);
    }

    void sort(std::vector<T>& v, int lo, int hi) {
        while (lo < hi) {
            std::swap(v[lo], v[(lo + hi) / 2]);
            const T pivot = v[lo];
            int i = lo + 1;
            int j = hi;
            while (i <= j) {
                // Past hi the scan has no effect on the result; the bound only keeps it inside the
                // vector.
                while (i <= hi && imagecore::precedes(v[i], pivot))
                    ++i;
                while (imagecore::precedes(pivot, v[j]))
                    --j;
                if (i < j) {
                    std::swap(v[i], v[j]);
                    --j;
                }
                ++i;
            }
            std::swap(v[lo], v[j]);
            if (lo < j - 1)
                sort(v, lo, j - 1);
            lo = j + 1;
        }
    }
};
