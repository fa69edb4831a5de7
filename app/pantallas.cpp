// The one place that knows every screen.
#include "app/pantallas.h"

#include "level/pantalla_nivel.h"
#include "levels/niveles.h"
#include "shell/creditos.h"
#include "shell/finales.h"
#include "shell/play.h"
#include "shell/zoravin.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace zoravin {

// Turns a screen's name into a newly built screen; main hands this function to the Navegador. The
// five fixed names are compared first, and whatever is left is tried against the levels. The
// caller owns the result, and since each call builds a new object, what a screen keeps in its own
// fields does not outlast a visit.
std::unique_ptr<Pantalla> crearPantalla(nombrePantalla nombre, Plataforma& plataforma) {
    if (nombre == "Zoravin")
        return std::make_unique<Zoravin>(plataforma);
    if (nombre == "Creditos")
        return std::make_unique<Creditos>(plataforma);
    if (nombre == "Play")
        return std::make_unique<Play>(plataforma);
    if (nombre == "Fin_juego")
        return std::make_unique<Fin_juego>(plataforma);
    if (nombre == "Game_over")
        return std::make_unique<Game_over>(plataforma);
    // One class serves all the levels, so the name is rebuilt from each level's number:
    // numeroNivel 1 answers to "n1". Two levels with the same number would leave the later one out
    // of reach.
    for (const Nivel* nivel : niveles)
        if (nombre == "n" + std::to_string(nivel->config.numeroNivel))
            return std::make_unique<pantallaNivel>(plataforma, *nivel);
    // The copy into a std::string gives %s the null-terminated text that it needs.
    std::fprintf(stderr, "No such screen: %s\n", std::string(nombre).c_str());
    std::abort();
}

} // namespace zoravin
