// The key by which a screen is addressed.
#pragma once

#include <string_view>

namespace zoravin {

// "Zoravin", "Creditos", "Play", "n1" to "n20", "Fin_juego" or "Game_over".
using nombrePantalla = std::string_view;

} // namespace zoravin
