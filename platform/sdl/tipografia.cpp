// Text on SDL_ttf.
#include "platform/sdl/tipografia.h"

#include "platform/texto.h"

#include <algorithm>

namespace zoravin {
namespace {

// In ems. Fixed here, since a font's own figures may leave no room for accents on capitals.
constexpr float interlineado = 1.25F;
constexpr float lineaBase = 0.97F;

// How far above the baseline SDL_ttf starts a line's picture: further, if a letter is taller.
int ascenso(TTF_Font* letra, std::string_view texto) {
    int maximo = TTF_FontAscent(letra);
    for (const char32_t caracter : caracteresDe(texto)) {
        int altura = 0;
        TTF_GlyphMetrics32(letra, caracter, nullptr, nullptr, nullptr, &altura, nullptr);
        maximo = std::max(maximo, altura);
    }
    return maximo;
}

SDL_Point medir(TTF_Font* letra, std::string_view texto) {
    SDL_Point medida{};
    TTF_SizeUTF8(letra, std::string(texto).c_str(), &medida.x, &medida.y);
    return medida;
}

} // namespace

Tipografia::Tipografia(float escala) : escala(escala) { TTF_Init(); }

Tipografia::~Tipografia() {
    fuentes.clear();
    TTF_Quit();
}

TTF_Font* Tipografia::fuente(const Formato& formato) {
    auto& letra = fuentes[{formato.fuente, formato.negrita, formato.tamano}];
    if (!letra) {
        // Rounded down, so that text never outgrows its field.
        const int cuerpo =
            std::max(1, static_cast<int>(static_cast<float>(formato.tamano) * escala));
        const Archivo archivo = archivoDeFuente(formato.fuente, formato.negrita);
        letra.reset(TTF_OpenFontRW(flujoDe(archivo), SDL_TRUE, cuerpo));
        // Full hinting would change the widths, and with them the wrapping, from scale to scale.
        TTF_SetFontHinting(letra.get(), TTF_HINTING_LIGHT);
    }
    return letra.get();
}

std::vector<Tipografia::Linea> Tipografia::componer(const Rotulo& rotulo, const Caja& campo) {
    TTF_Font* letra = fuente(rotulo.formato);
    const Alineacion alineacion = rotulo.formato.alineacion;
    const int ancho = enPixeles(campo.ancho);
    const auto textos = partirEnLineas(
        rotulo.texto, ancho, [letra](std::string_view texto) { return medir(letra, texto).x; });

    const auto em = static_cast<float>(rotulo.formato.tamano);
    float base = lineaBase * em;
    if (alineacion == Alineacion::parrafoCentrado)
        base +=
            std::max(0.F, campo.alto - static_cast<float>(textos.size()) * interlineado * em) / 2;

    std::vector<Linea> lineas;
    for (const std::string_view texto : textos) {
        const SDL_Point medida = medir(letra, texto);
        const int x = alineacion == Alineacion::izquierda ? 0 : (ancho - medida.x) / 2;
        const int y = enPixeles(base) - ascenso(letra, texto);
        lineas.push_back({std::string(texto), {x, y, medida.x, medida.y}});
        base += interlineado * em;
    }
    return lineas;
}

Superficie Tipografia::pintar(const Rotulo& rotulo, const Caja& campo) {
    const SDL_Color color = colorDe(rotulo.formato.color);
    Superficie superficie = crearSuperficie(enPixeles(campo.ancho), enPixeles(campo.alto));
    for (const auto& [texto, lugar] : componer(rotulo, campo)) {
        const Superficie linea{
            TTF_RenderUTF8_Blended(fuente(rotulo.formato), texto.c_str(), color)};
        if (linea)
            copiar(*linea, *superficie, lugar.x, lugar.y);
    }
    return superficie;
}

} // namespace zoravin
