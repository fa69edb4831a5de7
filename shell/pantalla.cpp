// The two phases, the guard against stray touches and the teardown, written once for all screens.
#include "shell/pantalla.h"

#include <string>

namespace zoravin {

void Pantalla::iniciarCarga() {
    escena.anadir(cargador);
    espera = escena.escucharFotogramas(manejador(&Pantalla::loading));
}

void Pantalla::loading() {
    const auto [bytesCargados, bytesTotales] = plataforma.sistema.carga();
    // Equal counts end the wait, so a total of 0 counts as loaded.
    if (bytesCargados < bytesTotales)
        return;

    escena.quitar(cargador);
    escena.anular(espera);
    // The second handler reuses `espera` and cancels itself before building, so `montarPantalla`
    // runs just once.
    espera = escena.escucharFotogramas([this] {
        escena.anular(espera);
        montarPantalla();
        // Registered after the build, so the 250 ms are counted from the moment the widgets are in
        // place.
        escena.escuchar(guarda, [this] { admiteToques = true; });
        guarda.iniciar();
    });
}

void Pantalla::tocar(const Toque& toque) {
    // Only the press is checked against the guard. A finger that went down too early is ignored
    // until it lifts, even if the guard runs out meanwhile.
    if (toque.fase == Toque::Fase::baja && admiteToques)
        dedosAdmitidos.insert(toque.dedo);
    if (dedosAdmitidos.contains(toque.dedo))
        escena.tocar(toque, plataforma.modoEntrada);
    // Forgotten only after the scene has had the release, which would otherwise be dropped. The
    // next press of the same finger must be admitted afresh.
    if (toque.fase == Toque::Fase::sube)
        dedosAdmitidos.erase(toque.dedo);
}

void Pantalla::limpiarPantalla() { escena.vaciar(); }

// Only records the wish; `Navegador::avanzar` reads it at the next frame and makes the swap.
void Pantalla::cambiarPantalla(nombrePantalla nombre) { sucesora = nombre; }

void Pantalla::salirHacia(nombrePantalla nombre) {
    limpiarPantalla();
    cambiarPantalla(nombre);
}

void Pantalla::trazarElementos() {
    plataforma.sistema.traza(std::to_string(escena.widgets().size()));
}

} // namespace zoravin
