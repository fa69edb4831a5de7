// The credits screen's build and its one handler.
#include "shell/creditos.h"

namespace zoravin {

void Creditos::montarPantalla() {
    trazarElementos();
    escena.anadir(fondoCreditos);
    escena.anadirControl(bMenuCreditos);
    escena.escuchar(bMenuCreditos, Evento::clic, manejador(&Creditos::fMenuCreditos));
}

void Creditos::fMenuCreditos() { salirHacia("Zoravin"); }

} // namespace zoravin
