// The services that outlive every screen, gathered to be handed to each.
#pragma once

#include "platform/escena.h"
#include "platform/servicio_anuncios.h"
#include "platform/sistema.h"

namespace zoravin {

struct Plataforma {
    Sistema& sistema;
    servicioAnuncios& anuncios;
    AjustesAnuncios ajustes;
    Escena& capaAnuncios; // Drawn above the screen, and offered each touch before it.
    ModoEntrada modoEntrada = ModoEntrada::puntero;
};

} // namespace zoravin
