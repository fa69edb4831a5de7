// The level screen's layout: where each widget stands, and how each text is set.
#pragma once

#include "level/banco_preguntas.h"
#include "platform/widget.h"

namespace zoravin::disposicion {

constexpr Caja cajaFondo = centradaEn({400, 241}, 870, 530);

constexpr Caja cajaDinero{.x = 94, .y = 10, .ancho = 172, .alto = 46};
constexpr Caja cajaContador{.x = 340, .y = 10, .ancho = 119, .alto = 47};
constexpr Caja cajaHora{.x = 480, .y = 10, .ancho = 172, .alto = 46};
constexpr Caja cajaHoraOculta{.x = 0, .y = -446, .ancho = 0, .alto = 0};
// The first star is the rightmost, so the row shrinks from its left end.
constexpr Caja cajaEstrella(float puesto) { return centradaEn({759 - 57 * puesto, 29}, 48, 48); }

constexpr Caja cajaPregunta{.x = 31, .y = 71, .ancho = 737, .alto = 89};

constexpr float alturaDe(Casilla casilla) { return 198 + 66 * static_cast<float>(casilla); }
constexpr Caja cajaBarra(Casilla casilla) { return centradaEn({401, alturaDe(casilla)}, 688, 60); }
constexpr Caja cajaLetra(Casilla casilla) { return centradaEn({93, alturaDe(casilla)}, 25, 25); }
constexpr Caja cajaRespuesta(Casilla casilla) {
    return {.x = 103, .y = alturaDe(casilla) - 10, .ancho = 630, .alto = 26};
}

constexpr Caja cajaMenu = centradaEn({400, 395}, 177, 58);

constexpr Simbolo fuentePregunta = "Fuente_pregunta";
constexpr Simbolo fuenteRespuesta = "Fuente_pregunta";
constexpr Simbolo fuente = "FuenteNivel";

constexpr Formato formatoPregunta{.fuente = fuentePregunta,
                                  .tamano = 20,
                                  .negrita = true,
                                  .alineacion = Alineacion::parrafoCentrado};
// An answer's field is one line high; tests/textos.cpp sees to it that none needs more.
constexpr Formato formatoRespuesta{.fuente = fuenteRespuesta, .tamano = 20};

constexpr Formato cifrasEn(std::uint32_t color) {
    return {.fuente = fuente,
            .tamano = 35,
            .negrita = true,
            .alineacion = Alineacion::centro,
            .color = color};
}
constexpr Formato formato = cifrasEn(0xFF9900);  // Money, counter and countdown.
constexpr Formato formato1 = cifrasEn(0xFC2710); // The countdown's last five seconds.

} // namespace zoravin::disposicion
