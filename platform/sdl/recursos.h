// Owning pointers to SDL's objects, and small tools for surfaces.
#pragma once

#include "assets/catalogo.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <memory>

namespace zoravin {

template <auto liberar>
struct Liberador {
    void operator()(auto* objeto) const { liberar(objeto); }
};

template <class Objeto, auto liberar>
using Unico = std::unique_ptr<Objeto, Liberador<liberar>>;

using Superficie = Unico<SDL_Surface, SDL_FreeSurface>;
using Textura = Unico<SDL_Texture, SDL_DestroyTexture>;

// An embedded file as a stream, for one of SDL's loaders to read and close.
inline SDL_RWops* flujoDe(Archivo archivo) {
    return SDL_RWFromConstMem(archivo.data(), static_cast<int>(archivo.size()));
}

inline int redondear(float valor) { return static_cast<int>(std::lround(valor)); }

// From 0xRRGGBB.
constexpr SDL_Color colorDe(Uint32 rgb) {
    return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
            SDL_ALPHA_OPAQUE};
}

// Transparent, with four bytes a pixel: red, green, blue and straight alpha. Never empty, even
// in a window so small that a text field rounds to nothing.
inline Superficie crearSuperficie(int ancho, int alto) {
    return Superficie{SDL_CreateRGBSurfaceWithFormat(0, std::max(1, ancho), std::max(1, alto), 32,
                                                     SDL_PIXELFORMAT_RGBA32)};
}

// Copies pixels as they are. Blending onto transparent black would darken their edges.
inline void copiar(SDL_Surface& origen, SDL_Surface& destino, int x, int y) {
    SDL_Rect lugar{x, y, 0, 0};
    SDL_SetSurfaceBlendMode(&origen, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&origen, nullptr, &destino, &lugar);
}

} // namespace zoravin
