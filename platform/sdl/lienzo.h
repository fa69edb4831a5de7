// Draws widgets on a renderer of one size. It keeps its textures, and knows when the picture is
// the same as before.
#pragma once

#include "platform/sdl/tipografia.h"

#include <span>
#include <vector>

namespace zoravin {

class Lienzo {
public:
    Lienzo(SDL_Renderer& pintor, Encuadre encuadre);

    // Takes in the widgets, bottom first, and returns whether their picture has changed.
    bool actualizar(std::span<const Widget* const> widgets);
    // Draws the picture last taken in.
    void dibujar();

    const Encuadre encuadre;

private:
    // All that decides how a widget looks.
    struct Aspecto {
        std::variant<const Lamina*, Rotulo> contenido;
        Caja caja;
        std::optional<Sombra> sombra;

        // Null for a text.
        const Lamina* lamina() const {
            return contenido.index() == 0 ? std::get<const Lamina*>(contenido) : nullptr;
        }
        bool operator==(const Aspecto&) const = default;
    };
    // A texture, and what was last drawn in it.
    struct Pieza {
        Aspecto aspecto;
        Textura textura;
        bool sirvePara(const Aspecto& otro) const;
    };

    Aspecto aspectoDe(const Widget& widget) const;
    SDL_Texture* texturaDe(const Aspecto& aspecto);
    Superficie rasterizar(const Aspecto& aspecto);
    void estampar(const Aspecto& aspecto, SDL_Texture& textura);

    SDL_Renderer& pintor;
    Tipografia tipografia;
    std::vector<Aspecto> cuadro;
    std::vector<Pieza> piezas;
};

} // namespace zoravin
