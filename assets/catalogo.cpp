// Look-ups in the tables of embedded assets.
#include "assets/catalogo.h"

#include "assets/tabla.h"

#include <algorithm>

namespace zoravin {

const Lamina& laminaDe(std::string_view simbolo, float escala, std::string_view etiqueta,
                       std::chrono::nanoseconds transcurrido) {
    const tabla::PorDensidad& densidades = tabla::laminas.at({simbolo, etiqueta});
    // The search leaves out the highest density, which serves when no other does.
    const tabla::Fotogramas& fotogramas =
        *std::find_if(densidades.begin(), densidades.end() - 1,
                      [escala](const auto& serie) { return serie.front().densidad >= escala; });

    constexpr std::chrono::milliseconds duracionDeLamina{50};
    const auto pasados = static_cast<std::size_t>(transcurrido / duracionDeLamina);
    return fotogramas[std::min(pasados, fotogramas.size() - 1)];
}

Archivo archivoDeFuente(std::string_view simbolo, bool negrita) {
    return tabla::fuentes.at({simbolo, negrita});
}

Archivo archivoDeSonido(std::string_view simbolo) { return tabla::sonidos.at(simbolo); }

} // namespace zoravin
