// Puts the game together and runs it: touches, a frame, the picture, sixty times a second.
#include "app/pantallas.h"
#include "platform/anuncios_propios.h"
#include "platform/sdl/sistema_sdl.h"
#include "platform/sdl/ventana.h"
#include "shell/navegador.h"

#include <cstdio>
#include <cstdlib>

using namespace zoravin;

// On Android, SDL renames this function SDL_main and calls it from the activity.
int main(int /*argc*/, char* /*argv*/[]) {
    const auto ventana = Ventana::abrir("Zoravin");
    if (!ventana) {
        std::fprintf(stderr, "Zoravin: no se puede abrir una ventana (%s)\n", Ventana::fallo());
        return EXIT_FAILURE;
    }

    constexpr AjustesAnuncios ajustes{.unidadBanner = UNIDAD_BANNER,
                                      .unidadIntersticial = UNIDAD_INTERSTICIAL};
    SistemaSdl sistema{*ventana};
    Escena capaAnuncios;
    AnunciosPropios anuncios{capaAnuncios, ajustes};
    Plataforma plataforma{sistema, anuncios, ajustes, capaAnuncios};
    Navegador navegador{plataforma, crearPantalla};

    while (ventana->abierta()) {
        ventana->mostrar(navegador.widgets());
        const Duracion paso = ventana->esperarFotograma();
        for (const Toque& toque : ventana->recogerToques())
            navegador.tocar(toque);
        navegador.avanzar(paso);
    }
    return ventana->averiada() ? EXIT_FAILURE : EXIT_SUCCESS;
}
