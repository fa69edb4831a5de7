// Points and boxes on the stage, and how the stage sits in an output of any size.
#pragma once

#include <algorithm>

namespace zoravin {

struct Punto {
    float x = 0;
    float y = 0;
};

struct Caja {
    float x = 0;
    float y = 0;
    float ancho = 0;
    float alto = 0;

    constexpr Punto centro() const { return {x + ancho / 2, y + alto / 2}; }
    constexpr bool contiene(Punto p) const {
        return p.x >= x && p.x < x + ancho && p.y >= y && p.y < y + alto;
    }
    bool operator==(const Caja&) const = default;
};

constexpr Caja centradaEn(Punto centro, float ancho, float alto) {
    return {centro.x - ancho / 2, centro.y - alto / 2, ancho, alto};
}

// The stage: every place and size in the game is given in its units.
constexpr Caja escenario{.ancho = 800, .alto = 480};

// An output, in pixels, with the stage centred in it as large as its proportions allow.
struct Encuadre {
    float ancho = escenario.ancho;
    float alto = escenario.alto;

    constexpr float escala() const {
        return std::min(ancho / escenario.ancho, alto / escenario.alto);
    }
    constexpr Punto aPixeles(Punto p) const {
        return {ancho / 2 + (p.x - escenario.centro().x) * escala(),
                alto / 2 + (p.y - escenario.centro().y) * escala()};
    }
    // Takes fractions of the output's size, which mean the same at any display density.
    constexpr Punto alEscenario(Punto fraccion) const {
        return {escenario.centro().x + (fraccion.x - 0.5F) * ancho / escala(),
                escenario.centro().y + (fraccion.y - 0.5F) * alto / escala()};
    }
    bool operator==(const Encuadre&) const = default;
};

} // namespace zoravin
