// The drop shadow.
#pragma once

#include "platform/sdl/recursos.h"
#include "platform/widget.h"

namespace zoravin {

// The picture over a soft shadow of its own shape, on a surface grown equally on all sides.
// `escala` is the picture's pixels per stage unit.
Superficie conSombra(SDL_Surface& imagen, const Sombra& sombra, float escala);

} // namespace zoravin
