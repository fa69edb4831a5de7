// Photographs every screen as the real renderer draws it, at the sizes of a small window, a
// monitor, a 20:9 phone and a 4:3 tablet. Run it through capturas.sh.
#include "levels/niveles.h"
#include "platform/sdl/ventana.h"
#include "tools/piloto.h"

#include <SDL_image.h>
#include <filesystem>
#include <iostream>

using namespace zoravin;

namespace {

// Saves PNG pictures of the game's screens at four window sizes. For each size, main opens a
// window, builds a Camara on its renderer and passes it to three functions, which bring a Piloto
// to each screen and call foto. The pilot plays without a window; foto takes its widgets, draws
// them and reads the pixels back. The target folder must exist before the first photo.
struct Camara {
    SDL_Renderer& pintor;
    Lienzo lienzo;
    std::filesystem::path carpeta;

    void foto(const Piloto& piloto, const std::string& nombre) {
        lienzo.actualizar(piloto.navegador.widgets());
        lienzo.dibujar();
        const auto [ancho, alto] = lienzo.encuadre;
        const Superficie imagen = crearSuperficie(static_cast<int>(ancho), static_cast<int>(alto));
        // The pixels are read before any present, after which SDL no longer guarantees the
        // picture. Using the surface's own format and pitch lets them land in it directly.
        SDL_RenderReadPixels(&pintor, nullptr, imagen->format->format, imagen->pixels,
                             imagen->pitch);
        const auto ruta = carpeta / (nombre + ".png");
        if (IMG_SavePNG(imagen.get(), ruta.c_str()) != 0) {
            std::cerr << SDL_GetError() << '\n';
            // Ends the whole run at the first picture that cannot be written, so an incomplete set
            // never counts as a success.
            std::exit(EXIT_FAILURE);
        }
    }
};

// Opens the level on the entry, of all that the picks reach, for which `largo` is greatest.
void entrarEnLaMasLarga(Piloto& piloto, std::size_t (*largo)(const Entrada&)) {
    std::string nombre;
    std::size_t maximo = 0;
    for (const Nivel* nivel : niveles) {
        for (int indice = 0; indice < nivel->config.multiplicadorAzar; ++indice) {
            // The strict comparison keeps the first of equal entries. amanar runs again at every
            // new maximum, so its last call agrees with the level in nombre when the search ends.
            if (largo(nivel->banco[indice]) > maximo) {
                maximo = largo(nivel->banco[indice]);
                nombre = "n" + std::to_string(nivel->config.numeroNivel);
                piloto.amanar(nivel->config.numeroNivel, indice);
            }
        }
    }
    piloto.entrarEn(nombre, {.monedas = 18400});
}

void fotografiarPantallas(Camara& camara) {
    Piloto piloto;
    camara.foto(piloto, "menu");
    piloto.irPor(punto::creditos);
    camara.foto(piloto, "creditos");
    piloto.entrarEn("Play");
    camara.foto(piloto, "dificultad");
    piloto.entrarEn("Fin_juego", {.monedas = 60400});
    camara.foto(piloto, "victoria");
    piloto.entrarEn("Game_over", {.monedas = 3500});
    camara.foto(piloto, "derrota");
    // abrir is called directly, with no frames run after it, because entrarEn would wait until the
    // loading phase had passed.
    piloto.navegador.abrir("n1");
    camara.foto(piloto, "carga");
}

void fotografiarNiveles(Camara& camara) {
    Piloto piloto;
    piloto.amanar(4, 1);
    piloto.entrarEn("n4", {.monedas = 700, .elegida = dificultad::principiante});
    piloto.esperar(3s);
    camara.foto(piloto, "nivel");
    piloto.tocar(piloto.casillaBuena());
    // Stops 200 ms into the two-second reveal, while the level is still on screen.
    piloto.esperar(200ms);
    camara.foto(piloto, "acierto");

    piloto.entrarEn("n9", {.estrellas = 1, .monedas = 6500});
    piloto.esperar(12s);
    camara.foto(piloto, "cuenta_roja");

    // size() counts bytes, so in UTF-8 an accented letter weighs two, and the longest entry is
    // longest in bytes.
    entrarEnLaMasLarga(piloto, [](const Entrada& entrada) { return entrada.pregunta.size(); });
    camara.foto(piloto, "pregunta_larga");
    entrarEnLaMasLarga(piloto, [](const Entrada& entrada) {
        return std::max({entrada.respA.size(), entrada.respB.size(), entrada.respC.size()});
    });
    camara.foto(piloto, "respuesta_larga");
    piloto.tocar(piloto.casillaErronea());
    camara.foto(piloto, "fallo");
}

void fotografiarAnuncios(Camara& camara) {
    // The ad units are named only here; the other pilots launch with the default settings.
    Piloto piloto{{.unidadBanner = "banner", .unidadIntersticial = "intersticial"}};
    piloto.entrarEn("n1");
    camara.foto(piloto, "banner");
    piloto.entrarEn("Game_over");
    camara.foto(piloto, "intersticial");
}

} // namespace

int main(int /*argc*/, char* /*argv*/[]) {
    for (const auto& [ancho, alto] :
         {SDL_Point{800, 480}, {1920, 1080}, {2400, 1080}, {1024, 768}}) {
        const Encuadre encuadre{static_cast<float>(ancho), static_cast<float>(alto)};
        const auto ventana = Ventana::abrir("Capturas", encuadre);
        if (!ventana) {
            std::cerr << Ventana::fallo() << '\n';
            return EXIT_FAILURE;
        }
        // Declared after ventana, so it is destroyed first in each round and its Lienzo never
        // outlives the renderer.
        Camara camara{ventana->pintorDeSdl(), Lienzo{ventana->pintorDeSdl(), encuadre},
                      "pantallas/" + std::to_string(ancho) + "x" + std::to_string(alto)};
        std::filesystem::create_directories(camara.carpeta);
        fotografiarPantallas(camara);
        fotografiarNiveles(camara);
        fotografiarAnuncios(camara);
        std::cout << std::filesystem::absolute(camara.carpeta).string() << '\n';
    }
    return EXIT_SUCCESS;
}
