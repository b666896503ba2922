// Custom number and date formats built at random (a fixed seed and a fixed
// number of rounds): the pass that measures a format and the pass that writes
// it must agree on every element of it, whatever the texts quoted in it.
//
// Each format is put together from known elements (placeholders, exponents,
// section marks, quoted texts, escaped characters), so the test knows which
// parts are quoted texts. For every format it checks that
//  - formatting ends (a watchdog names the format that does not) and the
//    text written is bounded by the length of the format;
//  - a quoted or escaped text only ever comes out as written: the same format
//    with each such text replaced by a quoted marker writes the same text,
//    marker for text (a scanner and a writer that cut elements differently
//    give different digits, signs, sections or texts here);
//  - a format that leaves a quote open, or ends in a backslash, is refused;
//  - the composite form "{0:<format>}" writes what the format alone writes.
#include "framework/CultureInfo.h"
#include "framework/DateTime.h"
#include "framework/NetFormat.h"

#include "engine/Statics.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

using sys::CultureInfo;
using sys::DateTime;
using sys::FormatArg;
using sys::TimeSpan;

namespace {

// Ends the test program, naming the case at hand, when the rounds have not
// ended long after they should have (they take well under a second, also in
// the sanitizer build): a format that loops would otherwise grow its text
// until memory runs out.
class Watchdog {
public:
    Watchdog()
        : thread_([this] {
              std::unique_lock lock(mutex_);
              if (!ended_.wait_for(lock, std::chrono::seconds(10), [this] { return done_; })) {
                  std::fprintf(stderr, "formatting did not end: %s\n", current_.c_str());
                  std::_Exit(1);
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_one();
        thread_.join();
    }
    void Case(const std::string& text) {
        std::lock_guard lock(mutex_);
        current_ = text;
    }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::string current_;
    std::thread thread_;
};

// A format as its elements: the text, and the same format with every quoted
// or escaped text replaced by a quoted marker, with the texts the markers
// stand for.
struct BuiltFormat {
    std::string text;
    std::string marked;
    std::vector<std::pair<std::string, std::string>> markers; // marker, the text it stands for
    bool broken = false; // ends in an open quote or a lone backslash
};

class FormatBuilder {
public:
    explicit FormatBuilder(std::mt19937& random) : random_(random) {}

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    template <class T, std::size_t N>
    const T& PickOf(const T (&items)[N]) {
        return items[Pick(static_cast<int>(N))];
    }

    void Plain(BuiltFormat& f, const std::string& piece) {
        f.text += piece;
        f.marked += piece;
    }
    // A quoted text of characters from `alphabet` (the quote itself left out),
    // or one escaped character.
    void Literal(BuiltFormat& f, std::string_view alphabet, bool mayEndInPoint) {
        std::string written;
        std::string shown;
        if (Pick(3) == 0) {
            char ch;
            do ch = alphabet[Pick(static_cast<int>(alphabet.size()))];
            while (static_cast<unsigned char>(ch) >= 0x80 || (!mayEndInPoint && ch == '.'));
            written = std::string("\\") + ch;
            shown = std::string(1, ch);
        } else {
            const char quote = Pick(2) ? '\'' : '"';
            const int length = Pick(5);
            for (int k = 0; k < length; ++k) {
                // The alphabet holds multi-byte letters; take them whole.
                size_t at = static_cast<size_t>(Pick(static_cast<int>(alphabet.size())));
                while (at > 0 && (static_cast<unsigned char>(alphabet[at]) & 0xC0) == 0x80) --at;
                size_t len = 1;
                while (at + len < alphabet.size() && (static_cast<unsigned char>(alphabet[at + len]) & 0xC0) == 0x80)
                    ++len;
                if (alphabet[at] == quote) continue;
                shown += alphabet.substr(at, len);
            }
            if (!mayEndInPoint) {
                // Nor may it be empty, which would leave the point before it last.
                if (!shown.empty() && shown.back() == '.') shown.pop_back();
                if (shown.empty()) shown = "q";
            }
            written = quote + shown + quote;
        }
        const int k = static_cast<int>(f.markers.size());
        std::string marker = "@";
        marker += static_cast<char>('a' + k % 26);
        marker += static_cast<char>('a' + k / 26 % 26);
        marker += '@';
        f.text += written;
        f.marked += "'" + marker + "'";
        f.markers.emplace_back(marker, shown);
    }
    void BreakEnd(BuiltFormat& f) {
        f.broken = true;
        const std::string end = Pick(2) ? "'open" : (Pick(2) ? "\"0." : "\\");
        f.text += end;
        f.marked += end;
    }

private:
    std::mt19937& random_;
};

// Every marker in `text` back to the text it stands for.
std::string Unmarked(std::string text, const BuiltFormat& f) {
    for (const auto& [marker, shown] : f.markers) {
        for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + shown.size()))
            text.replace(at, marker.size(), shown);
    }
    return text;
}

std::string CompositeOf(const std::string& format) {
    std::string out = "{0:";
    for (char ch : format) {
        if (ch == '{' || ch == '}') out += ch;
        out += ch;
    }
    return out + "}";
}

// What the elements of a custom number format may hold, quoted or not.
constexpr std::string_view kNumberAlphabet = "0#.,;%Ee+-\\'\"{}x 가\u2030";

BuiltFormat NumberFormat(FormatBuilder& b) {
    static const char* const plain[] = {"0", "0", "0", "#", "#", ".", ",", "%", "\u2030", ";", "E0", "E+00",
                                        "e-0", "E", "e", "E+", "E-", "+", "-", " ", "x", "(", ")", "{", "}"};
    BuiltFormat f;
    bool sections = false;
    const int elements = 1 + b.Pick(10);
    for (int k = 0; k < elements; ++k) {
        if (b.Pick(4) == 0) {
            b.Literal(f, kNumberAlphabet, true);
        } else {
            const std::string piece = b.PickOf(plain);
            sections |= piece == ";";
            b.Plain(f, piece);
        }
    }
    // Only the section a number picks is read, so a broken end is made where
    // every number reads it: in a format of one section.
    if (!sections && b.Pick(10) == 0) b.BreakEnd(f);
    return f;
}

// A letter and at most two digits ("E0", "x") is a standard format, not a custom one.
bool IsStandardForm(const std::string& f) {
    if (f.empty() || f.size() > 3 || !std::isalpha(static_cast<unsigned char>(f[0]))) return false;
    for (size_t i = 1; i < f.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(f[i]))) return false;
    return true;
}

// What the elements of a custom date format may hold, quoted or not.
constexpr std::string_view kDateAlphabet = "yMdhHmsfFtKz:/%\\ .-0'\"가";

BuiltFormat DateFormat(FormatBuilder& b) {
    static const char letters[] = {'y', 'M', 'd', 'h', 'H', 'm', 's', 'f', 'F', 't', 'K', 'z'};
    static const char* const plain[] = {":", "/", " ", "-", ".", "T", ",", "%d", "%H"};
    BuiltFormat f;
    const int elements = 2 + b.Pick(8);
    for (int k = 0; k < elements; ++k) {
        const int kind = b.Pick(6);
        if (kind == 0) {
            // A text quoted just before "F" keeps its own point: only a point
            // of the format itself goes with an empty fraction.
            b.Literal(f, kDateAlphabet, false);
        } else if (kind <= 3) {
            const char letter = b.PickOf(letters);
            b.Plain(f, std::string(1 + b.Pick(letter == 'f' || letter == 'F' ? 8 : 5), letter));
        } else {
            b.Plain(f, b.PickOf(plain));
        }
    }
    if (b.Pick(12) == 0) b.BreakEnd(f);
    return f;
}

FormatArg RandomNumber(std::mt19937& random) {
    std::uniform_int_distribution<int> kind(0, 6);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    switch (kind(random)) {
    case 0: return std::uniform_int_distribution<int>(-1000, 1000)(random);
    case 1: return static_cast<long long>(std::uniform_int_distribution<std::int64_t>()(random));
    case 2: return 0;
    case 3: return unit(random) * std::pow(10.0, std::uniform_int_distribution<int>(-12, 30)(random));
    case 4: return static_cast<float>(unit(random) * std::pow(10.0, std::uniform_int_distribution<int>(-8, 20)(random)));
    case 5: return std::uniform_int_distribution<int>(0, 1)(random) ? 0.5 : -0.0;
    default: return -unit(random) * 1e-5;
    }
}

class FormatPropertyTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Statics::ResetAll();
        sys::LocalTimeZone::SetFixedOffset(TimeSpan(9, 0, 0));
    }
    void TearDown() override { engine::Statics::ResetAll(); }
};

TEST_F(FormatPropertyTest, CustomNumberFormatsWriteWhatTheyMeasure) {
    std::mt19937 random(20240501);
    FormatBuilder builder(random);
    Watchdog watchdog;
    int written = 0;
    for (int round = 0; round < 4000; ++round) {
        const BuiltFormat f = NumberFormat(builder);
        const FormatArg value = RandomNumber(random);
        if (IsStandardForm(f.text)) continue;
        watchdog.Case("number format \"" + f.text + "\"");
        const auto text = sys::TryToString(value, f.text);
        watchdog.Case("number format \"" + f.marked + "\"");
        const auto marked = sys::TryToString(value, f.marked);
        const bool integer = std::holds_alternative<FormatArg::Int>(value.value());
        SCOPED_TRACE("format \"" + f.text + "\", marked \"" + f.marked + "\", value " +
                     sys::ToString(value, integer ? "D" : "R"));
        if (f.broken) {
            EXPECT_EQ(text, std::nullopt);
            EXPECT_EQ(marked, std::nullopt);
            continue;
        }
        ASSERT_TRUE(text.has_value());
        ASSERT_TRUE(marked.has_value());
        // Digits of the largest number (with separators and an exponent) plus
        // at most a few bytes for each byte of the format.
        EXPECT_LE(text->size(), 4 * f.text.size() + 64);
        EXPECT_EQ(Unmarked(*marked, f), *text);
        EXPECT_EQ(sys::TryFormatArgs(CompositeOf(f.text), std::span<const FormatArg>(&value, 1), CultureInfo::Current()),
                  text);
        ++written;
    }
    EXPECT_GT(written, 3000); // the rounds are not mostly refused formats
}

TEST_F(FormatPropertyTest, CustomDateFormatsWriteWhatTheyMeasure) {
    std::mt19937 random(20200102);
    FormatBuilder builder(random);
    Watchdog watchdog;
    std::uniform_int_distribution<std::int64_t> ticks(0, DateTime::MaxTicks);
    int written = 0;
    for (int round = 0; round < 3000; ++round) {
        ASSERT_TRUE(CultureInfo::SetCurrent(round % 2 ? "ko-KR" : ""));
        const BuiltFormat f = DateFormat(builder);
        std::int64_t t = ticks(random);
        if (round % 3 == 0) t -= t % TimeSpan::TicksPerSecond; // no fraction: "F" drops its point
        const DateTime value = DateTime::FromTicks(t, static_cast<sys::DateTimeKind>(round % 3));
        watchdog.Case("date format \"" + f.text + "\"");
        const auto text = value.TryToString(f.text);
        watchdog.Case("date format \"" + f.marked + "\"");
        const auto marked = value.TryToString(f.marked);
        SCOPED_TRACE("format \"" + f.text + "\", marked \"" + f.marked + "\", ticks " + std::to_string(t));
        if (f.broken) {
            EXPECT_EQ(text, std::nullopt);
            EXPECT_EQ(marked, std::nullopt);
            continue;
        }
        // Fraction runs longer than seven are refused, marked or not.
        ASSERT_EQ(text.has_value(), marked.has_value());
        if (!text) continue;
        // Month and day names and designators are the longest: a few bytes
        // for each byte of the format.
        EXPECT_LE(text->size(), 8 * f.text.size() + 16);
        EXPECT_EQ(Unmarked(*marked, f), *text);
        const FormatArg arg = value;
        EXPECT_EQ(sys::TryFormatArgs(CompositeOf(f.text), std::span<const FormatArg>(&arg, 1), CultureInfo::Current()),
                  text);
        ++written;
    }
    EXPECT_GT(written, 1500);
}

} // namespace
