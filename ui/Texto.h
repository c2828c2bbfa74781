// Texts made of pieces, joined by appending: GCC 12 warns falsely (-Wrestrict, its bug 105329)
// of an overlapping copy where a literal is added to a temporary string.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

inline std::string unir(std::initializer_list<std::string_view> partes) {
    std::string texto;
    for (const std::string_view parte : partes) {
        texto += parte;
    }
    return texto;
}
