// From widgets to textures to the renderer.
#include "platform/sdl/lienzo.h"

#include "platform/sdl/sombra.h"

#include <SDL_image.h>
#include <algorithm>

namespace zoravin {
namespace {

// The theme's dark colour, to which the backgrounds fade at their edges.
constexpr SDL_Color noche = colorDe(0x0B0824);

// A background is made for screens of any shape, so only the middle that this output shows is kept.
Superficie decodificar(const Lamina& lamina, const Encuadre& encuadre) {
    const Superficie entera{IMG_Load_RW(flujoDe(lamina.archivo), SDL_TRUE)};
    if (!entera)
        return nullptr;
    const auto sobra = [&](int pixeles, float salida) {
        constexpr float holgura = 8; // A background may stand a little off centre.
        const int visibles = redondear((salida / encuadre.escala() + holgura) * lamina.densidad);
        return std::max(0, pixeles - visibles) / 2;
    };
    const int x = sobra(entera->w, encuadre.ancho);
    const int y = sobra(entera->h, encuadre.alto);
    Superficie recorte = crearSuperficie(entera->w - 2 * x, entera->h - 2 * y);
    copiar(*entera, *recorte, -x, -y);
    return recorte;
}

// Makes the texture if there is none yet.
void subir(const SDL_Surface& superficie, SDL_Renderer& pintor, Textura& textura) {
    if (!textura) {
        textura.reset(SDL_CreateTexture(&pintor, superficie.format->format,
                                        SDL_TEXTUREACCESS_STATIC, superficie.w, superficie.h));
        SDL_SetTextureBlendMode(textura.get(), SDL_BLENDMODE_BLEND);
    }
    SDL_UpdateTexture(textura.get(), nullptr, superficie.pixels, superficie.pitch);
}

} // namespace

Lienzo::Lienzo(SDL_Renderer& pintor, Encuadre encuadre)
    : encuadre(encuadre), pintor(pintor), tipografia(encuadre.escala()) {}

bool Lienzo::actualizar(std::span<const Widget* const> widgets) {
    std::vector<Aspecto> nuevo;
    nuevo.reserve(widgets.size());
    for (const Widget* widget : widgets)
        if (widget->visible && widget->caja.ancho > 0 && widget->caja.alto > 0)
            nuevo.push_back(aspectoDe(*widget));
    cuadro.swap(nuevo);
    return cuadro != nuevo;
}

void Lienzo::dibujar() {
    SDL_SetRenderDrawColor(&pintor, noche.r, noche.g, noche.b, noche.a);
    SDL_RenderClear(&pintor);
    for (const Aspecto& aspecto : cuadro)
        if (SDL_Texture* textura = texturaDe(aspecto))
            estampar(aspecto, *textura);
}

Lienzo::Aspecto Lienzo::aspectoDe(const Widget& widget) const {
    if (const auto* figura = std::get_if<Figura>(&widget.contenido)) {
        const Lamina& lamina =
            laminaDe(figura->simbolo, encuadre.escala(), figura->etiqueta, figura->transcurrido);
        return {&lamina, widget.caja, widget.sombra};
    }
    return {std::get<Rotulo>(widget.contenido), widget.caja, widget.sombra};
}

// A picture's texture serves wherever the picture stands. A text field keeps one texture for all
// its texts: making and freeing one for each would fragment the graphics driver's memory without
// end.
bool Lienzo::Pieza::sirvePara(const Aspecto& otro) const {
    const bool sonTextos = !aspecto.lamina() && !otro.lamina();
    return aspecto.sombra == otro.sombra &&
           (sonTextos ? aspecto.caja == otro.caja : aspecto.lamina() == otro.lamina());
}

SDL_Texture* Lienzo::texturaDe(const Aspecto& aspecto) {
    auto pieza = std::find_if(piezas.begin(), piezas.end(),
                              [&](const Pieza& p) { return p.sirvePara(aspecto); });
    if (pieza == piezas.end())
        pieza = piezas.emplace(pieza);
    else if (pieza->aspecto.contenido == aspecto.contenido)
        return pieza->textura.get();

    pieza->aspecto = aspecto;
    if (const Superficie superficie = rasterizar(aspecto))
        subir(*superficie, pintor, pieza->textura);
    return pieza->textura.get();
}

Superficie Lienzo::rasterizar(const Aspecto& aspecto) {
    const Lamina* lamina = aspecto.lamina();
    Superficie superficie =
        lamina ? decodificar(*lamina, encuadre)
               : tipografia.pintar(std::get<Rotulo>(aspecto.contenido), aspecto.caja);
    if (!superficie || !aspecto.sombra)
        return superficie;
    return conSombra(*superficie, *aspecto.sombra, lamina ? lamina->densidad : encuadre.escala());
}

// A texture is centred on its widget's box, which a picture's bleed or a shadow may overhang. It
// lands on whole pixels, so that it stays sharp.
void Lienzo::estampar(const Aspecto& aspecto, SDL_Texture& textura) {
    SDL_Point pixeles{};
    SDL_QueryTexture(&textura, nullptr, nullptr, &pixeles.x, &pixeles.y);
    auto ancho = static_cast<float>(pixeles.x);
    auto alto = static_cast<float>(pixeles.y);
    if (const Lamina* lamina = aspecto.lamina()) {
        const float aumento = encuadre.escala() / lamina->densidad;
        ancho *= aumento * aspecto.caja.ancho / lamina->ancho;
        alto *= aumento * aspecto.caja.alto / lamina->alto;
    }
    const Caja caja = centradaEn(encuadre.aPixeles(aspecto.caja.centro()), ancho, alto);
    const SDL_Rect lugar{redondear(caja.x), redondear(caja.y), redondear(ancho), redondear(alto)};

    const bool talCual = lugar.w == pixeles.x && lugar.h == pixeles.y;
    SDL_SetTextureScaleMode(&textura, talCual ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_RenderCopy(&pintor, &textura, nullptr, &lugar);
}

} // namespace zoravin
