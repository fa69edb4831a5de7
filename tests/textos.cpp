// Every text that the game can show fits its field, in the real font with the real wrapping.
#include "level/disposicion.h"
#include "levels/niveles.h"
#include "platform/sdl/tipografia.h"
#include "platform/texto.h"
#include "tests/partida.h"

namespace zoravin {
namespace {

// The parameter is the scale: the stage's own, and those of phones of 720 and 1080 lines.
struct Textos : testing::TestWithParam<float> {
    // Checks that the font has every character, that the text takes no more lines than allowed,
    // and that each line lies inside the field. Places are relative to the field and in pixels, so
    // only its width and height count, scaled by enPixeles.
    void cabe(std::string_view texto, const Formato& formato, const Caja& campo,
              std::size_t maximoDeLineas = 1) {
        for (const char32_t caracter : caracteresDe(texto))
            EXPECT_TRUE(TTF_GlyphIsProvided32(tipografia.fuente(formato), caracter)) << texto;

        const auto lineas = tipografia.componer({std::string(texto), formato}, campo);
        EXPECT_LE(lineas.size(), maximoDeLineas) << texto;
        for (const auto& [linea, lugar] : lineas)
            EXPECT_TRUE(lugar.x >= 0 && lugar.x + lugar.w <= tipografia.enPixeles(campo.ancho) &&
                        lugar.y >= 0 && lugar.y + lugar.h <= tipografia.enPixeles(campo.alto))
                << "Clipped: " << linea;
    }

    Tipografia tipografia{GetParam()};
};

TEST_P(Textos, TodaEntradaCabeEntera) {
    using namespace disposicion;
    for (const Nivel* nivel : niveles) {
        for (const auto& [pregunta, respA, respB, respC] : nivel->banco) {
            cabe(pregunta, formatoPregunta, cajaPregunta, 3);
            for (const std::string_view respuesta : {respA, respB, respC})
                cabe(respuesta, formatoRespuesta, cajaRespuesta(Casilla::A));
        }
    }
}

TEST_P(Textos, LasCifrasMasLargasCabenEnUnaLinea) {
    Piloto piloto;
    for (const nombrePantalla nombre : {"n20", "Fin_juego", "Game_over"}) {
        piloto.entrarEn(nombre, {.monedas = 60400});
        for (const Widget* widget : piloto.navegador.widgets())
            if (const auto* rotulo = std::get_if<Rotulo>(&widget->contenido))
                if (widget->caja != disposicion::cajaPregunta)
                    cabe(rotulo->texto, rotulo->formato, widget->caja);
    }
}

// Each scale is the screen's lines over the stage's 480: 720 / 480 = 1.5 and 1080 / 480 = 2.25.
INSTANTIATE_TEST_SUITE_P(Escalas, Textos, testing::Values(1.F, 1.5F, 2.25F));

TEST(Lineas, SeEquilibranSinPerderNada) {
    const auto partir = [](std::string_view texto) {
        return partirEnLineas(texto, 20, [](auto linea) { return static_cast<int>(linea.size()); });
    };
    EXPECT_THAT(partir(" uno  dos "), ElementsAre(" uno  dos "));
    // Filling the first line would give "uno dos tres cuatro", 19 characters, and leave "cinco"
    // alone. The balanced split gives 12 and 12.
    EXPECT_THAT(partir("uno dos tres cuatro cinco"), ElementsAre("uno dos tres", "cuatro cinco"));
    // The long word has 23 characters, more than the 20 allowed, and gets a line to itself instead
    // of being cut.
    EXPECT_THAT(partir("el electroencefalografista llega"),
                ElementsAre("el", "electroencefalografista", "llega"));
}

} // namespace
} // namespace zoravin
