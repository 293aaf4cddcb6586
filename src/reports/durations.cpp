#include "reports/durations.h"

#include <cmath>

#include "reports/text_builder.h"

namespace {

constexpr int MaxUnits = 3;

struct Unit {
    const char* Word; // with its leading blank
    bool Plural;      // takes "s" when the count is not 1
};

struct Wording {
    int UnitCount;
    Unit Units[MaxUnits];
};

// Indexed by DurationWording. The minute word of the twilight and short-sentence wordings
// changes after an hour count; see MinuteUnitAfterHours.
constexpr Wording Wordings[] = {
    {3, {{" day", true}, {" hour", true}, {" minute", true}}},
    {3, {{" hour", true}, {" minute", true}, {" second", true}}},
    {2, {{" minute", true}, {" sec", false}}},
    {2, {{" hr", true}, {" minute", true}}},
    {2, {{" hour", true}, {" minute", true}}},
    {2, {{" hour", true}, {" minute", true}}},
};

// The word of the minutes written after a non-zero hour count.
Unit MinuteUnitAfterHours(DurationWording wording, uint8_t hours, uint8_t minutes,
                          const Unit& usual) {
    constexpr int FewMinutes = 10;
    if (wording == DurationWording::Twilight) {
        return {hours == 1 || minutes < FewMinutes ? " min" : " mn", false};
    }
    if (wording == DurationWording::ShortSentence) {
        return {" min", false};
    }
    return usual;
}

} // namespace

uint8_t DisplayCount(double value) {
    constexpr double LargestConvertible = 9.0e18; // within the range of int64_t
    if (!(std::fabs(value) < LargestConvertible)) {
        return 0;
    }
    return static_cast<uint8_t>(static_cast<int64_t>(value));
}

void FormatDuration(DurationWording wording, std::initializer_list<uint8_t> counts, char* text,
                    size_t capacity) {
    if (capacity == 0) {
        return;
    }
    TextBuilder out = StartText(text, capacity);
    const Wording& words = Wordings[static_cast<int>(wording)];
    uint8_t larger = 0;
    int position = 0;
    for (const uint8_t count : counts) {
        if (position == words.UnitCount) {
            break;
        }
        Unit unit = words.Units[position];
        if (position == 1 && larger != 0) {
            unit = MinuteUnitAfterHours(wording, larger, count, unit);
        }
        if (count != 0) {
            AppendText(out, out.Length != 0 ? ", " : "");
            AppendWhole(out, count);
            AppendText(out, unit.Word);
            AppendText(out, unit.Plural && count != 1 ? "s" : "");
        }
        larger = count;
        ++position;
    }
    if (wording == DurationWording::Twilight) {
        while (out.Length < TwilightTextLength && out.Length + 1 < out.Capacity) {
            AppendText(out, " ");
        }
    }
}
