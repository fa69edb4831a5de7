// The entry menu's phases and handlers.
#include "shell/zoravin.h"

namespace zoravin {

// The base call comes first, so the menu loads even when the early return skips the adverts.
void Zoravin::iniciarCarga() {
    Pantalla::iniciarCarga();

    servicioAnuncios& anuncios = plataforma.anuncios;
    if (!anuncios.disponible())
        return;
    // The banner request does nothing before this call. The whole sequence runs again on every
    // return to the menu, which relies on repeated starts and registrations being harmless.
    anuncios.iniciar(plataforma.ajustes.unidadBanner);
    anuncios.anuncioNoRecibido(onFailedReceiveAd);
    anuncios.mostrarBanner();
}

void Zoravin::montarPantalla() {
    // The mode lives in the shared `plataforma`, so it still holds on the screens opened from
    // here.
    plataforma.modoEntrada = ModoEntrada::puntosTactiles;

    escena.anadir(fondoMenu);
    escena.anadirControl(bPlay);
    escena.anadirControl(bCreditos);
    escena.anadirControl(bSalir);

    escena.escuchar(bPlay, Evento::clic, manejador(&Zoravin::fPlay));
    escena.escuchar(bCreditos, Evento::clic, manejador(&Zoravin::fCreditos));
    escena.escuchar(bSalir, Evento::finDeToque, manejador(&Zoravin::fSalir));
}

void Zoravin::fPlay() { salirHacia("Play"); }

void Zoravin::fCreditos() { salirHacia("Creditos"); }

// Names no successor, so the emptied screen stays in place after the system is asked to close.
void Zoravin::fSalir() {
    limpiarPantalla();
    plataforma.sistema.cerrar();
}

// A missing advert is none of the player's business.
void Zoravin::onFailedReceiveAd() {}

} // namespace zoravin
