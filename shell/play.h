// The difficulty screen, where every game begins.
#pragma once

#include "shell/pantalla.h"
#include "state/dificultad.h"

namespace zoravin {

// Each button has two click handlers: its own, which records the difficulty, then `fNivel`, which
// leaves for the first level.
class Play final : public Pantalla {
public:
    using Pantalla::Pantalla;

private:
    void montarPantalla() override;

    void fPrincipiante() { elegir(dificultad::principiante, bPrincipiante); }
    void fAvanzado() { elegir(dificultad::avanzado, bAvanzado); }
    void fExperto() { elegir(dificultad::experto, bExperto); }
    void fNivel();

    // Adds to `vNivel`, which the build has set to 0, so one choice leaves 1, 2 or 3.
    static void elegir(dificultad elegida, Widget& boton);

    Imagen fondoPlay{"fondo_Play", escenario};
    Imagen bPrincipiante{"principiante", centradaEn({400, 180}, 440, 80)};
    Imagen bAvanzado{"avanzado", centradaEn({400, 275}, 440, 80)};
    // Ends at 370 + 40 = 410, above the banner's edge at 430.
    Imagen bExperto{"experto", centradaEn({400, 370}, 440, 80)};
};

} // namespace zoravin
