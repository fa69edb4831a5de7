// A shadow is the picture's alpha, moved, blurred and laid beneath it in black.
#include "platform/sdl/sombra.h"

#include <cmath>
#include <span>
#include <vector>

namespace zoravin {
namespace {

constexpr float radioDeDesenfoque = 2; // Stage units.
constexpr float opacidad = 0.55F;

// A box blur along the rows that writes its result transposed, so two calls blur both ways.
std::vector<float> desenfocarYTrasponer(const std::vector<float>& origen, int ancho, int radio) {
    const int alto = static_cast<int>(origen.size()) / ancho;
    std::vector<float> destino(origen.size());
    for (int y = 0; y < alto; ++y) {
        const auto en = [&](int x) { return x >= 0 && x < ancho ? origen[y * ancho + x] : 0; };
        float suma = 0;
        // A running sum, started early so that the window is full by x = 0. With radio 1, the row
        // 3, 6, 9 gives 3, 6, 5, as pixels beyond the ends count as zero.
        for (int x = -radio; x < ancho; ++x) {
            suma += en(x + radio) - en(x - radio - 1);
            if (x >= 0)
                destino[x * alto + y] = suma / static_cast<float>(2 * radio + 1);
        }
    }
    return destino;
}

void oscurecerDetras(SDL_Color& pixel, float sombra) {
    const auto propia = static_cast<float>(pixel.a);
    // The picture laid over black: alpha 51 over a shadow of 100 gives 51 + 100 * 0.8 = 131, and a
    // red of 200 becomes 77.
    const float total = propia + sombra * (1 - propia / SDL_ALPHA_OPAQUE);
    // Keeps the division below away from zero where neither picture nor shadow reaches.
    if (total < 1)
        return;
    for (Uint8* canal : {&pixel.r, &pixel.g, &pixel.b})
        *canal = static_cast<Uint8>(static_cast<float>(*canal) * propia / total);
    pixel.a = static_cast<Uint8>(total);
}

} // namespace

Superficie conSombra(SDL_Surface& imagen, const Sombra& sombra, float escala) {
    const float radianes = sombra.angulo * static_cast<float>(M_PI) / 180;
    const int dx = redondear(escala * sombra.distancia * std::cos(radianes));
    const int dy = redondear(escala * sombra.distancia * std::sin(radianes));
    const int radio = redondear(escala * radioDeDesenfoque);
    // Room for the shift and for two blurs each way, which spread by radio apiece. At scale 2 and
    // distance 4, radio is 4 and the margin 8 + 8 = 16. The shifted silhouette needs this room to
    // stay inside its array.
    const int margen = redondear(escala * sombra.distancia) + 2 * radio;
    const int ancho = imagen.w + 2 * margen;
    const int alto = imagen.h + 2 * margen;

    Superficie resultado = crearSuperficie(ancho, alto);
    copiar(imagen, *resultado, margen, margen);
    const std::span pixeles{static_cast<SDL_Color*>(resultado->pixels),
                            static_cast<std::size_t>(ancho) * alto};

    std::vector<float> silueta(pixeles.size());
    for (int y = margen; y < alto - margen; ++y)
        for (int x = margen; x < ancho - margen; ++x)
            silueta[(y + dy) * ancho + x + dx] = pixeles[y * ancho + x].a;
    // Twice each way, which is near enough to a Gaussian.
    for (const int largo : {ancho, alto, ancho, alto})
        silueta = desenfocarYTrasponer(silueta, largo, radio);

    for (std::size_t i = 0; i < pixeles.size(); ++i)
        oscurecerDetras(pixeles[i], silueta[i] * opacidad);
    return resultado;
}

} // namespace zoravin
