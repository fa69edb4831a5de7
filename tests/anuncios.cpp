// The house adverts, through the screens that ask for them.
#include "tests/partida.h"

namespace zoravin {
namespace {

// Supplies both advert units; the plain `Partida` leaves them empty.
struct ConAnuncios : Partida {
    ConAnuncios() : Partida({.unidadBanner = "b", .unidadIntersticial = "i"}) {}
};

TEST_F(Partida, SinUnidadDeBannerNoHayAnunciosNiLlamadasDelMenu) {
    EXPECT_THAT(diario, IsEmpty());
    // Starting the service directly, with valid units, must still show nothing when the build has
    // no banner unit.
    anuncios.iniciar("b");
    anuncios.cargarIntersticial("i", true);
    entrarEn("n1");
    EXPECT_EQ(veces("anuncio_banner") + veces("anuncio_intersticial"), 0);
}

TEST_F(ConAnuncios, HayUnSoloBannerEncimaDeTodoYSinTaparNingunControl) {
    // The match is exact: opening the menu starts the service, then asks for the banner once.
    EXPECT_THAT(diario, ElementsAre("iniciar b", "banner"));
    for (const nombrePantalla nombre : {"Creditos", "Play", "n1", "n2", "Zoravin", "Fin_juego"}) {
        SCOPED_TRACE(nombre);
        entrarEn(nombre);
        // This screen brings an interstitial, which must be closed before the banner is the
        // topmost widget again.
        if (nombre == "Fin_juego")
            tocar(punto::cerrarAnuncio);
        EXPECT_EQ(veces("anuncio_banner"), 1);
        EXPECT_EQ(aLaVista().back(), "anuncio_banner");

        const Caja banner = capaAnuncios.widgets().front()->caja;
        for (const Widget* widget : navegador.widgets())
            EXPECT_FALSE(widget->visible && widget->entrada &&
                         widget->caja.y + widget->caja.alto > banner.y);
    }
}

TEST_F(ConAnuncios, ElIntersticialTomaTodoToqueHastaQueSeCierra) {
    entrarEn("Game_over", {.monedas = 300});
    EXPECT_THAT(diario, Contains("intersticial i"));
    // Neither a tap on the menu button beneath nor a press on the close button released elsewhere
    // may dismiss the interstitial.
    irPor(punto::menu);
    pulsar(punto::cerrarAnuncio);
    soltar(punto::menu);
    EXPECT_EQ(veces("anuncio_intersticial"), 1);

    tocar(punto::cerrarAnuncio);
    EXPECT_THAT(aLaVista(),
                ElementsAre("fondo_game_over", "menuGameOver", "300 €", "anuncio_banner"));
    irPor(punto::menu);
    EXPECT_EQ(pantallaActual(), "Zoravin");

    // With `false` the advert is requested but must not appear, even after a frame has passed.
    anuncios.cargarIntersticial("i", false);
    fotograma();
    EXPECT_EQ(veces("anuncio_intersticial"), 0);
}

TEST(AnunciosPropios, UnaUnidadVaciaFallaUnaVezYEnOtroFotograma) {
    // Static because the handler is a plain function pointer, so its lambda can't capture a local.
    // The reset below keeps a repeated run from starting at the old count.
    static int fallos;
    fallos = 0;
    void (*const contar)() = [] { ++fallos; };
    Escena capa;
    AnunciosPropios anuncios{capa, {.unidadBanner = "b"}};
    anuncios.anuncioNoRecibido(contar);
    anuncios.anuncioNoRecibido(contar);

    anuncios.cargarIntersticial("", true); // Not started yet: ignored.
    anuncios.iniciar("b");
    anuncios.cargarIntersticial("", true);
    // The failure must not be reported from inside the request itself.
    EXPECT_EQ(fallos, 0);
    capa.avanzar(duracionFotograma);
    // The second frame shows that the failure isn't reported again. The final 1 also proves that
    // the double registration counted once and the early request not at all.
    capa.avanzar(duracionFotograma);
    EXPECT_EQ(fallos, 1);
}

} // namespace
} // namespace zoravin
