// Plays the real screens without a window, by touches at stage points and a clock that it advances.
// The tests, the screenshots and the benchmark all drive the game through it.
#pragma once

#include "level/banco_preguntas.h"
#include "platform/anuncios_propios.h"
#include "shell/navegador.h"
#include "state/dificultad.h"

#include <string>
#include <vector>

namespace zoravin {

// Where a player taps.
namespace punto {
constexpr Punto jugar{270, 225};
constexpr Punto creditos{530, 225};
constexpr Punto salir{400, 325};
constexpr Punto principiante{400, 180};
constexpr Punto avanzado{400, 275};
constexpr Punto experto{400, 370};
constexpr Punto menu{400, 395};
constexpr Punto cerrarAnuncio{752, 48};
constexpr Punto de(Casilla casilla) { return {400, 198 + 66 * static_cast<float>(casilla)}; }
} // namespace punto

// What the screens have asked of the device and of the advertising service, in order.
using Diario = std::vector<std::string>;

struct SistemaSimulado final : Sistema {
    explicit SistemaSimulado(Diario& diario) : diario(diario) {}

    Carga carga() const override { return cargado; }
    double aleatorio() override { return siguienteAleatorio; }
    void reproducir(Simbolo sonido) override { diario.push_back("suena " + std::string(sonido)); }
    void detenerSonidos() override { diario.emplace_back("silencio"); }
    void traza(std::string_view linea) override { diario.push_back("traza " + std::string(linea)); }
    void cerrar() override { diario.emplace_back("cerrar"); }

    Diario& diario;
    Carga cargado;
    double siguienteAleatorio = 0;
};

// The real provider, with its calls noted.
struct AnunciosAnotados final : AnunciosPropios {
    AnunciosAnotados(Escena& capa, const AjustesAnuncios& ajustes, Diario& diario)
        : AnunciosPropios(capa, ajustes), diario(diario) {}

    void iniciar(std::string_view unidad) override;
    void mostrarBanner() override;
    void cargarIntersticial(std::string_view unidad, bool mostrarAlCargar) override;

    Diario& diario;
};

// The game state with which a screen is entered.
struct Situacion {
    double estrellas = 3;
    double monedas = 0;
    dificultad elegida = dificultad::experto;
};

class Piloto {
public:
    // Launches the game and waits for the menu.
    explicit Piloto(AjustesAnuncios ajustes = {});

    void fotograma(Duracion paso = duracionFotograma) { navegador.avanzar(paso); }
    // Runs frames until that much time has gone by.
    void esperar(Duracion tiempo);
    // Runs the frames that a screen takes to replace another, show everything and take touches.
    void esperarPantalla() { esperar(4 * duracionFotograma + esperaAntesDeTocar); }
    // Waits out the reveal, and for the screen that follows it.
    void esperarRevelacion();

    void pulsar(Punto punto, int dedo = 0) { navegador.tocar({Toque::Fase::baja, dedo, punto}); }
    void soltar(Punto punto, int dedo = 0) { navegador.tocar({Toque::Fase::sube, dedo, punto}); }
    void tocar(Punto punto);
    // Taps a button that leads to another screen, and waits for that screen.
    void irPor(Punto boton);
    // Jumps to a screen, with an empty diary, and stops on the frame that builds it.
    void saltarA(nombrePantalla nombre, Situacion situacion = {});
    // The same, and then waits until the screen takes touches.
    void entrarEn(nombrePantalla nombre, Situacion situacion = {});
    // Makes the next pick, at the given level, fall on this entry.
    void amanar(int numeroNivel, std::size_t indice);

    nombrePantalla pantallaActual() const { return navegador.pantallaActual(); }
    // A picture's symbol, or a text field's text.
    static std::string nombreDe(const Widget& widget);
    // The names of the visible widgets, from the bottom up.
    std::vector<std::string> aLaVista() const;
    // The text field that covers the point, if any.
    const Rotulo* rotuloEn(Punto punto) const;
    std::string textoEn(Punto punto) const;
    // The entry whose question is on show, as an index in its level's bank.
    std::size_t indiceALaVista() const;
    Punto casillaBuena() const { return punto::de(casillaCorrecta(indiceALaVista())); }
    Punto casillaErronea() const { return punto::de(casillaCorrecta(indiceALaVista() + 1)); }

    static variablesGlobales2& estado() { return variablesGlobales2::variables(); }

    Diario diario;
    SistemaSimulado sistema{diario};
    Escena capaAnuncios;
    AnunciosAnotados anuncios;
    Plataforma plataforma;
    Navegador navegador;
};

} // namespace zoravin
