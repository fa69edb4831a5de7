// From SDL's events to stage points, and from there to the handlers of the right widget.
#include "platform/sdl/toques.h"

#include <gtest/gtest.h>

namespace zoravin {
namespace {

using enum Toque::Fase;

// A left press by default. A different origen marks an event that SDL made up from a touch.
SDL_Event raton(int x, int y, Uint8 boton = SDL_BUTTON_LEFT, Uint32 origen = 0) {
    SDL_Event evento{.button = {}};
    evento.type = SDL_MOUSEBUTTONDOWN;
    evento.button.which = origen;
    evento.button.button = boton;
    evento.button.x = x;
    evento.button.y = y;
    return evento;
}

// A finger coming up. SDL gives its place as fractions of the window, from 0 to 1, and not in
// points as for the mouse; its fingerId stays 0 unless the test sets it.
SDL_Event dedo(float x, float y, SDL_TouchID origen = 1) {
    SDL_Event evento{.tfinger = {}};
    evento.type = SDL_FINGERUP;
    evento.tfinger.touchId = origen;
    evento.tfinger.x = x;
    evento.tfinger.y = y;
    return evento;
}

TEST(Toques, LleganAlMismoPuntoEnUnaPantallaAnchaDeAltaDensidad) {
    // 2400 x 1080 pixels in 1200 x 540 points: the stage starts 150 points in, at 1.125 a unit.
    const Encuadre encuadre{2400, 1080};
    // Mouse and finger mean the same place: 375 of 1200 points across and 135 of 540 down. Less
    // the margin of 150, that is 225 / 1.125 = 200 and 135 / 1.125 = 120 on the stage.
    const auto delRaton = toqueDe(raton(150 + 225, 135), {1200, 540}, encuadre).value();
    const auto delDedo = toqueDe(dedo(375.F / 1200, 0.25F), {1200, 540}, encuadre).value();
    for (const Toque& toque : {delRaton, delDedo}) {
        EXPECT_NEAR(toque.punto.x, 200, 0.01);
        EXPECT_NEAR(toque.punto.y, 120, 0.01);
    }
    EXPECT_EQ(delRaton.fase, baja);
    EXPECT_EQ(delDedo.fase, sube);
    // The mouse needs an identity of its own; sharing one with finger 0 would let one finish the
    // other's click.
    EXPECT_NE(delRaton.dedo, delDedo.dedo);
}

TEST(Toques, CadaDedoBajaYSubeConSuIdentidad) {
    for (const auto& [tipo, fase, cual] : {std::tuple{SDL_FINGERDOWN, baja, 3},
                                           {SDL_FINGERDOWN, baja, 7},
                                           {SDL_FINGERUP, sube, 3}}) {
        SDL_Event evento = dedo(0.5F, 0.5F);
        evento.type = tipo;
        evento.tfinger.fingerId = cual;
        const auto toque = toqueDe(evento, {800, 480}, {});
        ASSERT_TRUE(toque);
        EXPECT_EQ(toque->fase, fase);
        EXPECT_EQ(toque->dedo, cual);
    }
}

// SDL can send a touch again as a mouse event and a mouse press again as a touch, each marked with
// a special origin. Counting the copies would turn one tap into two.
TEST(Toques, NoCuentanLasCopiasDeSdlNiElBotonDerecho) {
    for (const SDL_Event& evento : {raton(1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                                    dedo(0, 0, SDL_MOUSE_TOUCHID), raton(1, 1, SDL_BUTTON_RIGHT)})
        EXPECT_FALSE(toqueDe(evento, {800, 480}, {}));
}

// Two overlapping buttons that note their events: "p" a press, "c" a click, "f" the end of a touch.
struct DosBotones : testing::Test {
    DosBotones() {
        for (const auto& [boton, nombre] : {std::pair{&abajo, "1"}, {&arriba, "2"}}) {
            // The order sets who is on top: arriba goes in second and so takes the touches where
            // both lie, from x = 50 to 100.
            escena.anadirControl(*boton);
            anotar(*boton, Evento::pulsacion, std::string("p") + nombre);
            anotar(*boton, Evento::clic, std::string("c") + nombre);
            anotar(*boton, Evento::finDeToque, std::string("f") + nombre);
        }
    }
    void anotar(const Widget& boton, Evento evento, const std::string& nota) {
        // Holds its own copy of the note, as the handler is called long after the string passed in
        // here is gone.
        escena.escuchar(boton, evento, [this, nota] { notas += nota; });
    }
    // Empties the notes but not the scene, so a finger left down in one call is still down in the
    // next.
    std::string tras(std::initializer_list<Toque> toques,
                     ModoEntrada modo = ModoEntrada::puntosTactiles) {
        notas.clear();
        for (const Toque& toque : toques)
            escena.tocar(toque, modo);
        return notas;
    }

    static constexpr Punto enAbajo{10, 10}, enAmbos{70, 10}, fuera{300, 300};
    // The tests switch these on and off after adding them and the scene takes notice, so it works
    // with the buttons themselves. They are declared before it to outlive it.
    Imagen abajo{"abajo", {0, 0, 100, 100}};
    Imagen arriba{"arriba", {50, 0, 100, 100}};
    Escena escena;
    std::string notas;
};

TEST_F(DosBotones, UnClicEmpiezaYAcabaEnElMismoBotonConElMismoDedo) {
    EXPECT_EQ(tras({{baja, 0, enAbajo}, {sube, 0, enAbajo}}), "p1f1c1");
    // With a pointer the end of a touch is not reported, only the press and the click.
    EXPECT_EQ(tras({{baja, 0, enAbajo}, {sube, 0, enAbajo}}, ModoEntrada::puntero), "p1c1");
    // The release goes to the upper button, which was never pressed: it hears the end of a touch,
    // and neither button gets a click.
    EXPECT_EQ(tras({{baja, 0, enAbajo}, {sube, 0, enAmbos}}), "p1f2");
    EXPECT_EQ(tras({{baja, 0, enAbajo}, {sube, 0, fuera}, {baja, 0, fuera}, {sube, 0, enAbajo}}),
              "p1f1");
    // Finger 1 went down outside, so its release ends a touch without a click. It must not use up
    // finger 0's press, which still becomes a click.
    EXPECT_EQ(tras({{baja, 0, enAbajo}, {baja, 1, fuera}, {sube, 1, enAbajo}, {sube, 0, enAbajo}}),
              "p1f1f1c1");
}

TEST_F(DosBotones, ElDeArribaTomaElToqueSalvoApagadoOcultoOQuitado) {
    EXPECT_EQ(tras({{baja, 0, enAmbos}}), "p2");
    arriba.entrada = false;
    EXPECT_EQ(tras({{baja, 0, enAmbos}}), "p1");
    arriba.entrada = true;
    arriba.visible = false;
    EXPECT_EQ(tras({{baja, 0, enAmbos}}), "p1");
    // arriba is still hidden here, so with abajo gone nothing is left to take the touch.
    escena.quitar(abajo);
    EXPECT_EQ(tras({{baja, 0, enAmbos}}), "");
}

TEST_F(DosBotones, UnManejadorQueVaciaLaEscenaTerminaYEsElUltimo) {
    // The handler empties the scene that holds it and then reads its own capture. Forty characters
    // are more than common libraries keep inside a string object, so the text is on the heap, and
    // a handler destroyed too early would be noticed more readily.
    escena.escuchar(abajo, Evento::pulsacion, [this, nota = std::string(40, '!')] {
        escena.vaciar();
        notas += nota;
    });
    anotar(abajo, Evento::pulsacion, "tarde");
    // "p1" comes from the handler added first. After the scene is emptied, neither "tarde" nor the
    // end of the touch nor the click may follow.
    EXPECT_EQ(tras({{baja, 0, enAbajo}, {sube, 0, enAbajo}}), "p1" + std::string(40, '!'));
}

} // namespace
} // namespace zoravin
