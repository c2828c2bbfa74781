// What the main window should show after a series of presses, worked out from an engine of
// the test's own: the same presses on a fresh engine, and the window's texts written here.
#pragma once

#include <string>
#include <vector>

#include "Bits.h"
#include "Correr.h"
#include "convert/NumberText.h"
#include "engine/Motor.h"

// The texts and colours of one press: memos, site, parents' positions and rows, children's
// digits and colours (R red, B blue, per bit).
struct Shown {
    std::string memo1, memo2, memo3;
    std::string site, p1, p2, pad1, pad2;
    std::string child1, child2, colour1, colour2;
    bool operator==(const Shown&) const = default;
};

inline void PrintTo(const Shown& s, std::ostream* out) {
    *out << "site " << s.site << " parents " << s.p1 << "/" << s.p2 << " rows [" << s.pad1 << "] ["
         << s.pad2 << "] children " << s.child1 << s.colour1 << " " << s.child2 << s.colour2;
}

// A row as the display writes it: one space, then "  1" or "  0" per bit.
inline std::string row(const std::string& digits) {
    std::string s = " ";
    for (char d : digits) {
        s += "  ";
        s += d;
    }
    return s;
}

class Reference : private IVistaCruce {
  public:
    Reference() { motor.MostrarEn(this); }
    Reference(const Reference&) = delete;

    // One press with these probabilities; what the window should show after it.
    Shown press(float cruce, float mutacion, char32_t separator) {
        correr(motor, cruce, mutacion);
        Shown s;
        for (int k = 1; k <= 10; ++k) {
            s.memo1 += bits(motor.Poblacion[k], 6) + "\n";
            s.memo2 += std::to_string(k) + "- " +
                       conv::realToText(motor.Poblacion[k].Fitness, separator) + "\n";
        }
        s.memo1 += "\n";
        s.memo2 += "\n\n\n";
        s.memo3 = "Máximo = " + conv::realToText(motor.Maximo, separator) +
                  "\nPromedio = " + conv::realToFixedText(motor.Promedio, separator) +
                  "\nMínimo = " + conv::realToText(motor.Minimo, separator) +
                  "\nSuma Fitness = " + conv::realToText(motor.SumaFitness, separator) + "\n" +
                  std::string(9, '\n');
        s.site = std::to_string(motor.SitioCruce);
        s.p1 = std::to_string(padre1_);
        s.p2 = std::to_string(padre2_);
        s.pad1 = row(bits(motor.Poblacion[padre1_], 6));
        s.pad2 = row(bits(motor.Poblacion[padre2_], 6));
        s.child1 = bits(motor.NuevaPob[1], 6);
        s.child2 = bits(motor.NuevaPob[2], 6);
        const int site = motor.SitioCruce;
        s.colour1 = std::string(site, 'R') + std::string(6 - site, 'B');
        s.colour2 = std::string(site, 'B') + std::string(6 - site, 'R');
        return s;
    }

    TMotor motor;

  private:
    void MostrarSitio() override {}
    void MostrarPadresEHijos(int padre1, int padre2, const TIndividuo&,
                             const TIndividuo&) override {
        padre1_ = padre1;
        padre2_ = padre2;
    }
    int padre1_ = 0, padre2_ = 0;
};
