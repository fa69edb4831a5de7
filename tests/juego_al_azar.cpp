// Random play: fingers anywhere and a clock that stalls, against a referee who keeps its own score.
#include "levels/niveles.h"
#include "tests/partida.h"

#include <map>
#include <random>
#include <set>

namespace zoravin {
namespace {

// The keys are matched as beginnings of a screen's name, so "n" stands for all twenty levels.
const std::map<std::string, std::string, std::less<>> fondos{
    {"Zoravin", "menu_fondo"},       {"Creditos", "fondo_credito"},    {"Play", "fondo_Play"},
    {"Fin_juego", "fondo_victoria"}, {"Game_over", "fondo_game_over"}, {"n", "fondo_nivel"}};

// Plays at random and keeps a second score from its own copy of the rules. Touches are judged in
// arbitrar, timeouts and bonus stars in pasarUnFotograma, and comprobar compares the result with
// the game after each event.
struct JuegoAlAzar : Partida {
    JuegoAlAzar() : Partida({.unidadBanner = "b", .unidadIntersticial = "i"}) {}

    // 0 on the screens that are not levels.
    int nivel() const { return actual[0] == 'n' ? std::stoi(actual.substr(1)) : 0; }
    // The ads' widgets do not count, and one more beyond them is not yet a mounted screen.
    bool montada() const { return navegador.widgets().size() > capaAnuncios.widgets().size() + 1; }
    int hasta(int tope) { return static_cast<int>(generador() % tope); }

    Punto unPunto() {
        constexpr std::array botones{punto::jugar,    punto::creditos, punto::principiante,
                                     punto::avanzado, punto::experto,  punto::cerrarAnuncio};
        // Mostly right answers, as blind touches would seldom get as far as the last levels.
        if (nivel() > 0 && montada() && hasta(10) < 8)
            return casillaBuena();
        if (nivel() == 0 && hasta(4) > 0)
            return botones[hasta(botones.size())];
        // From -300 to 1099 across and from -200 to 699 down, so fingers also land well outside
        // the 800 x 480 stage.
        return {static_cast<float>(hasta(1400) - 300), static_cast<float>(hasta(900) - 200)};
    }

    // A finger that is down comes up, where it was or after a drag; one that is up goes down.
    void moverUnDedo() {
        const int dedo = hasta(4);
        // extract both looks the finger up and takes it off the list, so the next turn of the same
        // finger is a press.
        if (const auto puesto = dedos.extract(dedo)) {
            soltar(hasta(3) > 0 ? puesto.mapped() : unPunto(), dedo);
            return;
        }
        const Punto donde = dedos[dedo] = unPunto();
        // Judged before the press reaches the game, while question and level are still those the
        // player saw. Earlier than 250 ms after mounting, a touch is not taken as an answer.
        if (nivel() > 0 && desdeElMontaje >= 250ms && !terminado)
            arbitrar(donde);
        pulsar(donde, dedo);
    }

    void arbitrar(Punto donde) {
        if (centradaEn(punto::menu, 177, 58).contiene(donde))
            terminar("Zoravin");
        for (const Casilla casilla : {Casilla::A, Casilla::B, Casilla::C})
            if (centradaEn({401, punto::de(casilla).y}, 688, 60).contiene(donde))
                puntuar(casilla == casillaCorrecta(indiceALaVista()));
    }

    void puntuar(bool acierto) {
        monedas += acierto ? niveles[nivel() - 1]->config.premio : 0;
        estrellas -= acierto ? 0 : 1;
        // Level 10, 15 or 20 for difficulty 1, 2 or 3. Losing the last star there still leads to
        // Game_over, as the stars are looked at first.
        const bool ultimo = nivel() == 5 + 5 * estado().vNivel;
        const std::string siguiente = ultimo ? "Fin_juego" : "n" + std::to_string(nivel() + 1);
        terminar(estrellas == 0 ? "Game_over" : siguiente);
    }

    void terminar(const std::string& hacia) {
        // Stays set until the screen changes, so that further touches and the level's removal do
        // not score twice.
        terminado = true;
        destino = hacia;
    }

    void pasarUnFotograma(Duracion paso) {
        const bool estabaMontada = montada();
        sistema.siguienteAleatorio = hasta(1000) / 1000.0;
        fotograma(paso);
        // Starts at 0 in the frame that mounts the screen. A stall of 30 s adds no more than
        // pasoMaximo, so it cannot carry the player past the 250 ms at once.
        desdeElMontaje = estabaMontada ? desdeElMontaje + std::min(paso, pasoMaximo) : 0s;

        if (pantallaActual() != actual) {
            if (nivel() > 0) {
                ASSERT_EQ(pantallaActual(), destino) << "from " << actual;
            }
            actual = pantallaActual();
            visitadas.insert(actual);
            // The score changes when a screen is mounted and not when it is opened: Play resets
            // it, and levels 11 and 16 give a star, up to three.
            terminado = false;
        } else if (!estabaMontada && montada()) {
            if (actual == "Play")
                std::tie(monedas, estrellas) = std::pair{0, 3};
            if (nivel() == 11 || nivel() == 16)
                estrellas = std::min(3, estrellas + 1);
        } else if (estabaMontada && !montada() && !terminado) {
            puntuar(false); // Only a timeout takes an unanswered level down.
            ++agotados;
        }
    }

    void comprobar() {
        ASSERT_EQ(estado().vMonedas, monedas);
        ASSERT_EQ(estado().vEstrella, estrellas);
        ASSERT_TRUE(estrellas >= 0 && estrellas <= 3);
        const auto vista = aLaVista();
        // A background must be there exactly once while its own screen is mounted, and not at all
        // otherwise.
        for (const auto& [nombre, fondo] : fondos)
            ASSERT_EQ(std::ranges::count(vista, fondo), actual.starts_with(nombre) && montada());
        // A reveal's trace would give away a timer that had outlived its level.
        for (const std::string& linea : diario)
            ASSERT_TRUE(!linea.starts_with("traza Segundos") || (nivel() > 0 && terminado));

        // Taking the diary out empties it, so each line is checked once. After the exit button the
        // menu is opened again, so that play can go on.
        if (std::ranges::count(std::exchange(diario, {}), "cerrar") > 0)
            navegador.abrir("Zoravin");
    }

    // A fixed seed, used without the library's distributions, whose results may vary, makes a
    // failure come back at the same event.
    std::mt19937 generador{2020};
    std::map<int, Punto> dedos;
    std::string actual = "Zoravin";
    std::set<std::string> visitadas;

    int monedas = 0;
    int estrellas = 0;
    Duracion desdeElMontaje{};
    bool terminado = false;
    std::string destino;
    int agotados = 0;
};

TEST_F(JuegoAlAzar, NadaRompeLasReglas) {
    int distraido = 0; // Events for which the player keeps their hands off.
    for (int evento = 0; evento < 250'000; ++evento) {
        if (hasta(3000) == 0)
            distraido = 200;
        // A pause lasts 200 events, all of them frames. At about 150 ms each that is well over
        // fifteen seconds, enough for a level to time out.
        if (--distraido < 0 && hasta(3) > 0)
            moverUnDedo();
        else
            pasarUnFotograma(hasta(20) == 0 ? 30s : 1ms * hasta(300));
        comprobar();
        // A failed ASSERT in a helper leaves only that helper; this one ends the run at the first
        // fault.
        ASSERT_FALSE(HasFailure()) << "at event " << evento << " on " << actual;
    }
    // Twenty levels and the five other screens.
    EXPECT_EQ(visitadas.size(), 25);
    EXPECT_GT(agotados, 0);
}

} // namespace
} // namespace zoravin
