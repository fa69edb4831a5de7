// The two phases and the teardown, written once for all screens.
#include "shell/pantalla.h"

#include <string>

namespace zoravin {

void Pantalla::iniciarCarga() {
    escena.anadir(cargador);
    espera = escena.escucharFotogramas(manejador(&Pantalla::loading));
}

void Pantalla::loading() {
    const auto [bytesCargados, bytesTotales] = plataforma.sistema.carga();
    if (bytesCargados < bytesTotales)
        return;

    escena.quitar(cargador);
    escena.anular(espera);
    espera = escena.escucharFotogramas([this] {
        escena.anular(espera);
        montarPantalla();
    });
}

void Pantalla::limpiarPantalla() { escena.vaciar(); }

void Pantalla::cambiarPantalla(nombrePantalla nombre) { sucesora = nombre; }

void Pantalla::salirHacia(nombrePantalla nombre) {
    limpiarPantalla();
    cambiarPantalla(nombre);
}

void Pantalla::trazarElementos() {
    plataforma.sistema.traza(std::to_string(escena.widgets().size()));
}

} // namespace zoravin
