// One run of the app: it holds the screen on show, feeds it touches and frames, and swaps it for
// the next one between events.
#pragma once

#include "shell/pantalla.h"

#include <memory>
#include <string>
#include <vector>

namespace zoravin {

class Navegador {
public:
    using Fabrica = std::unique_ptr<Pantalla> (*)(nombrePantalla, Plataforma&);

    // Opens on the entry menu, with a fresh game state.
    Navegador(Plataforma& plataforma, Fabrica fabrica);

    // Puts a new instance of the named screen in the place of the current one. Not for handlers,
    // which leave through Pantalla::salirHacia.
    void abrir(nombrePantalla nombre);
    void tocar(const Toque& toque);
    void avanzar(Duracion paso);

    nombrePantalla pantallaActual() const { return nombreActual; }
    // All that there is to draw, from the bottom up: the screen, then the adverts.
    std::vector<const Widget*> widgets() const;

private:
    Plataforma& plataforma;
    Fabrica fabrica;
    std::string nombreActual;
    std::unique_ptr<Pantalla> pantalla;
};

} // namespace zoravin
