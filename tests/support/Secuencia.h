// The random sequence written out again from its definition, apart from the engine's source,
// so that a test of the engine's draws compares them with something the engine did not make:
// each step takes the state to state × 134775813 + 1 modulo 2^32.
#pragma once

#include <cstdint>

struct Secuencia {
    std::uint32_t estado = 0;

    std::uint32_t paso() { return estado = estado * 134775813u + 1u; }
    double real() { return paso() / 4294967296.0; }
    std::uint32_t entero(std::uint32_t n) {
        return static_cast<std::uint32_t>((std::uint64_t{paso()} * n) >> 32);
    }
    void saltar(int pasos) {
        for (int i = 0; i < pasos; ++i) {
            paso();
        }
    }
};

// The state whose next step is the given one: the step run backwards, through the inverse of
// the multiplier modulo 2^32 (Newton's iteration doubles its correct bits each round).
constexpr std::uint32_t estadoAntesDe(std::uint32_t siguiente) {
    std::uint32_t inverso = 1;
    for (int i = 0; i < 5; ++i) {
        inverso *= 2u - 134775813u * inverso;
    }
    return (siguiente - 1u) * inverso;
}
static_assert(estadoAntesDe(1u) == 0u && estadoAntesDe(134775814u) == 1u);
