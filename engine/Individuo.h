// The individual and the fixed, 1-based arrays the engine keeps its individuals in.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

// Capacity: at most 10 individuals of at most 10 bits.
inline constexpr int kMaxInd = 10;
inline constexpr int kMaxCad = 10;

struct TIndividuo {
    // Bit k lives in slot k, k from 1 to LongCad; slot 0 is never used.
    std::array<std::uint8_t, kMaxCad + 1> Cromosoma{};
    float Fitness = 0.0f;
    std::int32_t X = 0;
};

// N items indexed from 1 to N, as the algorithm counts them.
template <typename T, int N>
class Arreglo1 {
  public:
    T& operator[](int i) {
        assert(i >= 1 && i <= N);
        return items_[i - 1];
    }
    const T& operator[](int i) const {
        assert(i >= 1 && i <= N);
        return items_[i - 1];
    }

  private:
    std::array<T, N> items_{};
};

using TPoblacion = Arreglo1<TIndividuo, kMaxInd>;
