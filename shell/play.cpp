// Starting a game: the reset of the game state and the choice of a difficulty.
#include "shell/play.h"

namespace zoravin {

void Play::montarPantalla() {
    escena.anadir(fondoPlay);
    escena.anadirControl(bPrincipiante);
    escena.anadirControl(bAvanzado);
    escena.anadirControl(bExperto);

    variables().vNivel = 0;
    variables().vMonedas = 0;
    variables().vEstrella = maximoEstrellas;

    // fNivel goes second: once it has torn the screen down, no other handler runs.
    escena.escuchar(bPrincipiante, Evento::clic, manejador(&Play::fPrincipiante));
    escena.escuchar(bAvanzado, Evento::clic, manejador(&Play::fAvanzado));
    escena.escuchar(bExperto, Evento::clic, manejador(&Play::fExperto));
    for (const Imagen* boton : {&bPrincipiante, &bAvanzado, &bExperto})
        escena.escuchar(*boton, Evento::clic, manejador(&Play::fNivel));
}

void Play::elegir(dificultad elegida, Widget& boton) {
    variables().vNivel += static_cast<double>(elegida);
    boton.entrada = false;
}

void Play::fNivel() { salirHacia("n1"); }

} // namespace zoravin
