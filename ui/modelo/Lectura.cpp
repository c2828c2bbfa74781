/*
 * Turns what is typed in the boxes into a probability or a generation count. LeerProCruce and
 * LeerProMut only supply a box name and an example to LeerProbabilidad, which does the reading.
 * Text that can't be used leaves as a base::Error with a Spanish message.
 */
#include "Lectura.h"

#include <string>

#include "base/Error.h"
#include "convert/Errors.h"
#include "convert/NumberText.h"
#include "ui/modelo/Texto.h"

namespace {

std::string_view sinEspacios(std::string_view texto) {
    const auto primero = texto.find_first_not_of(' ');
    if (primero == std::string_view::npos) {
        return {};
    }
    // The last search can't fail here, as a character other than a space was already found.
    return texto.substr(primero, texto.find_last_not_of(' ') - primero + 1);
}

// The example written with the locale's separator in place of the point.
std::string enLocal(std::string_view ejemplo, char32_t sep) {
    std::string local;
    for (const char c : ejemplo) {
        local += c == '.' ? conv::utf8(sep) : std::string(1, c);
    }
    return local;
}

}  // namespace

TProbabilidad LeerProbabilidad(std::string_view texto, std::string_view nombre,
                               std::string_view ejemplo, char32_t sep) {
    try {
        const std::string_view escrito = sinEspacios(texto);
        // Both values come from the same trimmed text; a conversion error or an overflow in either
        // falls through to the throw below.
        return {conv::textToReal(escrito, sep), ProbabilidadTecleada(escrito, sep)};
    } catch (const conv::EConvertError&) {
    } catch (const conv::EOverflow&) {
    }
    throw base::Error(unir({nombre, " debe ser un número, como ", enLocal(ejemplo, sep), "."}));
}

TProbabilidad LeerProCruce(std::string_view texto, char32_t sep) {
    return LeerProbabilidad(texto, "Pro Cruce", "0.6", sep);
}

TProbabilidad LeerProMut(std::string_view texto, char32_t sep) {
    return LeerProbabilidad(texto, "Pro Mut", "0.05", sep);
}

std::int32_t LeerGeneraciones(std::string_view texto) {
    std::int32_t n = 0;
    try {
        n = conv::textToInt(sinEspacios(texto));
    } catch (const base::Error&) {
        // 0 is below 1, so text that is no number gets the same message as a number out of range.
        n = 0;
    }
    if (n < 1 || n > kMaxGeneraciones) {
        throw base::Error("El número de generaciones va de 1 a 1000.");
    }
    return n;
}
