// The picture: when it is drawn again, and whether its texts can be read.
#include "level/disposicion.h"
#include "platform/sdl/lienzo.h"
#include "tests/partida.h"

#include <cmath>
#include <cstring>

namespace zoravin {
namespace {

// Relative luminance, from 0 for black to 1 for white. Each channel is first made linear, as the
// weights hold only for linear light; the alpha is ignored.
double luminancia(SDL_Color color) {
    const auto lineal = [](double canal) {
        canal /= 255;
        return canal <= 0.04045 ? canal / 12.92 : std::pow((canal + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineal(color.r) + 0.7152 * lineal(color.g) + 0.0722 * lineal(color.b);
}

// Draws the game with a software renderer onto a surface in memory, so that tests can read the
// pixels back.
struct Dibujo : Partida {
    // Runs frames for the given time and counts those after which the canvas reports a change. It
    // draws nothing, and lienzo remembers the last state between calls, so a second call counts
    // only what is new.
    int cambiosEn(Duracion tiempo) {
        int cambios = 0;
        for (; tiempo > 0s; tiempo -= duracionFotograma) {
            fotograma();
            cambios += lienzo.actualizar(navegador.widgets());
        }
        return cambios;
    }

    void dibujar(const std::vector<const Widget*>& widgets) {
        lienzo.actualizar(widgets);
        lienzo.dibujar();
        // SDL may queue drawing commands; presenting carries them out, so that the surface holds
        // the whole picture before a pixel is read.
        SDL_RenderPresent(pintor.get());
    }

    // How many pixels of the box have just this colour.
    int tintaEn(Caja caja, Uint32 rgb) const {
        // The comparison below covers three bytes, red, green and blue, and leaves out the alpha.
        const SDL_Color tinta = colorDe(rgb);
        int cuantos = 0;
        for (int y = redondear(caja.y); y < redondear(caja.y + caja.alto); ++y)
            for (int x = redondear(caja.x); x < redondear(caja.x + caja.ancho); ++x)
                cuantos += std::memcmp(&pixel(x, y), &tinta, 3) == 0;
        return cuantos;
    }

    // Takes the surface to have four bytes a pixel in SDL_Color's order and no padding between
    // rows. It checks no bounds, so callers must stay inside the picture.
    const SDL_Color& pixel(int x, int y) const {
        return static_cast<const SDL_Color*>(imagen->pixels)[y * imagen->w + x];
    }

    // Draws the screen without its texts, and holds each text against the brightest pixel behind
    // it.
    void comprobarContrastes() {
        // A copy of the list, so taking the labels out leaves the scene alone and the loop below
        // still finds them.
        auto figuras = navegador.widgets();
        std::erase_if(figuras,
                      [](auto* w) { return std::holds_alternative<Rotulo>(w->contenido); });
        dibujar(figuras);

        for (const Widget* widget : navegador.widgets()) {
            const auto* rotulo = std::get_if<Rotulo>(&widget->contenido);
            if (!rotulo || widget->caja.ancho == 0)
                continue;
            const double tinta = luminancia(colorDe(rotulo->formato.color));
            for (auto [texto, lugar] : tipografia.componer(*rotulo, widget->caja)) {
                // componer places each line relative to the widget's box, while masClaroEn wants
                // coordinates of the whole picture.
                lugar.x += static_cast<int>(widget->caja.x);
                lugar.y += static_cast<int>(widget->caja.y);
                // Expects light text on a darker ground, hence the text on top of the fraction.
                // White on a ground of luminance 0.18 gives 1.05 / 0.23, about 4.57, just enough
                // for small text; sizes above 20 need only 3.
                EXPECT_GE((tinta + 0.05) / (masClaroEn(lugar) + 0.05),
                          rotulo->formato.tamano > 20 ? 3 : 4.5)
                    << texto;
            }
        }
    }

    double masClaroEn(SDL_Rect zona) const {
        double maxima = 0;
        for (int y = zona.y; y < zona.y + zona.h; ++y)
            for (int x = zona.x; x < zona.x + zona.w; ++x)
                maxima = std::max(maxima, luminancia(pixel(x, y)));
        return maxima;
    }

    // The order of these members matters: the renderer draws on the surface and the canvas uses
    // the renderer, so each is built after what it needs and destroyed before it.
    Superficie imagen = crearSuperficie(800, 480);
    Unico<SDL_Renderer, SDL_DestroyRenderer> pintor{SDL_CreateSoftwareRenderer(imagen.get())};
    Lienzo lienzo{*pintor, {}};
    Tipografia tipografia{1};
};

TEST_F(Dibujo, SoloSeDibujaCuandoAlgoCambia) {
    // The first update draws the menu; after that a resting screen must not ask for another.
    EXPECT_EQ(cambiosEn(5s), 1);

    entrarEn("n2");
    // Lets the level appear and settle, so that the count below starts from rest.
    cambiosEn(1500ms);
    EXPECT_EQ(cambiosEn(5s), 5); // The countdown.

    tocar(casillaBuena());
    EXPECT_GT(cambiosEn(1s), 5); // The celebration, which then comes to rest.
    EXPECT_EQ(cambiosEn(900ms), 0);
}

TEST_F(Dibujo, LosTextosSePintanYSeRenuevan) {
    using namespace disposicion;
    entrarEn("n2");
    dibujar(navegador.widgets());
    EXPECT_GT(tintaEn(cajaPregunta, 0xFFFFFF), 100);
    EXPECT_GT(tintaEn(cajaRespuesta(Casilla::C), 0xFFFFFF), 0);
    EXPECT_GT(tintaEn(cajaHora, 0xFF9900), 100);

    // Leaves about three seconds on the clock, which is in the red by then. No orange may remain,
    // or the old figures would show through the new ones.
    esperar(12s);
    dibujar(navegador.widgets());
    EXPECT_GT(tintaEn(cajaHora, 0xFC2710), 100);
    EXPECT_EQ(tintaEn(cajaHora, 0xFF9900), 0);
}

TEST_F(Dibujo, LlevanSombraLasCifrasLasEstrellasYElBotonDeMenu) {
    const auto sombreados = [this](nombrePantalla nombre) {
        entrarEn(nombre);
        std::vector<std::string> nombres;
        // A widget with any other shadow drops out of the list, so the expected names also check
        // distance and angle.
        for (const Widget* widget : navegador.widgets())
            if (widget->sombra == Sombra{.distancia = 5, .angulo = 3})
                nombres.push_back(nombreDe(*widget));
        return nombres;
    };
    EXPECT_THAT(sombreados("n2"), ElementsAre("menu", "Boton_estrella", "Boton_estrella",
                                              "Boton_estrella", "0 ", "02/20 ", "15s"));
    EXPECT_THAT(sombreados("Game_over"), ElementsAre("0 €"));
}

TEST_F(Dibujo, LaSombraCaeALaDerechaYTambienLaDanLosTextos) {
    entrarEn("n2");
    dibujar(navegador.widgets());
    // The background is symmetric, and the menu button spans x = 311 to 489.
    EXPECT_LT(luminancia(pixel(490, 395)), 0.7 * luminancia(pixel(309, 395)));

    Widget cifra{Rotulo{"15s", disposicion::formato}, disposicion::cajaHora};
    // Counts the pixels of the box still in the ground's colour when the label is drawn alone. A
    // shadow covers some of them, so the count must fall by more than 100.
    const auto fondoLibre = [&] {
        dibujar({&cifra});
        return tintaEn(cifra.caja, 0x0B0824);
    };
    const int sinSombra = fondoLibre();
    cifra.sombra = Sombra{.distancia = 5, .angulo = 3};
    EXPECT_LT(fondoLibre(), sinSombra - 100);
}

TEST_F(Dibujo, CadaPantallaSeDibujaAunEnUnaVentanaDeUnPixel) {
    // One canvas serves all five screens, so each must register as a change from the one before.
    // No pixels are checked, only that updating and drawing get through.
    Lienzo diminuto{*pintor, {1, 1}};
    for (const nombrePantalla nombre : {"Zoravin", "Creditos", "Play", "n1", "Fin_juego"}) {
        entrarEn(nombre);
        EXPECT_TRUE(diminuto.actualizar(navegador.widgets()));
        diminuto.dibujar();
    }
}

TEST_F(Dibujo, LosTextosContrastanConSuFondo) {
    for (const nombrePantalla nombre : {"Fin_juego", "Game_over", "n20"}) {
        // The highest sum a game can reach, and so a long text on the final screen.
        entrarEn(nombre, {.monedas = 60400});
        esperar(12s);
        comprobarContrastes();
    }
    // The loop ended on n20, so this checks the colours of a wrong answer there.
    tocar(casillaErronea());
    comprobarContrastes();

    entrarEn("n9");
    tocar(casillaBuena());
    // Fourteen steps of 50 ms follow the first 700 ms of the celebration, whose colours between
    // the two ends must be readable as well.
    for (int paso = 0; paso < 14; ++paso) {
        comprobarContrastes();
        fotograma(50ms);
    }
}

} // namespace
} // namespace zoravin
