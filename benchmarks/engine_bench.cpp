// The engine's whole press and each number conversion, without any window.
#include <benchmark/benchmark.h>

#include "convert/NumberText.h"
#include "engine/Motor.h"

namespace {

// The engine is built and its two probabilities set once, outside the timing. Each iteration
// starts again at InitPob and runs the four calls in sequence, so the time covers the whole chain
// and not one stage of it.
void BM_EnginePress(benchmark::State& state) {
    TMotor motor;
    motor.ProbCruce = 0.6f;
    motor.ProbMut = 0.0f;
    for (auto _ : state) {
        motor.InitPob("10", "6");
        motor.Score();
        motor.Estadistica();
        motor.Generacion();
        // Marks the result as used, so that the compiler cannot drop the work that made it.
        benchmark::DoNotOptimize(motor.NuevaPob);
    }
}
BENCHMARK(BM_EnginePress);

void BM_IntToText(benchmark::State& state) {
    std::int32_t k = 10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(conv::intToText(k));
    }
}
BENCHMARK(BM_IntToText);

void BM_RealToTextGeneral(benchmark::State& state) {
    double value = 3969.0;
    for (auto _ : state) {
        // Makes the compiler take the value as unknown on each turn; otherwise it could work out
        // the conversion of a constant ahead of the loop.
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(conv::realToText(value, U'.'));
    }
}
BENCHMARK(BM_RealToTextGeneral);

void BM_RealToTextFixed(benchmark::State& state) {
    // The float nearest to 1758.6, widened exactly to double: 1758 + 4915/8192.
    double value = 1758.5999755859375;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(conv::realToFixedText(value, U'.'));
    }
}
BENCHMARK(BM_RealToTextFixed);

void BM_TextToReal(benchmark::State& state) {
    const std::string text = "0.6";
    for (auto _ : state) {
        benchmark::DoNotOptimize(conv::textToReal(text, U'.'));
    }
}
BENCHMARK(BM_TextToReal);

void BM_TextToInt(benchmark::State& state) {
    const std::string text = "10";
    for (auto _ : state) {
        benchmark::DoNotOptimize(conv::textToInt(text));
    }
}
BENCHMARK(BM_TextToInt);

}  // namespace

BENCHMARK_MAIN();
