// What the screens need of the device, besides a display.
#pragma once

#include "platform/widget.h"

#include <cstddef>
#include <string_view>

namespace zoravin {

// How much of the app's main content is in memory.
struct Carga {
    std::size_t bytesCargados = 0;
    std::size_t bytesTotales = 0;
};

class Sistema {
public:
    virtual ~Sistema() = default;

    virtual Carga carga() const = 0;
    // A uniform random number in [0, 1).
    virtual double aleatorio() = 0;
    // Plays the sound once, from its start.
    virtual void reproducir(Simbolo sonido) = 0;
    virtual void detenerSonidos() = 0;
    // Writes a line for developers; players never see it.
    virtual void traza(std::string_view linea) = 0;
    virtual void cerrar() = 0;
};

} // namespace zoravin
