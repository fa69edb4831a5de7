// The entry menu: play, credits and exit. It also starts the advertising service.
#pragma once

#include "shell/pantalla.h"

namespace zoravin {

class Zoravin final : public Pantalla {
public:
    using Pantalla::Pantalla;

private:
    void iniciarCarga() override;
    void montarPantalla() override;

    void fPlay();
    void fCreditos();
    void fSalir();
    static void onFailedReceiveAd();

    Imagen fondoMenu{"menu_fondo", escenario};
    Imagen bPlay{"menuPlay", centradaEn({270, 225}, 240, 80)};
    Imagen bCreditos{"menuCreditos", centradaEn({530, 225}, 240, 80)};
    Imagen bSalir{"menuSalir", centradaEn({400, 325}, 200, 64)};
};

} // namespace zoravin
