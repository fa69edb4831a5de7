// Decoding and wrapping. Lines fill greedily, at about the narrowest width that costs no extra
// line.
#include "platform/texto.h"

#include <algorithm>
#include <bit>

namespace zoravin {
namespace {

// Tries shorter and shorter prefixes, cutting each time at the last blank left, until one fits.
// The result is a view into the given text, as are the lines built from it.
std::string_view primeraLinea(std::string_view texto, int ancho, const MedirTexto& medir) {
    while (medir(texto) > ancho) {
        const auto blanco = texto.rfind(' ');
        // A first word that is too wide stays whole. Cutting at a blank in position 0 would leave
        // an empty line.
        if (blanco == std::string_view::npos || blanco == 0)
            break;
        texto = texto.substr(0, blanco);
    }
    return texto;
}

std::vector<std::string_view> llenar(std::string_view texto, int ancho, const MedirTexto& medir) {
    std::vector<std::string_view> lineas;
    while (!texto.empty()) {
        lineas.push_back(primeraLinea(texto, ancho, medir));
        // The extra 1 skips the blank at the break. The last line has none after it, so the
        // minimum keeps the cut within the text.
        texto.remove_prefix(std::min(lineas.back().size() + 1, texto.size()));
    }
    return lineas;
}

} // namespace

std::u32string caracteresDe(std::string_view texto) {
    std::u32string caracteres;
    for (const unsigned char byte : texto) {
        // One leading 1 marks a continuation; the bits after the first 0 are the payload.
        const int unos = std::countl_one(byte);
        if (unos != 1)
            caracteres.push_back(0);
        // For "€", the bytes E2 82 AC have 3, 1 and 1 leading ones and give 2, then 2 * 64 + 2 =
        // 130, then 130 * 64 + 44 = 8364, which is U+20AC.
        caracteres.back() = caracteres.back() << 6 | (byte & (0x7F >> unos));
    }
    return caracteres;
}

std::vector<std::string_view> partirEnLineas(std::string_view texto, int ancho,
                                             const MedirTexto& medir) {
    auto lineas = llenar(texto, ancho, medir);
    if (lineas.size() < 2)
        return lineas;

    const int paso = std::max(1, ancho / 24);
    // Starts from the average line width and widens until the line count matches the greedy one. A
    // text 500 wide in 3 lines at width 240 tries 166, 176, 186 and so on, up to 236.
    for (int estrecho = medir(texto) / static_cast<int>(lineas.size()); estrecho < ancho;
         estrecho += paso)
        if (auto parejas = llenar(texto, estrecho, medir); parejas.size() == lineas.size())
            return parejas;
    return lineas;
}

} // namespace zoravin
