// The fifteen seconds: what they show, when they run out, and how they bear a bad clock.
#include "tests/partida.h"

namespace zoravin {
namespace {

// Runs frames of the given length until the level has been torn down, and returns the time taken.
Duracion hastaQueSeAgote(Piloto& piloto, Duracion paso) {
    Duracion pasado{};
    for (; !piloto.aLaVista().empty() && pasado < 60s; pasado += paso)
        piloto.fotograma(paso);
    return pasado;
}

TEST_F(Partida, LaCuentaAtrasSePoneRojaEnLosUltimosCincoSegundos) {
    saltarA("n2");
    std::string naranja;
    std::string rojo;
    for (int segundo = 0; segundo <= 15; ++segundo) {
        const Rotulo* hora = rotuloEn(punto::hora);
        ASSERT_TRUE(hora);
        EXPECT_THAT(hora->formato.color, testing::AnyOf(0xFF9900, 0xFC2710));
        (hora->formato.color == 0xFC2710 ? rojo : naranja) += hora->texto;
        for (int decima = 0; decima < 10; ++decima)
            fotograma(100ms);
    }
    EXPECT_EQ(naranja, "15s15s14s13s12s11s10s09s08s07s06s");
    EXPECT_EQ(rojo, "05s04s03s02s01s");
}

TEST_F(Partida, SeAgotaALosQuinceSegundosACualquierRitmo) {
    for (const Duracion paso : std::initializer_list<Duracion>{7ms, duracionFotograma, 47ms}) {
        saltarA("n2");
        const Duracion pasado = hastaQueSeAgote(*this, paso);
        EXPECT_GE(pasado, 15s);
        EXPECT_LE(pasado, 15100ms);
    }
}

TEST_F(Partida, TrasUnParonSigueDesdeDondeEstaba) {
    saltarA("n2");
    esperar(5500ms);
    fotograma(30s);
    EXPECT_EQ(textoEn(punto::hora), "11s");
    EXPECT_GT(hastaQueSeAgote(*this, duracionFotograma), 9s);
    EXPECT_EQ(estado().vEstrella, 2);

    // Nothing but stalls: the countdown must not run past zero.
    saltarA("n2");
    for (int paron = 0; paron < 100 && pantallaActual() == "n2"; ++paron)
        fotograma(30s);
    EXPECT_EQ(pantallaActual(), "n3");
}

TEST_F(Partida, UnaPulsacionJustoTrasElUltimoTicEsUnaRespuesta) {
    entrarEn("n2", {.estrellas = 1});
    while (rotuloEn(punto::hora) && textoEn(punto::hora) != "01s")
        fotograma();
    pulsar(casillaBuena());
    esperarRevelacion();
    EXPECT_EQ(pantallaActual(), "n3");
    EXPECT_EQ(estado().vEstrella, 1);
    EXPECT_EQ(estado().vMonedas, 200);
}

} // namespace
} // namespace zoravin
