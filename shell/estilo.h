// Looks that several screens have in common.
#pragma once

#include "platform/widget.h"

#include <cmath>
#include <string>

namespace zoravin {

constexpr Sombra shadow{.distancia = 5, .angulo = 3};

// The button that leads back to the entry menu. Like every control it ends above y = 430, where
// the banner goes.
constexpr Caja cajaVolver = centradaEn({400, 395}, 200, 64);

// Money is written in plain digits.
inline std::string enCifras(double dinero) { return std::to_string(std::llround(dinero)); }

} // namespace zoravin
