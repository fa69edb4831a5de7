// The translation of SDL's finger and mouse events into touches on the stage.
#pragma once

#include "platform/escena.h"

#include <SDL.h>
#include <optional>

namespace zoravin {

// `ventana` is the window's size in the mouse's units, which on a high-density display are not
// the pixels of `encuadre`.
std::optional<Toque> toqueDe(const SDL_Event& evento, SDL_Point ventana, const Encuadre& encuadre);

} // namespace zoravin
