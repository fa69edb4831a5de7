// A level's screen, and what a press on an answer does to it.
#include "levels/niveles.h"
#include "tests/partida.h"

namespace zoravin {
namespace {

using enum Casilla;

// The three bars from the top: "-" at rest, or the label, with "+" while it plays.
std::string barras(const Piloto& piloto) {
    std::string texto;
    for (const Widget* widget : piloto.navegador.widgets()) {
        // Bars join the string in widget order, each followed by one space, so an untouched screen
        // gives "- - - " and a right answer on the first bar gives "verde+ - - ".
        const auto* figura = std::get_if<Figura>(&widget->contenido);
        if (figura && figura->simbolo == "Clip_Respuesta")
            texto.append(figura->etiqueta.empty() ? "-" : figura->etiqueta)
                .append(figura->transcurrido > 0s ? "+ " : " ");
    }
    return texto;
}

TEST_F(Partida, UnNivelApilaSusWidgetsYElDineroLlegaUnFotogramaDespues) {
    amanar(2, 40);
    saltarA("n2", {.monedas = 100});
    const auto& [pregunta, respA, respB, respC] = n2.banco[40];
    EXPECT_THAT(aLaVista(),
                ElementsAre("fondo_nivel", "Clip_Respuesta", "Clip_Respuesta", "Clip_Respuesta",
                            pregunta, respA, respB, respC, "respuesta", "respuesta", "respuesta",
                            "menu", "Boton_estrella", "Boton_estrella", "Boton_estrella", "",
                            "02/20 ", "gA", "gB", "gC", "15s"));
    // saltarA stops after two frames, when the money field still holds the empty text in the list
    // above; this third frame fills it.
    fotograma();
    EXPECT_EQ(textoEn(punto::dinero), "100 ");
}

TEST_F(Partida, CadaBarraLlevaSuLetraYSuRespuesta) {
    entrarEn("n2");
    const Entrada& entrada = n2.banco[indiceALaVista()];
    for (const auto& [casilla, letra, texto] :
         {std::tuple{A, "gA", entrada.respA}, {B, "gB", entrada.respB}, {C, "gC", entrada.respC}}) {
        const Punto barra = punto::de(casilla);
        // This has to be an ASSERT: textoEn turns a missing field into an empty text, while the
        // next line dereferences the pointer that rotuloEn returns.
        ASSERT_EQ(textoEn(barra), texto);
        EXPECT_EQ(rotuloEn(barra)->formato.tamano, 20);
        EXPECT_EQ(encimaDe({93, barra.y}), letra);
    }
}

TEST_F(Partida, LasNueveRespuestasPosibles) {
    const struct {
        std::size_t indice;
        Casilla pulsada;
        bool acierto;
        std::string_view barras;
    } casos[] = {
        {0, A, true, "verde+ - - "},     {0, B, false, "verde rojo - "},
        {0, C, false, "verde - rojo "},  {1, A, false, "rojo verde - "},
        {1, B, true, "- verde+ - "},     {1, C, false, "- verde rojo "},
        {98, A, false, "rojo - verde "}, {98, B, false, "- rojo verde "},
        {98, C, true, "- - verde+ "},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.barras);
        amanar(2, caso.indice);
        // Entering the level again sets the money back to 100 and the stars to 3, so no case
        // inherits the result of the one before. A hit then shows 300, and a miss leaves two
        // stars.
        entrarEn("n2", {.monedas = 100});
        pulsar(punto::de(caso.pulsada));
        fotograma();
        EXPECT_EQ(barras(*this), caso.barras);
        EXPECT_EQ(textoEn(punto::dinero), caso.acierto ? "300 " : "100 ");
        EXPECT_EQ(estrellasALaVista(), caso.acierto ? 3 : 2);
    }
}

TEST_F(Partida, LaRevelacionDuraDosSegundosYNadaLaInterrumpe) {
    entrarEn("n2");
    // The count starts at 15 seconds, so it would run out during the two-second reveal if the
    // answer did not stop it.
    esperar(14s);
    pulsar(casillaBuena(), 1);
    pulsar(casillaErronea(), 2);
    tocar(punto::menu);
    // 1950 ms fall just short of the two seconds, and the 100 ms below carry the total to 2050,
    // past the change to n3.
    esperar(1950ms);
    tocar(casillaBuena());
    EXPECT_EQ(pantallaActual(), "n2");
    EXPECT_EQ(textoEn(punto::hora), "");

    esperar(100ms);
    EXPECT_EQ(pantallaActual(), "n3");
    EXPECT_EQ(estado().vMonedas, 200);
    EXPECT_EQ(estado().vEstrella, 3);
    EXPECT_THAT(diario, ElementsAre("traza Segundos transcurridos: 1",
                                    "traza Segundos transcurridos: 2", "banner"));
}

TEST_F(Partida, LaLetraEsParteDeSuRespuestaYLoDemasNoRespondeANada) {
    entrarEn("n2");
    for (const Punto inerte : {punto::dinero, punto::hora, {759, 29}, {400, 110}, {20, 264}})
        tocar(inerte);
    EXPECT_EQ(barras(*this), "- - - ");
    // The middle bar sits at y = 198 + 66 * 1 = 264. Its letter at x = 93 counts as the answer,
    // whereas x = 20 at the same height, tried above, does not.
    tocar({93, 264});
    EXPECT_EQ(barras(*this), "verde rojo - ");
}

TEST_F(Partida, LasEstrellasSeApaganDesdeLaIzquierda) {
    entrarEn("n7", {.estrellas = 2});
    tocar(casillaErronea());
    std::vector<float> encendidas;
    // The stars are found by the height of their centres; of two, the miss leaves only the one at
    // x = 759.
    for (const Widget* widget : navegador.widgets())
        if (widget->visible && widget->caja.centro().y == 29)
            encendidas.push_back(widget->caja.centro().x);
    EXPECT_THAT(encendidas, ElementsAre(759));
}

} // namespace
} // namespace zoravin
