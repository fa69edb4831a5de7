// Lays text out and rasterises it, at the output's own resolution.
#pragma once

#include "platform/sdl/recursos.h"
#include "platform/widget.h"

#include <SDL_ttf.h>
#include <map>
#include <tuple>
#include <vector>

namespace zoravin {

class Tipografia {
public:
    struct Linea {
        std::string texto;
        SDL_Rect lugar; // In pixels, from the top left corner of the field.
    };

    // `escala` is in pixels per stage unit.
    explicit Tipografia(float escala);
    Tipografia(const Tipografia&) = delete;
    Tipografia& operator=(const Tipografia&) = delete;
    ~Tipografia();

    TTF_Font* fuente(const Formato& formato);
    // Every line of the text, whether or not it falls within the field.
    std::vector<Linea> componer(const Rotulo& rotulo, const Caja& campo);
    // A surface of the field's size. What does not fit stays hidden.
    Superficie pintar(const Rotulo& rotulo, const Caja& campo);

    int enPixeles(float medida) const { return redondear(medida * escala); }

private:
    float escala;
    std::map<std::tuple<Simbolo, bool, int>, Unico<TTF_Font, TTF_CloseFont>> fuentes;
};

} // namespace zoravin
