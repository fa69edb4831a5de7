// Look-ups in the tables of embedded assets.
#include "assets/catalogo.h"

#include "assets/tabla.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zoravin {
namespace {

// Finds embedded pictures, fonts and sounds by key, and stops the program when a key is missing.
// The three public look-ups go through buscar, which returns a reference into the table itself,
// never to the temporary key. laminaDe then narrows its row twice, first to a density and then to
// a frame.
template <class Tabla>
const auto& buscar(const Tabla& filas, const typename Tabla::key_type& clave,
                   std::string_view simbolo) {
    const auto fila = filas.find(clave);
    if (fila == filas.end()) {
        // A string_view need not end in a null, which %s relies on, hence the copy.
        std::fprintf(stderr, "Not in assets/CMakeLists.txt: %s\n", std::string(simbolo).c_str());
        std::abort();
    }
    return fila->second;
}

} // namespace

// The density search relies on a row that is not empty and rises. With densities 1, 2 and 3, a
// scale of 1.5 stops at 2; a scale of 4 passes over 1 and 2 and lands on end() - 1, which is 3.
// Each series must hold at least one frame too, for front() and for size() - 1 below.
const Lamina& laminaDe(std::string_view simbolo, float escala, std::string_view etiqueta,
                       std::chrono::nanoseconds transcurrido) {
    const tabla::PorDensidad& densidades = buscar(tabla::laminas, {simbolo, etiqueta}, simbolo);
    // The search leaves out the highest density, which serves when no other does.
    const tabla::Fotogramas& fotogramas =
        *std::find_if(densidades.begin(), densidades.end() - 1,
                      [escala](const auto& serie) { return serie.front().densidad >= escala; });

    constexpr std::chrono::milliseconds duracionDeLamina{50};
    // The division drops the remainder, so a frame stays up for its full 50 ms: 120 ms gives 2.
    // The time must not be negative, as the cast to an unsigned type would make it huge.
    const auto pasados = static_cast<std::size_t>(transcurrido / duracionDeLamina);
    // With three frames, 400 ms gives 8, held at index 2, so a clip rests on its last frame and
    // does not loop. A picture with one frame gives index 0 at any time.
    return fotogramas[std::min(pasados, fotogramas.size() - 1)];
}

// Symbol and weight form one key, so a font listed only as regular is not found when bold is asked
// for.
Archivo archivoDeFuente(std::string_view simbolo, bool negrita) {
    return buscar(tabla::fuentes, {simbolo, negrita}, simbolo);
}

Archivo archivoDeSonido(std::string_view simbolo) {
    return buscar(tabla::sonidos, simbolo, simbolo);
}

} // namespace zoravin
