// The game state: all that passes from one screen to the next. It is never saved.
#pragma once

#include <optional>

namespace zoravin {

class variablesGlobales2 {
public:
    variablesGlobales2() = default;
    variablesGlobales2(const variablesGlobales2&) = delete;
    variablesGlobales2& operator=(const variablesGlobales2&) = delete;

    // The one instance, created on first use.
    static variablesGlobales2& variables();
    // Drops it. Android may launch the app again in a process that it kept.
    static void descartar();

    double vMonedas = 0;  // Money won.
    double vEstrella = 0; // Stars left.
    double vNivel = 0;    // The dificultad, or 0 while none is chosen.

private:
    static std::optional<variablesGlobales2> instancia;
};

constexpr double maximoEstrellas = 3;

} // namespace zoravin
