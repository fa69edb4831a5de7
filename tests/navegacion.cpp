// The screens around the levels: how they come up, where they lead and what they leave behind.
#include "tests/partida.h"

namespace zoravin {
namespace {

TEST_F(Partida, UnaPantallaEsperaALaCargaYSeMontaUnFotogramaDespues) {
    // One byte short of complete, so the screen has to wait. The loading clip does not come at
    // once, but is there a second later.
    sistema.cargado = {.bytesCargados = 9, .bytesTotales = 10};
    tocar(punto::creditos);
    EXPECT_THAT(aLaVista(), IsEmpty());
    esperar(1s);
    EXPECT_THAT(aLaVista(), ElementsAre("Clip_Cargador"));

    sistema.cargado.bytesCargados = 10;
    // The first frame after the load only clears the clip away; the screen itself comes with the
    // second.
    fotograma();
    EXPECT_THAT(aLaVista(), IsEmpty());
    fotograma();
    EXPECT_THAT(aLaVista(), ElementsAre("fondo_credito", "botonMenuCredito"));
    EXPECT_THAT(diario, ElementsAre("traza 0"));

    // A new screen ignores touches at first, so going straight on would leave the game on the
    // credits.
    esperar(esperaAntesDeTocar);
    irPor(punto::menu);
    EXPECT_THAT(aLaVista(), ElementsAre("menu_fondo", "menuPlay", "menuCreditos", "menuSalir"));
}

// A press alone does nothing here, and neither does a drag from one button to another. The exit is
// different: it answers to a finger that comes up on it, even one that went down elsewhere.
TEST_F(Partida, LosBotonesDelMenuActuanAlSoltar) {
    pulsar(punto::jugar);
    esperar(1s);
    soltar(punto::creditos);
    // Finger 1 goes down on no button and finger 0 stays down on the exit, so the release further
    // on belongs to a touch that began off the button.
    pulsar({10, 10}, 1);
    pulsar(punto::salir);
    esperar(1s);
    EXPECT_EQ(pantallaActual(), "Zoravin");
    EXPECT_THAT(diario, IsEmpty());

    soltar(punto::salir, 1); // Wherever on the menu the finger went down.
    EXPECT_THAT(diario, ElementsAre("cerrar"));
    EXPECT_THAT(aLaVista(), IsEmpty());
}

TEST_F(Partida, UnToqueDestinadoAUnaPantallaNoActuaEnLaSiguiente) {
    // Lies on the play button of the menu and on the easiest difficulty of the next screen, so a
    // double tap would hit both.
    constexpr Punto jugarYPrincipiante{270, 200};
    const auto dobleToque = [this](Punto donde, Duracion trasMontarse) {
        tocar(donde);
        // Three frames let the next screen be mounted; the frame after them sets how old it is
        // when the second press comes.
        esperar(3 * duracionFotograma);
        fotograma(trasMontarse);
        pulsar(donde);
        esperar(500ms);
        soltar(donde);
    };
    const auto resbalarHastaSalir = [this] {
        // The press on the level's menu button opens the start menu while the finger is still
        // down. Its release there must not count as one on the exit.
        pulsar({400, 368});
        esperar(1s);
        soltar({400, 353});
    };
    const auto responderTarde = [this] {
        // No answer is given, so n2 runs out of time; the tap meant for it falls on n3, 100 ms
        // old, and must not answer that one.
        while (pantallaActual() == "n2")
            fotograma();
        esperar(100ms);
        tocar(punto::de(Casilla::B));
    };
    const struct {
        nombrePantalla desde;
        std::function<void()> gesto;
        nombrePantalla hasta;
    } casos[] = {
        {"n2", resbalarHastaSalir, "Zoravin"},
        {"n2", responderTarde, "n3"},
        {"Zoravin", [&] { dobleToque(jugarYPrincipiante, 100ms); }, "Play"},
        {"Play", [&] { dobleToque(punto::principiante, 100ms); }, "n1"},
        {"Play", [&] { dobleToque(punto::avanzado, 249ms); }, "n1"},
        {"Play", [&] { dobleToque(punto::avanzado, 250ms); }, "n2"}, // A deliberate answer.
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << "case " << &caso - casos);
        entrarEn(caso.desde);
        caso.gesto();
        // Gives an answer taken by mistake the time to move the game on. Without the wait, a touch
        // that wrongly answered n1 would still find n1 on the screen.
        esperarRevelacion();
        EXPECT_EQ(pantallaActual(), caso.hasta);
        EXPECT_THAT(diario, testing::Not(Contains("cerrar")));
    }
}

TEST_F(Partida, SoloLaPantallaDeDificultadReiniciaElEstado) {
    const auto valores = [] {
        return std::array{estado().vMonedas, estado().vEstrella, estado().vNivel};
    };
    entrarEn("n4", {.estrellas = 2, .monedas = 700, .elegida = dificultad::avanzado});
    for (const Punto boton : {punto::menu, punto::creditos, punto::menu})
        irPor(boton);
    // Longer than a level's fifteen seconds: a countdown left over from n4 would take a star or
    // change the screen.
    esperar(20s);
    EXPECT_EQ(pantallaActual(), "Zoravin");
    EXPECT_THAT(valores(), ElementsAre(700, 2, 2));

    irPor(punto::jugar);
    EXPECT_THAT(valores(), ElementsAre(0, 3, 0));

    // Two fingers at once choose one difficulty, not their sum.
    pulsar(punto::avanzado, 1);
    pulsar(punto::experto, 2);
    // The difficulties count 2 and 3; added up they would make 5, and the last level is worked out
    // from this value.
    soltar(punto::experto, 2);
    soltar(punto::avanzado, 1);
    EXPECT_THAT(valores(), ElementsAre(0, 3, 3));

    // The state is shared between pilots, so building a second one clears what the first is
    // looking at, down to no stars at all.
    const Piloto otroArranque;
    EXPECT_THAT(valores(), ElementsAre(0, 0, 0));
}

TEST_F(Partida, LosFinalesMuestranElDineroSuenanYCallanAlSalir) {
    entrarEn("Fin_juego", {.monedas = 10500});
    EXPECT_THAT(aLaVista(), ElementsAre("fondo_victoria", "bMenu_finJuengo", "Has Ganado 10500 €"));
    irPor(punto::menu);
    // The order matters: the ad comes first, then the sound, and silence only on leaving.
    EXPECT_THAT(diario, ElementsAre("intersticial ", "suena Sfinjuego", "silencio"));
    EXPECT_EQ(pantallaActual(), "Zoravin");
    // Leaving the final screen keeps the money; it is the difficulty screen that clears it.
    EXPECT_EQ(estado().vMonedas, 10500);

    entrarEn("Game_over", {.estrellas = 0});
    EXPECT_THAT(aLaVista(), ElementsAre("fondo_game_over", "menuGameOver", "0 €"));
    irPor(punto::menu);
    EXPECT_THAT(diario, ElementsAre("intersticial ", "traza 0", "suena Sgameover", "silencio"));
    EXPECT_EQ(pantallaActual(), "Zoravin");
}

} // namespace
} // namespace zoravin
