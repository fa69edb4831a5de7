// The screens around the levels: how they come up, where they lead and what they leave behind.
#include "tests/partida.h"

namespace zoravin {
namespace {

TEST_F(Partida, UnaPantallaEsperaALaCargaYSeMontaUnFotogramaDespues) {
    sistema.cargado = {.bytesCargados = 9, .bytesTotales = 10};
    tocar(punto::creditos);
    EXPECT_THAT(aLaVista(), IsEmpty());
    esperar(1s);
    EXPECT_THAT(aLaVista(), ElementsAre("Clip_Cargador"));

    sistema.cargado.bytesCargados = 10;
    fotograma();
    EXPECT_THAT(aLaVista(), IsEmpty());
    fotograma();
    EXPECT_THAT(aLaVista(), ElementsAre("fondo_credito", "botonMenuCredito"));
    EXPECT_THAT(diario, ElementsAre("traza 0"));

    irPor(punto::menu);
    EXPECT_THAT(aLaVista(), ElementsAre("menu_fondo", "menuPlay", "menuCreditos", "menuSalir"));
}

TEST_F(Partida, LosBotonesDelMenuActuanAlSoltar) {
    pulsar(punto::jugar);
    esperar(1s);
    soltar(punto::creditos);
    pulsar(punto::salir);
    esperar(1s);
    EXPECT_EQ(pantallaActual(), "Zoravin");
    EXPECT_THAT(diario, IsEmpty());

    soltar(punto::salir);
    EXPECT_THAT(diario, ElementsAre("cerrar"));
    EXPECT_THAT(aLaVista(), IsEmpty());
}

TEST_F(Partida, SoltarElBotonDeMenuDeUnNivelNoCierraElJuego) {
    const Punto bordeSuperior{400, 366};
    entrarEn("n2");
    pulsar(bordeSuperior);
    esperar(200ms);
    soltar(bordeSuperior);
    EXPECT_EQ(pantallaActual(), "Zoravin");
    EXPECT_THAT(diario, IsEmpty());
}

TEST_F(Partida, SoloLaPantallaDeDificultadReiniciaElEstado) {
    const auto valores = [] {
        return std::array{estado().vMonedas, estado().vEstrella, estado().vNivel};
    };
    entrarEn("n4", {.estrellas = 2, .monedas = 700, .elegida = dificultad::avanzado});
    for (const Punto boton : {punto::menu, punto::creditos, punto::menu})
        irPor(boton);
    esperar(20s);
    EXPECT_EQ(pantallaActual(), "Zoravin");
    EXPECT_THAT(valores(), ElementsAre(700, 2, 2));

    irPor(punto::jugar);
    EXPECT_THAT(valores(), ElementsAre(0, 3, 0));

    // Two fingers at once choose one difficulty, not their sum.
    pulsar(punto::avanzado, 1);
    pulsar(punto::experto, 2);
    soltar(punto::experto, 2);
    soltar(punto::avanzado, 1);
    EXPECT_THAT(valores(), ElementsAre(0, 3, 3));

    const Piloto otroArranque;
    EXPECT_THAT(valores(), ElementsAre(0, 0, 0));
}

TEST_F(Partida, LosFinalesMuestranElDineroSuenanYCallanAlSalir) {
    entrarEn("Fin_juego", {.monedas = 10500});
    EXPECT_THAT(aLaVista(), ElementsAre("fondo_victoria", "bMenu_finJuengo", "Has Ganado 10500 €"));
    irPor(punto::menu);
    EXPECT_THAT(diario, ElementsAre("intersticial ", "suena Sfinjuego", "silencio"));
    EXPECT_EQ(pantallaActual(), "Zoravin");
    EXPECT_EQ(estado().vMonedas, 10500);

    entrarEn("Game_over", {.estrellas = 0});
    EXPECT_THAT(aLaVista(), ElementsAre("fondo_game_over", "menuGameOver", "0 €"));
    irPor(punto::menu);
    EXPECT_THAT(diario, ElementsAre("intersticial ", "traza 0", "suena Sgameover", "silencio"));
    EXPECT_EQ(pantallaActual(), "Zoravin");
}

} // namespace
} // namespace zoravin
