#pragma once
// Random and mutated inputs for the tests of the parsers that read outside
// input (server answers, downloaded files, stored preferences, pictures of
// other players). From a fixed seed the same inputs come every run, so a
// failure found once is found again; each input is a seed text changed by a
// few byte-level edits (bits flipped, bytes set to values parsers treat
// specially, ranges cut, repeated or spliced from another seed, the text cut
// short), now and then pure random bytes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace testing {

class InputMutator {
public:
    // `seeds` must hold at least one text (an empty one is allowed).
    explicit InputMutator(std::vector<std::string> seeds, std::uint64_t seed = 0x5eed5eedULL);

    // The next input: the seeds themselves first, in order, then mutations.
    std::string Next();
    // Bytes that a parser of that format treats specially (delimiters,
    // quotes, digits); the mutations set bytes to them more often.
    void AddSpecialBytes(std::string_view bytes);

    // The largest input Next returns (repeats are cut there).
    static constexpr std::size_t kMaxLength = 1u << 20;

private:
    std::string Mutate(std::string text);
    std::size_t Below(std::size_t n); // uniform in [0, n), 0 for n == 0

    std::vector<std::string> seeds_;
    std::string special_;
    std::mt19937_64 random_;
    std::size_t handedOut_ = 0;
};

// Calls `read` on `iterations` inputs of a mutator over `seeds` (the seeds
// first); the input's number goes to `read` too, for the failure message.
// Each input lies in a heap block of exactly its size, so a read past its
// end is caught by the address sanitizer (a std::string's spare capacity
// would hide it).
void ForEachMutatedInput(std::vector<std::string> seeds, std::size_t iterations,
                         const std::function<void(std::string_view input, std::size_t number)>& read,
                         std::string_view specialBytes = {}, std::uint64_t seed = 0x5eed5eedULL);

} // namespace testing
