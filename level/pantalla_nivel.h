// The one screen behind all twenty levels: a question, three answers and fifteen seconds. It ends
// exactly once, by an answer and its reveal, by the timeout or by the menu button.
#pragma once

#include "level/config_nivel.h"
#include "level/disposicion.h"
#include "shell/pantalla.h"

#include <array>
#include <cstdint>

namespace zoravin {

class pantallaNivel final : public Pantalla {
public:
    pantallaNivel(Plataforma& plataforma, const Nivel& nivel)
        : Pantalla(plataforma), config(nivel.config), banco(nivel.banco) {}

private:
    static constexpr int segundosPorPregunta = 15;
    static constexpr int segundosDeAviso = 5;
    static constexpr int segundosDeRevelacion = 2;

    // Coming up.
    void iniciarCarga() override;
    void montarPantalla() override;
    void apilarWidgets();
    void plantearPregunta();
    void iniciarCuentaAtras();

    // The top bar.
    void actualizarEstrellas();
    void fdinero();

    // A press on an answer runs fSiguiente, then one of the nine outcome handlers, then fCambio.
    void fSiguiente();
    void R_correctaA0() { acertar(Casilla::A); }
    void R_correctaA1() { acertar(Casilla::B); }
    void R_correctaA2() { acertar(Casilla::C); }
    void R_falsaA0() { fallar(Casilla::C, Casilla::A); }
    void R_falsaB0() { fallar(Casilla::B, Casilla::A); }
    void R_falsaA1() { fallar(Casilla::C, Casilla::B); }
    void R_falsaB1() { fallar(Casilla::A, Casilla::B); }
    void R_falsaA2() { fallar(Casilla::A, Casilla::C); }
    void R_falsaB2() { fallar(Casilla::B, Casilla::C); }
    void fCambio();
    void acertar(Casilla correcta);
    void fallar(Casilla pulsada, Casilla correcta);

    // The reveal. fCambio starts one of three, each with its own timer, count and tick handler.
    void fl_TimerHandler() { contarRevelacion(fl_SecondsElapsed, "Game_over"); }
    void fl_TimerHandler1() { contarRevelacion(fl_SecondsElapsed1, destinoConEstrellas()); }
    void fl_TimerHandler2() { contarRevelacion(fl_SecondsElapsed2, config.pantallaSiguiente); }
    void revelar(Temporizador& reloj, void (pantallaNivel::*enCadaTic)());
    void contarRevelacion(int& cuenta, nombrePantalla destino);

    // The countdown, the timeout and the menu button.
    void marcaHora();
    void fl_temporizador();
    void fMenu();

    nombrePantalla destinoConEstrellas() const;
    bool terminaSoloOtraDificultad() const;
    void cerrarRespuestas();
    std::array<Imagen*, 3> botones() { return {&b_A, &b_B, &b_C}; }
    Clip& clipDe(Casilla casilla);

    const configNivel& config;
    const bancoPreguntas& banco;
    std::int32_t azar = 0; // The index of the entry picked for this visit.

    // One repeat to spare: the countdown must still be running when the timeout check finds it out.
    Temporizador temporizador{1s, segundosPorPregunta + 1};
    std::uint32_t tiempo = 0;
    Temporizador fl_TimerInstance{1s, segundosDeRevelacion + 1};
    Temporizador fl_TimerInstance1{1s, segundosDeRevelacion + 1};
    Temporizador fl_TimerInstance2{1s, segundosDeRevelacion + 1};
    int fl_SecondsElapsed = 1;
    int fl_SecondsElapsed1 = 1;
    int fl_SecondsElapsed2 = 1;

    Imagen fondoNivel{"fondo_nivel", disposicion::cajaFondo};
    Clip Clip_A{"Clip_Respuesta", disposicion::cajaBarra(Casilla::A)};
    Clip Clip_B{"Clip_Respuesta", disposicion::cajaBarra(Casilla::B)};
    Clip Clip_C{"Clip_Respuesta", disposicion::cajaBarra(Casilla::C)};
    CampoTexto tex_pregunta{disposicion::formatoPregunta, disposicion::cajaPregunta};
    CampoTexto tex_respA{disposicion::formatoRespuesta, disposicion::cajaRespuesta(Casilla::A)};
    CampoTexto tex_respB{disposicion::formatoRespuesta, disposicion::cajaRespuesta(Casilla::B)};
    CampoTexto tex_respC{disposicion::formatoRespuesta, disposicion::cajaRespuesta(Casilla::C)};
    Imagen b_A{"respuesta", disposicion::cajaBarra(Casilla::A)};
    Imagen b_B{"respuesta", disposicion::cajaBarra(Casilla::B)};
    Imagen b_C{"respuesta", disposicion::cajaBarra(Casilla::C)};
    Imagen bMenu{"menu", disposicion::cajaMenu};
    Imagen b_Estrella{"Boton_estrella", disposicion::cajaEstrella(0)};
    Imagen b_Estrella1{"Boton_estrella", disposicion::cajaEstrella(1)};
    Imagen b_Estrella2{"Boton_estrella", disposicion::cajaEstrella(2)};
    CampoTexto caja_marcador{disposicion::formato, disposicion::cajaDinero};
    CampoTexto caja_numero{disposicion::formato, disposicion::cajaContador};
    Imagen Grafico_A{"gA", disposicion::cajaLetra(Casilla::A)};
    Imagen Grafico_B{"gB", disposicion::cajaLetra(Casilla::B)};
    Imagen Grafico_C{"gC", disposicion::cajaLetra(Casilla::C)};
    CampoTexto hora_txt{disposicion::formato, disposicion::cajaHora};
};

} // namespace zoravin
