// The tables behind the catalogue. The build writes them from tabla.cpp.in.
#pragma once

#include "assets/catalogo.h"

#include <map>
#include <utility>
#include <vector>

namespace zoravin::tabla {

// A picture has one frame; a clip's label may have several.
using Fotogramas = std::vector<Lamina>;
using PorDensidad = std::vector<Fotogramas>; // Rising.

// By symbol and label.
extern const std::map<std::pair<std::string_view, std::string_view>, PorDensidad> laminas;
// By symbol and bold.
extern const std::map<std::pair<std::string_view, bool>, Archivo> fuentes;
extern const std::map<std::string_view, Archivo> sonidos;

} // namespace zoravin::tabla
