/*
 * A zero-delay timer stops itself first, so the class windows are made once.
 */
#include "Programa.h"

Programa::Programa(const char* programPath)
    : app_(programPath), aula_(app_, motor_), despues_(app_, [this] {
          despues_.stop();
          aula_.CrearVentanasDeClase();
      }) {
    despues_.start(0);
}
