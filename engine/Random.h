#pragma once
// The engine's process-wide pseudo-random numbers. Seeded from the system at
// first use; InitState makes the sequence repeatable. Statics::ResetAll
// reseeds from the system.
namespace engine {

class Random {
public:
    // A whole number from min inclusive to max exclusive; min when max <= min.
    static int Range(int min, int max);
    // A number from min to max, both inclusive.
    static float Range(float min, float max);
    // A number from 0 to 1, both inclusive.
    static float value() { return Range(0.0f, 1.0f); }
    static void InitState(unsigned seed);
};

} // namespace engine
