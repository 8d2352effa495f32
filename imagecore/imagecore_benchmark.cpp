// Timings on an A4 sheet at 300 dpi (2480 x 3508, 1 bit).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "imagecore/bmp.h"
#include "imagecore/euclidean_space.h"
#include "imagecore/nbset.h"
#include "imagecore/test_support/neighbourhood_operations.h"
#include "testsupport/temporary_directory.h"

namespace {

using Set = Space2d::Set;

// A sheet with about one pixel in sixteen black, spread at random.
Set sheet(uint32_t seed) {
    // 2480 is no multiple of 32, so a row takes 78 words (2496 bits), the last 16 bits being
    // padding.
    const int size[2] = {2480, 3508};
    Set image(CRef<Space2d>(new Space2d(size)), true);
    std::mt19937 random(seed);
    // Each bit survives the four ANDed draws with probability 1/2^4. The fixed seed repeats the
    // same sheet from run to run, and whole words are filled, padding bits included.
    for (uint32_t* w = image.words; w != image.wordsEnd; ++w)
        *w = static_cast<uint32_t>(random()) & static_cast<uint32_t>(random()) &
             static_cast<uint32_t>(random()) & static_cast<uint32_t>(random());
    return image;
}

// The sheet and the directory are made before the loop and stay out of the timing; each pass
// writes to the same path.
void BM_WriteBmp(benchmark::State& state) {
    const testsupport::TemporaryDirectory dir;
    const std::string path = dir.file("sheet.bmp").string();
    const Set image = sheet(1);
    for (auto _ : state)
        image.writeBmp(path.c_str(), BmpHeader<uint32_t, 2>::bitmapType);
}
BENCHMARK(BM_WriteBmp)->Unit(benchmark::kMillisecond);

// One file serves the whole loop, and the set is kept between passes, so later reads go into a set
// that already holds a sheet.
void BM_ReadBmp(benchmark::State& state) {
    const testsupport::TemporaryDirectory dir;
    const std::string path = dir.file("sheet.bmp").string();
    sheet(1).writeBmp(path.c_str(), BmpHeader<uint32_t, 2>::bitmapType);
    Set image;
    for (auto _ : state) {
        image.readBmp(path.c_str());
        benchmark::DoNotOptimize(image.words);
    }
}
BENCHMARK(BM_ReadBmp)->Unit(benchmark::kMillisecond);

// Two seeds give two different sheets. Once b has been added, adding it again changes no point.
void BM_Union(benchmark::State& state) {
    Set a = sheet(1);
    const Set b = sheet(2);
    for (auto _ : state) {
        a += b;
        benchmark::DoNotOptimize(a.words);
    }
}
BENCHMARK(BM_Union)->Unit(benchmark::kMicrosecond);

void BM_Difference(benchmark::State& state) {
    Set a = sheet(1);
    const Set b = sheet(2);
    for (auto _ : state) {
        a -= b;
        benchmark::DoNotOptimize(a.words);
    }
}
BENCHMARK(BM_Difference)->Unit(benchmark::kMicrosecond);

void BM_EnumeratePoints(benchmark::State& state) {
    const Set image = sheet(1);
    for (auto _ : state) {
        // Some half a million indices of up to about 8.7 million add up to more than 32 bits hold.
        uint64_t sum = 0;
        for (Space2d::Point p : image)
            sum += p.index;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_EnumeratePoints)->Unit(benchmark::kMillisecond);

// A 96 x 96 field: a filled mark inside a ring, with specks of noise.
NbSet2d field() {
    const int size[2] = {96, 96};
    NbSet2d image(CRef<Space2d>(new Space2d(size)), true);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            // Squared distance from (48, 48), which avoids a root: the ring spans radii 30 to 34
            // and the mark reaches 15. The modulus puts at most one speck in a row, the first at
            // (0, 0).
            const int r2 = (x - 48) * (x - 48) + (y - 48) * (y - 48);
            if ((r2 >= 30 * 30 && r2 <= 34 * 34) || r2 <= 15 * 15 || (x * 7 + y * 13) % 97 == 0)
                image.insert(image.space().pointAt(x, y));
        }
    return image;
}

// A minimum size of 1 lets single-pixel specks count as components too.
void BM_NumberOfComponentsOfField(benchmark::State& state) {
    const NbSet2d image = field();
    for (auto _ : state)
        benchmark::DoNotOptimize(imagecore::numberOfComponents(image, 1));
}
BENCHMARK(BM_NumberOfComponentsOfField)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
