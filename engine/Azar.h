// The one random source: a linear congruential sequence that starts from 0 at every launch, so
// every launch replays the same draws.
#pragma once

#include <cstdint>

struct TAzar {
    std::uint32_t Semilla = 0;

    // Semilla ÷ 2^32 after one step: in [0, 1), exact in double precision.
    double AzarReal();
    // The upper half of n × Semilla after one step: in [0, n), and 0 for n = 0.
    std::uint32_t AzarEntero(std::uint32_t n);

  private:
    void Paso();
};
