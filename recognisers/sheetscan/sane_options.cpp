/*
 * Reads and sets SANE device options by name, with values passed as text. The select functions
 * look at a descriptor's constraint, pick a value the device offers and hand it to setOption,
 * which checks type, size and capability flags before it writes the word or string. No descriptor
 * is kept between calls: each function looks its options up again, since setting one option can
 * change others. Writes that fail throw std::runtime_error, whereas the two readers return
 * nothing.
 */
#include "recognisers/sheetscan/sane_options.h"

#include <sane/saneopts.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace scanning {

namespace {

// The index is what sane_control_option takes; the descriptor belongs to the backend and is not
// freed here.
struct FoundOption {
    SANE_Int index;
    const SANE_Option_Descriptor* descriptor;
};

std::optional<FoundOption> findOption(SANE_Handle device, std::string_view name) {
    // Option 0 is SANE's own count of options, so the search starts at 1; a null descriptor marks
    // the end.
    for (SANE_Int index = 1;; ++index) {
        const SANE_Option_Descriptor* descriptor = sane_get_option_descriptor(device, index);
        if (descriptor == nullptr)
            return std::nullopt;
        // Some entries may carry no name, and comparing a null pointer with the string_view would
        // be undefined.
        if (descriptor->name != nullptr && name == descriptor->name)
            return FoundOption{index, descriptor};
    }
}

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Being noreturn, it lets flagWord and numberWord end in a refusal without returning a value.
[[noreturn]] void refuse(std::string_view name, std::string_view value, std::string_view why) {
    throw std::runtime_error("The scanner option " + quoted(name) + " does not accept " +
                             quoted(value) + ": " + std::string(why));
}

SANE_Word flagWord(std::string_view name, std::string_view value) {
    if (value == "yes" || value == "true" || value == "1")
        return SANE_TRUE;
    if (value == "no" || value == "false" || value == "0")
        return SANE_FALSE;
    refuse(name, value, "expected yes or no");
}

// The whole text must be used up, so "300dpi" is refused, and so is "300.0" for a whole-number
// option. Fixed-point words hold the value times 65536: "1.5" becomes 98304.
SANE_Word numberWord(std::string_view name, std::string_view value, SANE_Value_Type type) {
    if (type == SANE_TYPE_INT) {
        SANE_Word number = 0;
        const auto [end, error] =
            std::from_chars(value.data(), value.data() + value.size(), number);
        if (error != std::errc() || end != value.data() + value.size())
            refuse(name, value, "expected a whole number");
        return number;
    }
    double number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size())
        refuse(name, value, "expected a number");
    return SANE_FIX(number);
}

void control(SANE_Handle device, const FoundOption& option, std::string_view name,
             std::string_view value, void* buffer) {
    SANE_Int info = 0;
    const SANE_Status status =
        sane_control_option(device, option.index, SANE_ACTION_SET_VALUE, buffer, &info);
    if (status != SANE_STATUS_GOOD)
        refuse(name, value, sane_strstatus(status));
}

// SANE string lists end with a null pointer, and the match is exact, including case.
bool listsString(const SANE_Option_Descriptor& descriptor, std::string_view value) {
    if (descriptor.constraint_type != SANE_CONSTRAINT_STRING_LIST)
        return false;
    for (const SANE_String_Const* entry = descriptor.constraint.string_list; *entry != nullptr;
         ++entry)
        if (value == *entry)
            return true;
    return false;
}

// Tells whether the constraint admits the word, given in the option's own representation. An
// option without a word list or range admits any value.
bool allowsWord(const SANE_Option_Descriptor& descriptor, SANE_Word value) {
    switch (descriptor.constraint_type) {
        case SANE_CONSTRAINT_WORD_LIST: {
            const SANE_Word* list = descriptor.constraint.word_list;
            // Element 0 holds the number of values after it: in {3, 1, 8, 16} the search covers 1,
            // 8 and 16, never the 3.
            return std::find(list + 1, list + 1 + list[0], value) != list + 1 + list[0];
        }
        case SANE_CONSTRAINT_RANGE:
            return value >= descriptor.constraint.range->min &&
                   value <= descriptor.constraint.range->max;
        default:
            return true;
    }
}

}  // namespace

std::vector<OptionSetting> parseOptionList(std::string_view text) {
    std::vector<OptionSetting> settings;
    while (!text.empty()) {
        // Without a further ";" find gives npos, which min turns into the rest of the text; the
        // same guard below keeps remove_prefix within bounds.
        const std::size_t end = std::min(text.find(';'), text.size());
        const std::string_view piece = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (piece.empty())
            continue;
        // The first "=" divides the piece, so "a=b=c" sets a to "b=c" and "a=" gives an empty
        // value; an empty name is refused.
        const std::size_t equals = piece.find('=');
        if (equals == std::string_view::npos || equals == 0)
            throw std::runtime_error("SHEETSCAN_OPTIONS: " + quoted(piece) +
                                     " is not of the form name=value.");
        settings.emplace_back(piece.substr(0, equals), piece.substr(equals + 1));
    }
    return settings;
}

void setOption(SANE_Handle device, std::string_view name, std::string_view value) {
    const auto option = findOption(device, name);
    if (!option)
        throw std::runtime_error("The scanner has no option " + quoted(name) + ".");
    const SANE_Option_Descriptor& descriptor = *option->descriptor;
    if (!SANE_OPTION_IS_SETTABLE(descriptor.cap) || !SANE_OPTION_IS_ACTIVE(descriptor.cap))
        refuse(name, value, "the option cannot be set now");
    switch (descriptor.type) {
        case SANE_TYPE_BOOL: {
            SANE_Word word = flagWord(name, value);
            control(device, *option, name, value, &word);
            return;
        }
        case SANE_TYPE_INT:
        case SANE_TYPE_FIXED: {
            // A larger size means an array of words, and the backend would then read past the
            // single word passed here.
            if (descriptor.size != sizeof(SANE_Word))
                refuse(name, value, "the option holds a list of values");
            SANE_Word word = numberWord(name, value, descriptor.type);
            control(device, *option, name, value, &word);
            return;
        }
        case SANE_TYPE_STRING: {
            // The descriptor's size counts the terminating NUL, so a size of 8 leaves room for 7
            // characters.
            if (value.size() >= static_cast<std::size_t>(descriptor.size))
                refuse(name, value, "the text is too long");
            // The buffer has the option's full size, not the text's, because the backend may write
            // the value it actually set back into it.
            std::vector<char> buffer(static_cast<std::size_t>(descriptor.size), '\0');
            std::copy(value.begin(), value.end(), buffer.begin());
            control(device, *option, name, value, buffer.data());
            return;
        }
        default:
            refuse(name, value, "the option takes no value");
    }
}

std::optional<std::string> stringOption(SANE_Handle device, std::string_view name) {
    const auto option = findOption(device, name);
    if (!option || option->descriptor->type != SANE_TYPE_STRING ||
        !SANE_OPTION_IS_ACTIVE(option->descriptor->cap))
        return std::nullopt;
    // The extra zero byte keeps the text terminated even if the backend fills the whole size.
    std::vector<char> buffer(static_cast<std::size_t>(option->descriptor->size) + 1, '\0');
    if (sane_control_option(device, option->index, SANE_ACTION_GET_VALUE, buffer.data(), nullptr) !=
        SANE_STATUS_GOOD)
        return std::nullopt;
    return std::string(buffer.data());
}

// The checks that can return false all come before the first setOption, so a false result leaves
// the device's settings as they were.
bool selectLineArt(SANE_Handle device) {
    const auto mode = findOption(device, SANE_NAME_SCAN_MODE);
    if (mode && listsString(*mode->descriptor, SANE_VALUE_SCAN_MODE_LINEART)) {
        setOption(device, SANE_NAME_SCAN_MODE, SANE_VALUE_SCAN_MODE_LINEART);
        return true;
    }
    const auto depth = findOption(device, SANE_NAME_BIT_DEPTH);
    // With neither a mode nor a depth option there is no choice to make, which counts as success;
    // a mode option without line art does not.
    if (!depth)
        return !mode;
    if (depth->descriptor->type != SANE_TYPE_INT || !allowsWord(*depth->descriptor, 1))
        return false;
    if (mode) {
        if (!listsString(*mode->descriptor, SANE_VALUE_SCAN_MODE_GRAY))
            return false;
        // The mode goes first because a backend may activate the depth option only in certain
        // modes, and setOption refuses an inactive one.
        setOption(device, SANE_NAME_SCAN_MODE, SANE_VALUE_SCAN_MODE_GRAY);
    }
    setOption(device, SANE_NAME_BIT_DEPTH, "1");
    return true;
}

std::optional<double> numberOption(SANE_Handle device, std::string_view name) {
    const auto option = findOption(device, name);
    // The size check protects the single word below from an option that would write several.
    if (!option || !SANE_OPTION_IS_ACTIVE(option->descriptor->cap) ||
        option->descriptor->size != sizeof(SANE_Word))
        return std::nullopt;
    SANE_Word word = 0;
    if (sane_control_option(device, option->index, SANE_ACTION_GET_VALUE, &word, nullptr) !=
        SANE_STATUS_GOOD)
        return std::nullopt;
    if (option->descriptor->type == SANE_TYPE_INT)
        return word;
    if (option->descriptor->type == SANE_TYPE_FIXED)
        return SANE_UNFIX(word);
    return std::nullopt;
}

bool selectGreyOrColour(SANE_Handle device) {
    if (const auto mode = findOption(device, SANE_NAME_SCAN_MODE)) {
        if (listsString(*mode->descriptor, SANE_VALUE_SCAN_MODE_GRAY))
            setOption(device, SANE_NAME_SCAN_MODE, SANE_VALUE_SCAN_MODE_GRAY);
        else if (listsString(*mode->descriptor, SANE_VALUE_SCAN_MODE_COLOR))
            setOption(device, SANE_NAME_SCAN_MODE, SANE_VALUE_SCAN_MODE_COLOR);
        else
            return false;
    }
    // Looked up after the mode is set, so the active flag reflects the new mode. Depth 8 is set
    // only where it is offered; going without it is no failure.
    const auto depth = findOption(device, SANE_NAME_BIT_DEPTH);
    if (depth && depth->descriptor->type == SANE_TYPE_INT &&
        SANE_OPTION_IS_ACTIVE(depth->descriptor->cap) && allowsWord(*depth->descriptor, 8))
        setOption(device, SANE_NAME_BIT_DEPTH, "8");
    return true;
}

void selectResolution(SANE_Handle device, int dpi) {
    const auto option = findOption(device, SANE_NAME_SCAN_RESOLUTION);
    if (!option)
        return;
    const SANE_Option_Descriptor& descriptor = *option->descriptor;
    const bool fixed = descriptor.type == SANE_TYPE_FIXED;
    const auto valueOf = [fixed](SANE_Word word) {
        return fixed ? SANE_UNFIX(word) : static_cast<double>(word);
    };
    double chosen = dpi;
    if (descriptor.constraint_type == SANE_CONSTRAINT_WORD_LIST) {
        const SANE_Word* list = descriptor.constraint.word_list;
        // The first entry always replaces the starting dpi, which would otherwise win with
        // distance 0 though not offered. On a tie the earlier entry stays: for 300, the list 200,
        // 400 gives 200.
        for (SANE_Int k = 1; k <= list[0]; ++k)
            if (k == 1 || std::abs(valueOf(list[k]) - dpi) < std::abs(chosen - dpi))
                chosen = valueOf(list[k]);
    } else if (descriptor.constraint_type == SANE_CONSTRAINT_RANGE) {
        const SANE_Range& range = *descriptor.constraint.range;
        const double low = valueOf(range.min);
        const double high = valueOf(range.max);
        const double step = valueOf(range.quant);
        // Steps count from the low end, not from zero: for 300 in a range from 100 to 600 by 75,
        // 200 / 75 rounds to 3 steps, giving 325. The min stops rounding from passing the high
        // end.
        chosen = std::clamp<double>(dpi, low, high);
        if (step > 0)
            chosen = std::min(high, low + std::round((chosen - low) / step) * step);
    }
    // A whole-number option needs text without a decimal point, as numberWord would refuse
    // "300.000000".
    std::string text = std::to_string(chosen);
    if (!fixed)
        text = std::to_string(std::lround(chosen));
    setOption(device, SANE_NAME_SCAN_RESOLUTION, text);
}

}  // namespace scanning
