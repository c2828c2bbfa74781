/*
 * Each draw advances the 32-bit state once, wrapping modulo 2^32, then scales it.
 */
#include "Azar.h"

void TAzar::Paso() {
    Semilla = Semilla * 134775813u + 1u;
}

double TAzar::AzarReal() {
    Paso();
    return static_cast<double>(Semilla) / 4294967296.0;
}

std::uint32_t TAzar::AzarEntero(std::uint32_t n) {
    Paso();
    // Widened to 64 bits first, or the product would lose its upper half.
    return static_cast<std::uint32_t>((std::uint64_t{n} * Semilla) >> 32);
}
