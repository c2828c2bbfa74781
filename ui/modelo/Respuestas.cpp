// How an answer is read: its form, the words and numbers it may be written with.
#include "Respuestas.h"

#include <algorithm>

#include "convert/NumberText.h"
#include "engine/Motor.h"
#include "ui/modelo/Texto.h"

using conv::intToText;

namespace {

// Lower case without accents, spaces and a final period around it: how the answer is read.
std::string llano(std::string_view texto) {
    std::string s;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(texto[i]);
        // In UTF-8 these letters are 0xC3 and a second byte, where capital and small differ only
        // in bit 0x20: Á is 0x81 and á 0xA1, so the OR leaves one case for both. Each case skips
        // the second byte.
        if (c == 0xC3 && i + 1 < texto.size()) {
            // The accented vowels of Latin-1, capital or small, as their bare letters.
            switch (static_cast<unsigned char>(texto[i + 1]) | 0x20) {
                case 0xA1:
                    s += 'a';
                    ++i;
                    continue;
                case 0xA9:
                    s += 'e';
                    ++i;
                    continue;
                case 0xAD:
                    s += 'i';
                    ++i;
                    continue;
                case 0xB3:
                    s += 'o';
                    ++i;
                    continue;
                case 0xBA:
                case 0xBC:
                    s += 'u';
                    ++i;
                    continue;
                default:
                    // Another letter, such as ñ, is copied byte by byte, unchanged.
                    break;
            }
        }
        s += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    }
    const auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    // Periods and blanks go in any mixture, so "Sí. ." ends up as "si"; at the start only blanks
    // are dropped.
    while (!s.empty() && (blanco(s.back()) || s.back() == '.')) {
        s.pop_back();
    }
    std::size_t inicio = 0;
    while (inicio < s.size() && blanco(s[inicio])) {
        ++inicio;
    }
    return s.substr(inicio);
}

}  // namespace

// Takes digits only, so a sign or an inner space gives none; leading zeros are accepted, "007"
// being 7.
std::optional<int> NumeroEntre(std::string_view s, int desde, int hasta) {
    // The empty text needs its own test, as all_of holds for it. Nine digits reach at most
    // 999999999, which fits in an int, so the sum below can't overflow.
    if (s.empty() || s.size() > 9 ||
        !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int n = 0;
    for (const char c : s) {
        n = n * 10 + (c - '0');
    }
    if (n < desde || n > hasta) {
        return std::nullopt;
    }
    return n;
}

namespace {

// The words of a list: split at spaces, commas and semicolons; "y" and "e" between the last two.
std::vector<std::string> palabras(const std::string& s) {
    std::vector<std::string> out;
    std::string actual;
    // The added space closes the last word, which would otherwise be left in actual.
    for (const char c : s + " ") {
        if (c == ' ' || c == ',' || c == ';' || c == '\t') {
            // Runs of separators leave no empty words. "2, 5 y 7" gives 2, 5 and 7; "y" and "e"
            // are in fact dropped wherever they stand alone.
            if (!actual.empty() && actual != "y" && actual != "e") {
                out.push_back(actual);
            }
            actual.clear();
        } else {
            actual += c;
        }
    }
    return out;
}

}  // namespace

// The square of the largest value of longCad bits: 31² = 961 for 5 bits. The clamp at 15 keeps the
// square within 32 bits: 32767² = 1073676289 fits, while 65535² would not.
std::int32_t MayorFitness(int longCad) {
    const std::int32_t todos = (std::int32_t{1} << std::clamp(longCad, 0, 15)) - 1;
    return todos * todos;
}

// An answer of bits as it is written: "2, 5", or "ninguno".
std::string ListaDeBits(const std::vector<int>& bits) {
    std::string texto;
    for (const int b : bits) {
        texto += (texto.empty() ? "" : ", ") + intToText(b);
    }
    return bits.empty() ? "ninguno" : texto;
}

// Rewrites an answer in one fixed form, the one TPregunta::respuesta uses, so that different ways
// of typing it compare equal as text: "03" becomes "3" and "S" becomes "sí". None means that the
// text is not of the form asked for, not that the answer is wrong.
std::optional<std::string> Interpretar(Forma forma, std::string_view texto, int numInd,
                                       int longCad) {
    const std::string s = llano(texto);
    switch (forma) {
        case Forma::Numero:  // a fitness: from 0 to the best the chromosome's length allows
            if (const auto n = NumeroEntre(s, 0, MayorFitness(longCad))) {
                return intToText(*n);
            }
            return std::nullopt;
        case Forma::Individuo:
            if (const auto n = NumeroEntre(s, 1, numInd)) {
                return intToText(*n);
            }
            return std::nullopt;
        case Forma::Sitio:
            if (const auto n = NumeroEntre(s, 1, UltimoSitio(longCad))) {
                return intToText(*n);
            }
            return std::nullopt;
        case Forma::SiNo:
            // llano has already taken off the accent and the capital; the accent is put back in
            // what is returned, to match the answer in seCruzan.
            if (s == "si" || s == "s") {
                return "sí";
            }
            if (s == "no" || s == "n") {
                return "no";
            }
            return std::nullopt;
        case Forma::Hijos: {
            const std::vector<std::string> grupos = palabras(s);
            std::string todos;
            for (const std::string& g : grupos) {
                // Two groups must each be one child long, while a single group may hold both run
                // together. With 5 bits, "0110111000" becomes "01101 11000", but "011 0111000" is
                // refused although it also has ten bits.
                if (!std::all_of(g.begin(), g.end(), [](char c) { return c == '0' || c == '1'; }) ||
                    (grupos.size() > 1 && static_cast<int>(g.size()) != longCad)) {
                    return std::nullopt;
                }
                todos += g;
            }
            // The total length also turns away an empty answer and a single child.
            if (grupos.size() > 2 || static_cast<int>(todos.size()) != 2 * longCad) {
                return std::nullopt;
            }
            return unir({std::string_view(todos).substr(0, static_cast<std::size_t>(longCad)), " ",
                         std::string_view(todos).substr(static_cast<std::size_t>(longCad))});
        }
        case Forma::Bits: {
            // Read before the list is split, where the word would fail as a number.
            if (s == "ninguno" || s == "ninguna" || s == "ningun") {
                return "ninguno";
            }
            std::vector<int> bits;
            for (const std::string& palabra : palabras(s)) {
                const auto n = NumeroEntre(palabra, 1, longCad);
                if (!n) {
                    return std::nullopt;
                }
                bits.push_back(*n);
            }
            // An empty answer is not taken as "ninguno": the student has to write it.
            if (bits.empty()) {
                return std::nullopt;
            }
            // Sorted first because unique drops only neighbouring repeats: "5, 2, 5" becomes "2,
            // 5".
            std::sort(bits.begin(), bits.end());
            bits.erase(std::unique(bits.begin(), bits.end()), bits.end());
            return ListaDeBits(bits);
        }
    }
    return std::nullopt;
}

// The form expected, to show when Interpretar gives none. The limits come from the same
// MayorFitness and UltimoSitio that it checks with, so text and check agree.
std::string ComoSeResponde(Forma forma, int numInd, int longCad) {
    switch (forma) {
        case Forma::Numero:
            return unir({"la respuesta es un número entero de 0 a ",
                         intToText(MayorFitness(longCad)), ", como 25."});
        case Forma::Individuo:
            return unir(
                {"la respuesta es el número de un individuo, de 1 a ", intToText(numInd), "."});
        case Forma::Sitio:
            return unir({"la respuesta es el número del bit tras el que cae el corte, de 1 a ",
                         intToText(UltimoSitio(longCad)), "."});
        case Forma::SiNo:
            return "la respuesta es «sí» o «no».";
        // The example is itself an answer that Interpretar accepts: "11111 00000" for 5 bits. The
        // casts need a longCad that is not negative.
        case Forma::Hijos:
            return unir({"la respuesta son los dos hijos, ", intToText(longCad),
                         " bits cada uno, separados por un espacio: por ejemplo, ",
                         std::string(static_cast<std::size_t>(longCad), '1'), " ",
                         std::string(static_cast<std::size_t>(longCad), '0'), "."});
        case Forma::Bits:
            return unir({"la respuesta son los números de los bits que cambian, de 1 a ",
                         intToText(longCad), ", como «2, 5», o «ninguno»."});
    }
    return {};
}
