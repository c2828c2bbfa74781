/*
 * Reads a typed population string by string, refusing it at the first one that breaks the form and
 * checking the even count once all are in.
 */
#include "Poblacion.h"

#include <algorithm>

#include "base/Error.h"

std::optional<TPoblacionPropia> LeerPoblacion(std::string_view texto) {
    constexpr std::string_view kEspacios = " \t";
    TPoblacionPropia p;
    bool alguna = false;
    for (std::size_t i = texto.find_first_not_of(kEspacios); i != std::string_view::npos;
         i = texto.find_first_not_of(kEspacios, i)) {
        // The last string may have no space after it: npos then becomes the text's end.
        const std::size_t fin = std::min(texto.find_first_of(kEspacios, i), texto.size());
        const std::string_view cadena = texto.substr(i, fin - i);
        i = fin;
        alguna = true;
        const int largo = static_cast<int>(cadena.size());
        const bool bits = std::all_of(cadena.begin(), cadena.end(),
                                      [](char c) { return c == '0' || c == '1'; });
        // NumInd is still the count before this string, so a full table is refused before anything
        // is written to it.
        if (!bits || p.NumInd == kMaxInd || largo < 3 || largo > kMaxCad ||
            (p.NumInd > 0 && largo != p.LongCad)) {
            throw base::Error(std::string(kPoblacionNoValida));
        }
        p.LongCad = largo;
        ++p.NumInd;
        for (int k = 1; k <= largo; ++k) {
            // Chromosome positions count from 1: "011" puts its 0 in Cromosoma[1].
            p.Poblacion[p.NumInd].Cromosoma[k] = cadena[static_cast<std::size_t>(k - 1)] == '1';
        }
    }
    if (!alguna) {
        return std::nullopt;
    }
    if (p.NumInd < 2 || p.NumInd % 2 != 0) {
        throw base::Error(std::string(kPoblacionNoValida));
    }
    return p;
}
