// The twenty levels as a player finds them, against values written out here and not read from
// their rows.
#include "tests/partida.h"

#include <cmath>

namespace zoravin {
namespace {

using enum dificultad;

// What one level must show and lead to. Each array has a place for each difficulty, from the
// easiest to the hardest.
struct Esperado {
    std::string nivel;
    int premio;
    // The index of the entry picked by the highest random number, which is the last one the level
    // can ask.
    std::size_t ultimaEntrada;
    // Empty where the difficulty ends before this level; the label must then be empty too.
    std::array<std::string_view, 3> contadores;
    std::array<std::string_view, 3> siguientes; // For each difficulty that gets here.
    bool banner;
    bool estrellaExtra = false;
};

constexpr std::string_view fin = "Fin_juego";

const Esperado esperados[] = {
    {"n1", 100, 98, {"01/10 ", "01/15 ", "01/20 "}, {"n2", "n2", "n2"}, true},
    {"n2", 200, 98, {"02/10 ", "02/15 ", "02/20 "}, {"n3", "n3", "n3"}, false},
    {"n3", 400, 98, {"03/10 ", "03/15 ", "03/20 "}, {"n4", "n4", "n4"}, true},
    {"n4", 600, 98, {"04/10 ", "04/15 ", "04/20 "}, {"n5", "n5", "n5"}, false},
    {"n5", 1000, 97, {"05/10 ", "05/15 ", "05/20 "}, {"n6", "n6", "n6"}, false},
    {"n6", 1200, 98, {"06/10 ", "06/15 ", "06/20 "}, {"n7", "n7", "n7"}, true},
    {"n7", 1400, 98, {"07/10 ", "07/15 ", "07/20 "}, {"n8", "n8", "n8"}, false},
    {"n8", 1600, 97, {"08/10 ", "08/15 ", "08/20 "}, {"n9", "n9", "n9"}, true},
    {"n9", 1800, 98, {"09/10 ", "09/15 ", "09/20 "}, {"n10", "n10", "n10"}, false},
    {"n10", 2200, 97, {"10/10 ", "10/15 ", "10/20 "}, {fin, "n11", "n11"}, false},
    {"n11", 2500, 98, {"", "11/15 ", "11/20 "}, {"", "n12", "n12"}, true, true},
    {"n12", 3200, 98, {"", "12/15 ", "12/20 "}, {"", "n13", "n13"}, false},
    {"n13", 3700, 98, {"", "13/15 ", "13/20 "}, {"", "n14", "n14"}, true},
    {"n14", 4200, 98, {"", "14/15 ", "14/20 "}, {"", "n15", "n15"}, false},
    {"n15", 2200, 98, {"", "15/15 ", "15/20 "}, {"", fin, "n16"}, true},
    {"n16", 5700, 98, {"", "", "16/20 "}, {"", "", "n17"}, false, true},
    {"n17", 6700, 98, {"", "", "17/20 "}, {"", "", "n18"}, true},
    {"n18", 6700, 98, {"", "", "18/20 "}, {"", "", "n19"}, false},
    {"n19", 7300, 98, {"", "", "19/20 "}, {"", "", "n20"}, true},
    {"n20", 7700, 98, {"", "", "20/20 "}, {fin, fin, fin}, false},
};

TEST_F(Partida, CadaNivelTieneSusValores) {
    // The largest number below 1, the top of the range for a random draw. It makes each level pick
    // its last entry and would show an index that runs past the end.
    sistema.siguienteAleatorio = std::nextafter(1.0, 0.0);
    for (const Esperado& esperado : esperados) {
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(esperado.nivel + " at difficulty " + std::to_string(i + 1));
            // One star at the start leaves room for the extra one, so that a level giving it ends
            // up with 2.
            entrarEn(esperado.nivel, {.estrellas = 1, .elegida = static_cast<dificultad>(i + 1)});
            EXPECT_EQ(indiceALaVista(), esperado.ultimaEntrada);
            EXPECT_EQ(textoEn(punto::contador), esperado.contadores[i]);
            EXPECT_EQ(diario, esperado.banner ? Diario{"banner"} : Diario{});
            EXPECT_EQ(estado().vEstrella, esperado.estrellaExtra ? 2 : 1);
            // This difficulty never gets here in play, so there is no next screen to expect. The
            // checks above hold for it all the same.
            if (esperado.siguientes[i].empty())
                continue;

            tocar(casillaBuena());
            esperarRevelacion();
            // Each pass enters with no money, so the total is this level's prize alone.
            EXPECT_EQ(estado().vMonedas, esperado.premio);
            EXPECT_EQ(pantallaActual(), esperado.siguientes[i]);
        }
    }
}

// Each case runs twice, once with a wrong answer and once without any, and both must end on the
// same screen with the same stars and no money.
TEST_F(Partida, UnFalloYUnTiempoAgotadoCuestanLoMismoYLlevanAlMismoSitio) {
    const struct {
        nombrePantalla nivel;
        dificultad elegida;
        double estrellas;
        nombrePantalla destino;
        // Includes the star that n11 and n16 give on entry, up to three. From n10 with 2, the miss
        // leaves 1 and n11 makes it 2. On n11 with 3 the bonus adds nothing, so the miss leaves 2.
        double quedan;
    } casos[] = {
        {"n3", principiante, 3, "n4", 2},    {"n3", principiante, 1, "Game_over", 0},
        {"n10", principiante, 2, fin, 1},    {"n10", principiante, 1, "Game_over", 0},
        {"n10", avanzado, 2, "n11", 2},      {"n10", experto, 3, "n11", 3},
        {"n10", experto, 1, "Game_over", 0}, {"n11", avanzado, 1, "n12", 1},
        {"n11", experto, 2, "n12", 2},       {"n11", experto, 3, "n12", 2},
        {"n15", avanzado, 3, fin, 2},        {"n15", avanzado, 1, "Game_over", 0},
        {"n15", experto, 2, "n16", 2},       {"n15", experto, 1, "Game_over", 0},
        {"n16", experto, 1, "n17", 1},       {"n16", experto, 2, "n17", 2},
        {"n16", experto, 3, "n17", 2},       {"n20", experto, 3, fin, 2},
        {"n20", experto, 2, fin, 1},         {"n20", experto, 1, "Game_over", 0},
    };
    for (const auto& caso : casos) {
        for (const bool responde : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "case " << &caso - casos << ", answers " << responde);
            entrarEn(caso.nivel, {.estrellas = caso.estrellas, .elegida = caso.elegida});
            if (responde)
                tocar(casillaErronea());
            // A wrong answer needs the reveal to pass, and silence needs the whole countdown of
            // fifteen seconds; each gets a little more than that.
            esperar(responde ? 2100ms : 15100ms);
            EXPECT_EQ(pantallaActual(), caso.destino);
            EXPECT_EQ(estado().vEstrella, caso.quedan); // With the bonus, where it leads to one.
            EXPECT_EQ(estado().vMonedas, 0);
        }
    }
}

TEST_F(Partida, LaEstrellaExtraSeVeDesdeElNivelSiguiente) {
    entrarEn("n11", {.estrellas = 2});
    tocar(casillaBuena());
    // The star is already in the state by now, as the level table above checks, but the level that
    // gives it still shows the old number.
    EXPECT_EQ(estrellasALaVista(), 2);
    esperarRevelacion();
    EXPECT_EQ(estrellasALaVista(), 3);
}

TEST_F(Partida, TresPartidasPerfectasSeguidas) {
    // The sums are the prizes added up: levels 1 to 10 make 10500, the next five add 15800 for
    // 26300, and the last five add 34100 for 60400.
    for (const auto& [boton, cuantos, texto] :
         {std::tuple{punto::principiante, 10, "Has Ganado 10500 €"},
          {punto::avanzado, 15, "Has Ganado 26300 €"},
          {punto::experto, 20, "Has Ganado 60400 €"}}) {
        irPor(punto::jugar);
        irPor(boton);
        for (int nivel = 1; nivel <= cuantos; ++nivel) {
            // Stops at the first wrong screen, since the taps that follow only make sense on a
            // level.
            ASSERT_EQ(pantallaActual(), "n" + std::to_string(nivel));
            tocar(casillaBuena());
            esperarRevelacion();
        }
        EXPECT_THAT(aLaVista(), Contains(texto));
        // Back to the start menu, where the next game begins. Going through the difficulty screen
        // clears the money, so no total carries over into the next.
        irPor(punto::menu);
    }
}

} // namespace
} // namespace zoravin
