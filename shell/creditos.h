// The credits: a picture, and a button back to the entry menu.
#pragma once

#include "shell/estilo.h"
#include "shell/pantalla.h"

namespace zoravin {

class Creditos final : public Pantalla {
public:
    using Pantalla::Pantalla;

private:
    void montarPantalla() override;
    void fMenuCreditos();

    Imagen fondoCreditos{"fondo_credito", escenario};
    Imagen bMenuCreditos{"botonMenuCredito", cajaVolver};
};

} // namespace zoravin
