/*
 * Tests the engine from its random numbers up to the statistics of a population. The expected
 * values rest on the sequence starting at state 0 in each new TMotor and moving one step per draw,
 * so comparing Semilla afterwards tells how many draws a call took. A population is made by
 * InitPob, then Score, then Estadistica, each working on what the previous call stored in the
 * motor. The mating step is not exercised here.
 */
#include <gtest/gtest.h>

#include <string>

#include "Bits.h"
#include "Secuencia.h"
#include "convert/Errors.h"
#include "engine/Motor.h"

namespace {

// A real draw steps the state first and then divides it by 2^32, so the first result is 2^-32 and
// not 0.
TEST(Azar, SequenceStartsFromZeroEveryTime) {
    TAzar azar;
    EXPECT_EQ(azar.AzarReal(), 1.0 / 4294967296.0);  // the state is 1 after the first step
    EXPECT_EQ(azar.Semilla, 1u);
    azar.AzarReal();
    EXPECT_EQ(azar.Semilla, 134775814u);
}

// The whole part of n × state ÷ 2^32 for the state after the step, worked out by hand.
TEST(Azar, IntegerDrawIsTheUpperHalfOfTheProduct) {
    const struct {
        std::uint32_t siguiente, n, esperado;
    } casos[] = {
        {1u, 4u, 0u},                             // the first draw after launch
        {0x3FFFFFFFu, 4u, 0u},                    // just under a quarter of the turn
        {0x40000000u, 4u, 1u},                    // exactly a quarter
        {0x80000000u, 10u, 5u},                   // a half
        {0xC0000000u, 10u, 7u},                   // three quarters: 7.5, its whole part
        {0xFFFFFFFFu, 4u, 3u},                    // the top of the range
        {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFEu},  // (2^32 - 1)^2 needs all 64 bits
        {0x80000000u, 0u, 0u},                    // a bound of 0
    };
    for (const auto& c : casos) {
        TAzar azar;
        // The table gives the state after the step, so the generator is placed one step before it
        // and the draw itself lands there.
        azar.Semilla = estadoAntesDe(c.siguiente);
        EXPECT_EQ(azar.AzarEntero(c.n), c.esperado) << c.siguiente << " " << c.n;
        EXPECT_EQ(azar.Semilla, c.siguiente) << "one step, whatever the bound";
    }
    TAzar cero;
    for (int i = 0; i < 1000; ++i) {
        EXPECT_LT(cero.AzarEntero(4), 4u);
    }
}

TEST(Flip, TakesOneDrawUnlessCertain) {
    struct Case {
        float p;
        bool result;
        std::uint32_t semilla;
    };
    // The toss succeeds when the draw is at most p. Each motor is new, so its draw is 2^-32, and
    // the last column is 1 if a draw was taken and 0 if not. Only a p of exactly 1 skips the draw.
    const Case cases[] = {
        {1.0f, true, 0},    // no draw
        {1.5f, true, 1},    // always true, still draws
        {-0.5f, false, 1},  // never true, still draws
        {0.0f, false, 1},   // the draw 2^-32 is above 0
        {0.5f, true, 1},
    };
    for (const auto& c : cases) {
        TMotor motor;
        EXPECT_EQ(motor.flip(c.p), c.result) << c.p;
        EXPECT_EQ(motor.Azar.Semilla, c.semilla) << c.p;
    }
}

TEST(Flip, DrawOfExactlyZeroOrOneHalf) {
    TMotor motor;
    motor.Azar.Semilla = estadoAntesDe(0u);
    EXPECT_TRUE(motor.flip(0.0f)) << "a draw of exactly 0 is not above 0";
    EXPECT_EQ(motor.Azar.Semilla, 0u);

    motor.Azar.Semilla = estadoAntesDe(0x80000000u);  // the draw 0.5
    EXPECT_TRUE(motor.flip(0.5f));
    EXPECT_EQ(motor.Azar.Semilla, 0x80000000u);
}

TEST(Decod, SlotOneIsTheMostSignificantBit) {
    TMotor motor;
    motor.LongCad = 6;
    struct Case {
        // Bits sit in slots 1 to 10, and values left out of a row are zeros. For 110110 the sum is
        // 32 + 16 + 4 + 2 = 54. The row with 7 and 2 gives 32 + 1 = 33, since a slot's size
        // doesn't weigh in.
        std::array<std::uint8_t, 11> slots;
        std::int32_t x;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0}, 0},
        {{0, 1, 1, 1, 1, 1, 1}, 63},
        {{0, 1, 0, 0, 0, 0, 0}, 32},
        {{0, 0, 0, 0, 0, 0, 1}, 1},
        {{0, 1, 1, 0, 1, 1, 0}, 54},
        {{1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}, 0},  // slot 0 and slots beyond the length are not read
        {{0, 7, 0, 0, 0, 0, 2}, 33},             // any non-zero slot counts as 1
    };
    for (const auto& c : cases) {
        EXPECT_EQ(motor.decod(c.slots), c.x);
    }
    motor.LongCad = 10;
    EXPECT_EQ(motor.decod({0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), 1023);
}

TEST(Poblacion, FirstPopulationAfterLaunch) {
    TMotor motor;
    motor.InitPob("10", "6");
    motor.Score();
    motor.Estadistica();
    const char* esperados[] = {"110110", "111111", "101101", "010001", "111101",
                               "110100", "100111", "010100", "000100", "000101"};
    // Fitness is the square of the decoded value: the largest is 63 x 63 = 3969 and the smallest 4
    // x 4 = 16. The squares add up to 17586, and the mean 1758.6 is stored as the nearest single,
    // hence the long decimal below.
    const std::int32_t x[] = {54, 63, 45, 17, 61, 52, 39, 20, 4, 5};
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(bits(motor.Poblacion[i], 6), esperados[i - 1]) << i;
        EXPECT_EQ(motor.Poblacion[i].X, x[i - 1]);
        EXPECT_EQ(motor.Poblacion[i].Fitness, static_cast<float>(x[i - 1] * x[i - 1]));
    }
    EXPECT_EQ(motor.NumInd, 10);
    EXPECT_EQ(motor.LongCad, 6);
    EXPECT_EQ(motor.Maximo, 3969.0f);
    EXPECT_EQ(motor.Minimo, 16.0f);
    EXPECT_EQ(motor.SumaFitness, 17586.0f);
    EXPECT_EQ(motor.Promedio, 1758.5999755859375f);
    Secuencia secuencia;
    // Ten individuals of six bits take one draw per bit.
    secuencia.saltar(60);
    EXPECT_EQ(motor.Azar.Semilla, secuencia.estado) << "exactly 60 draws";
}

TEST(Poblacion, NextPressContinuesTheSequence) {
    TMotor motor;
    motor.InitPob("10", "6");
    const std::string primero = bits(motor.Poblacion[1], 6) + bits(motor.Poblacion[2], 6);
    motor.InitPob("10", "6");
    EXPECT_NE(bits(motor.Poblacion[1], 6) + bits(motor.Poblacion[2], 6), primero);

    TMotor otro;
    // Copying the state alone is enough for a new motor to build the same population, so nothing
    // else carries over from earlier presses into InitPob.
    otro.Azar.Semilla = motor.Azar.Semilla;
    otro.InitPob("10", "6");
    motor.InitPob("10", "6");
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(bits(motor.Poblacion[i], 6), bits(otro.Poblacion[i], 6));
    }
}

// A population whose every fitness is 0, after one that had others: nothing of the earlier
// statistics stays.
TEST(Estadistica, AllZeroFitness) {
    TMotor motor;
    motor.InitPob("10", "6");
    motor.Score();
    motor.Estadistica();
    ASSERT_EQ(motor.Maximo, 3969.0f);
    // Fitness is overwritten directly and Score is not called again, as it would compute the
    // squares anew.
    for (int i = 1; i <= 10; ++i) {
        motor.Poblacion[i].Fitness = 0.0f;
    }
    motor.Estadistica();
    EXPECT_EQ(motor.Maximo, 0.0f);
    EXPECT_EQ(motor.Minimo, 0.0f);
    EXPECT_EQ(motor.SumaFitness, 0.0f);
    EXPECT_EQ(motor.Promedio, 0.0f);
}

TEST(Estadistica, StrictComparisonsAndSinglePrecisionMean) {
    TMotor motor;
    // The size is set by hand, with no InitPob, so the mean divides by 3 and the other slots stay
    // out of it.
    motor.NumInd = 3;
    motor.Poblacion[1].Fitness = 1.0f;
    motor.Poblacion[2].Fitness = 1.0f;
    motor.Poblacion[3].Fitness = 0.0f;
    motor.Estadistica();
    EXPECT_EQ(motor.Maximo, 1.0f);
    EXPECT_EQ(motor.Minimo, 0.0f);
    EXPECT_EQ(motor.Promedio, 2.0f / 3.0f);
}

TEST(InitPob, SizeErrorsLeaveThePopulationAlone) {
    TMotor motor;
    motor.InitPob("10", "6");
    const TMotor antes = motor;

    try {
        motor.InitPob("diez", "6");
        ADD_FAILURE();
    } catch (const conv::EConvertError& error) {
        EXPECT_STREQ(error.what(), "'diez' is not a valid integer value");
    }
    EXPECT_EQ(motor.NumInd, 10);

    // Cleared so that the 7 stored by the next call can be seen. The sizes are read in order and
    // the first is kept even when the second fails, but no bit is drawn.
    motor.NumInd = 0;
    EXPECT_THROW(motor.InitPob("7", "seis"), conv::EConvertError);
    EXPECT_EQ(motor.NumInd, 7) << "the first size is already stored";
    EXPECT_EQ(motor.LongCad, 6);
    EXPECT_EQ(motor.Azar.Semilla, antes.Azar.Semilla);
    EXPECT_EQ(bits(motor.Poblacion[1], 6), bits(antes.Poblacion[1], 6));
}

TEST(InitPob, SizesBeyondTheArraysAreRefused) {
    // Each pair breaks one limit: the number of individuals must be 1 to 10 and the length 2 to
    // 10. A length of 1 is refused although it would fit the array.
    for (const auto& [ind, cad] :
         {std::pair{"0", "6"}, {"11", "6"}, {"-1", "6"}, {"10", "1"}, {"10", "11"}}) {
        TMotor motor;
        EXPECT_THROW(motor.InitPob(ind, cad), conv::ERangeError) << ind << " " << cad;
        EXPECT_EQ(motor.Azar.Semilla, 0u);
    }
    TMotor motor;
    // The smallest population with the longest chromosome, both still accepted, takes 1 x 10
    // draws.
    motor.InitPob("1", "10");
    motor.Score();
    motor.Estadistica();
    Secuencia secuencia;
    secuencia.saltar(10);
    EXPECT_EQ(motor.Azar.Semilla, secuencia.estado);
    EXPECT_EQ(motor.SumaFitness, motor.Poblacion[1].Fitness);
}

}  // namespace
