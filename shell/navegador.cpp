// Navigation by name, and the order in which the screen and the adverts get their events.
#include "shell/navegador.h"

namespace zoravin {

Navegador::Navegador(Plataforma& plataforma, Fabrica fabrica)
    : plataforma(plataforma), fabrica(fabrica) {
    // Has to precede `abrir`, so that the first screen can't see values left by an earlier run in
    // the same process.
    variablesGlobales2::descartar();
    abrir("Zoravin");
}

void Navegador::abrir(nombrePantalla nombre) {
    // The name is copied first because the assignment below destroys the old screen.
    nombreActual = nombre;
    pantalla = fabrica(nombreActual, plataforma);
    pantalla->iniciarCarga();
}

void Navegador::tocar(const Toque& toque) {
    // Adverts get each touch first; one they take never reaches the screen.
    if (!plataforma.capaAnuncios.tocar(toque, plataforma.modoEntrada))
        pantalla->tocar(toque);
}

void Navegador::avanzar(Duracion paso) {
    plataforma.capaAnuncios.avanzar(paso);
    // Swapping here, not inside a handler, lets the handler that asked for it return before its
    // screen is destroyed.
    if (pantalla->sucesora)
        abrir(*pantalla->sucesora);
    else
        pantalla->escena.avanzar(paso);
}

std::vector<const Widget*> Navegador::widgets() const {
    auto todos = pantalla->escena.widgets();
    const auto anuncios = plataforma.capaAnuncios.widgets();
    todos.insert(todos.end(), anuncios.begin(), anuncios.end());
    return todos;
}

} // namespace zoravin
