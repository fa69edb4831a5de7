// The home of the one game state.
#include "state/variables_globales.h"

namespace zoravin {

std::optional<variablesGlobales2> variablesGlobales2::instancia;

variablesGlobales2& variablesGlobales2::variables() {
    return instancia ? *instancia : instancia.emplace();
}

void variablesGlobales2::descartar() { instancia.reset(); }

} // namespace zoravin
