// The table from a screen's name to the screen.
#pragma once

#include "shell/pantalla.h"

#include <memory>

namespace zoravin {

// A new instance of one of the 25 screens. Any other name is a programming error, and aborts.
std::unique_ptr<Pantalla> crearPantalla(nombrePantalla nombre, Plataforma& plataforma);

} // namespace zoravin
