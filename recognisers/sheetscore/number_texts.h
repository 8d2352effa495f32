// The texts of the results table's numbers, remembered: most of them are a question's few values
// of points, written millions of times in a large exam's wyniki.csv.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "recognisers/scoring/points.h"

namespace sheetscore {

class NumberTexts {
  public:
    // What `write` may write: scoring::longestTenThousandthsText characters and a few more.
    static constexpr std::size_t room = 23;

    // scoring::tenThousandthsText(tenThousandths, ',') written at `out`, which has `room`
    // characters of room; returns the count of the text's characters.
    std::size_t write(char* out, long long tenThousandths) {
        Entry& entry = entries_[slotOf(tenThousandths)];
        if (entry.length == 0 || entry.value != tenThousandths) {
            entry.value = tenThousandths;
            entry.length = static_cast<std::uint8_t>(
                scoring::writeTenThousandths(entry.text.data(), tenThousandths, ',') -
                entry.text.data());
        }
        // All of the entry's characters at once, a copy of a known size; the text's count kept.
        std::memcpy(out, entry.text.data(), room);
        return entry.length;
    }

  private:
    struct Entry {
        long long value = 0;
        std::array<char, room> text;
        std::uint8_t length = 0;  // 0: empty (every text has a character)
    };
    static_assert(room >= scoring::longestTenThousandthsText);

    static std::size_t slotOf(long long value) {
        // Fibonacci hashing: neighbouring and round values spread over the table.
        return static_cast<std::size_t>(
            (static_cast<unsigned long long>(value) * 0x9E3779B97F4A7C15ULL) >> (64 - slotBits));
    }

    static constexpr int slotBits = 8;
    std::array<Entry, std::size_t{1} << slotBits> entries_{};
};

}  // namespace sheetscore
