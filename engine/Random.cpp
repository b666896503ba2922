/*
 * Draws every number from one shared generator, so integer and float draws advance the same
 * sequence.
 */
#include "engine/Random.h"

#include "engine/Statics.h"

#include <random>

namespace engine {

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    static const bool registered =
        (Statics::Register([] { generator.seed(std::random_device{}()); }), true);
    (void)registered;
    return generator;
}

} // namespace

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // Draws on [0, 1] with both ends reachable.
    const auto raw = Generator()();
    // Raw 0 gives 0 and the generator's largest value gives exactly 1.
    const float t = static_cast<float>(static_cast<double>(raw) / static_cast<double>(std::mt19937::max()));
    return min + (max - min) * t;
}

void Random::InitState(unsigned seed) { Generator().seed(seed); }

} // namespace engine
