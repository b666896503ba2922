#include "testing/InputMutator.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

namespace testing {

namespace {

// Bytes most formats treat specially: separators, quotes, brackets, signs,
// digits, line ends, NUL and the bytes at the edges of signed and unsigned.
constexpr std::string_view kCommonSpecial{"\0\t\n\r \"\\,:;|{}[]-+.0123456789eE\x7f\x80\xff", 33};

// Four-byte values at the edges of the integer ranges.
constexpr std::uint32_t kEdgeWords[] = {0u, 1u, 0x7fu, 0x80u, 0xffu, 0x7fffu, 0x8000u, 0xffffu,
                                        0x7fffffffu, 0x80000000u, 0xffffffffu, 0x01000000u, 0x00010000u};

} // namespace

InputMutator::InputMutator(std::vector<std::string> seeds, std::uint64_t seed)
    : seeds_(std::move(seeds)), special_(kCommonSpecial), random_(seed) {
    if (seeds_.empty()) throw std::invalid_argument("a mutator needs at least one seed");
}

void InputMutator::AddSpecialBytes(std::string_view bytes) { special_ += bytes; }

std::size_t InputMutator::Below(std::size_t n) {
    if (n == 0) return 0;
    return static_cast<std::size_t>(random_() % n);
}

std::string InputMutator::Next() {
    if (handedOut_ < seeds_.size()) return seeds_[handedOut_++];
    ++handedOut_;
    if (Below(16) == 0) {
        std::string bytes(Below(256), '\0');
        for (char& c : bytes) c = static_cast<char>(Below(256));
        return bytes;
    }
    std::string text = seeds_[Below(seeds_.size())];
    const std::size_t edits = 1 + Below(Below(4) == 0 ? 16 : 4);
    for (std::size_t i = 0; i < edits; ++i) text = Mutate(std::move(text));
    if (text.size() > kMaxLength) text.resize(kMaxLength);
    return text;
}

std::string InputMutator::Mutate(std::string text) {
    const auto at = [&] { return Below(text.size() + 1); };
    switch (Below(11)) {
    case 0: // flip one bit
        if (!text.empty()) text[Below(text.size())] ^= static_cast<char>(1u << Below(8));
        break;
    case 1: // a special byte in place of one
        if (!text.empty()) text[Below(text.size())] = special_[Below(special_.size())];
        break;
    case 2: // a special byte put in
        text.insert(at(), 1, special_[Below(special_.size())]);
        break;
    case 3: { // random bytes put in
        std::string bytes(1 + Below(8), '\0');
        for (char& c : bytes) c = static_cast<char>(Below(256));
        text.insert(at(), bytes);
        break;
    }
    case 4: { // a range cut out
        const std::size_t from = Below(text.size());
        text.erase(from, 1 + Below(std::min<std::size_t>(text.size() - from, 64)));
        break;
    }
    case 5: { // a range copied elsewhere
        if (text.empty()) break;
        const std::size_t from = Below(text.size());
        const std::string piece = text.substr(from, 1 + Below(64));
        text.insert(at(), piece);
        break;
    }
    case 6: { // a short range repeated many times (deep nesting, long runs)
        if (text.empty()) break;
        const std::size_t from = Below(text.size());
        const std::string piece = text.substr(from, 1 + Below(4));
        const std::size_t times = 1 + Below(Below(32) == 0 ? 20000 : 500);
        std::string run;
        run.reserve(piece.size() * times);
        for (std::size_t i = 0; i < times && run.size() < kMaxLength; ++i) run += piece;
        text.insert(at(), run);
        break;
    }
    case 7: { // a four-byte edge value written over, in either byte order
        if (text.size() < 4) break;
        const std::uint32_t word = kEdgeWords[Below(std::size(kEdgeWords))];
        const std::size_t from = Below(text.size() - 3);
        const bool little = Below(2) == 0;
        for (std::size_t i = 0; i < 4; ++i)
            text[from + i] = static_cast<char>((word >> (8 * (little ? i : 3 - i))) & 0xffu);
        break;
    }
    case 8: // cut short
        text.resize(Below(text.size()));
        break;
    case 9: { // spliced with another seed
        const std::string& other = seeds_[Below(seeds_.size())];
        text = text.substr(0, at()) + other.substr(Below(other.size() + 1));
        break;
    }
    default: { // a decimal edge number put in (texts that carry numbers)
        static constexpr std::string_view kNumbers[] = {"-1", "0", "2147483647", "2147483648", "-2147483649",
                                                        "4294967296", "99999999999999999999", "1e308", "-1e309",
                                                        "NaN", "0x10", "1.5"};
        text.insert(at(), kNumbers[Below(std::size(kNumbers))]);
        break;
    }
    }
    return text;
}

void ForEachMutatedInput(std::vector<std::string> seeds, std::size_t iterations,
                         const std::function<void(std::string_view input, std::size_t number)>& read,
                         std::string_view specialBytes, std::uint64_t seed) {
    InputMutator mutator(std::move(seeds), seed);
    mutator.AddSpecialBytes(specialBytes);
    for (std::size_t i = 0; i < iterations; ++i) {
        const std::string input = mutator.Next();
        const auto block = std::make_unique<char[]>(input.size());
        std::copy(input.begin(), input.end(), block.get());
        read(std::string_view(block.get(), input.size()), i);
    }
}

} // namespace testing
