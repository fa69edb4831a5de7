// The assets embedded in the executable, by symbol name. CMakeLists.txt beside this file lists
// them. Asking for one that is not there is a programming error, and aborts.
#pragma once

#include <chrono>
#include <span>
#include <string_view>

namespace zoravin {

using Archivo = std::span<const unsigned char>;

// A picture, or one frame of a clip, rasterised at one density.
struct Lamina {
    float densidad; // Pixels per unit.
    // The picture's own box, in units. Glows and backgrounds bleed past it, equally on both sides.
    float ancho;
    float alto;
    Archivo archivo; // PNG or JPEG.
};

// The frame that shows `transcurrido` after the label (its last, once they run out), at the lowest
// density that is sharp at `escala`.
const Lamina& laminaDe(std::string_view simbolo, float escala, std::string_view etiqueta = {},
                       std::chrono::nanoseconds transcurrido = {});

Archivo archivoDeFuente(std::string_view simbolo, bool negrita);
Archivo archivoDeSonido(std::string_view simbolo);

} // namespace zoravin
