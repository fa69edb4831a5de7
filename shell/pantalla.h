// What every screen shares: the two phases in which it comes up, and the way it leaves.
#pragma once

#include "platform/plataforma.h"
#include "shell/nombre_pantalla.h"
#include "state/variables_globales.h"

#include <optional>
#include <set>

namespace zoravin {

// A finger that goes down sooner after a screen's build was meant for the screen before. With the
// frames of the change this makes 300 ms, Android's double-tap time.
constexpr Duracion esperaAntesDeTocar = 250ms;

// A screen holds its widgets and timers as fields and its handlers in its own scene, so nothing of
// it can outlive it. It lives until the frame after it leaves: a handler may tear it down freely.
class Pantalla {
public:
    explicit Pantalla(Plataforma& plataforma) : plataforma(plataforma) {}
    Pantalla(const Pantalla&) = delete;
    Pantalla& operator=(const Pantalla&) = delete;
    virtual ~Pantalla() = default;

protected:
    // The loading phase. A screen that has more to do in it calls this first.
    virtual void iniciarCarga();
    // The screen phase: shows the widgets and registers the handlers.
    virtual void montarPantalla() = 0;

    // After it the screen shows nothing, takes no input and runs nothing.
    void limpiarPantalla();
    // The way out to another screen: limpiarPantalla, then cambiarPantalla.
    void salirHacia(nombrePantalla nombre);

    void trazarElementos();
    static variablesGlobales2& variables() { return variablesGlobales2::variables(); }

    // Makes a handler of one of the screen's methods.
    template <class Propia>
    Manejador manejador(void (Propia::*metodo)()) {
        return [pantalla = static_cast<Propia*>(this), metodo] { (pantalla->*metodo)(); };
    }

    Plataforma& plataforma;
    Escena escena;

private:
    friend class Navegador;

    void loading();
    // Takes only the touches that begin on this screen, once `guarda` has run out.
    void tocar(const Toque& toque);
    // Asks for the named screen, which takes this one's place at the next frame.
    void cambiarPantalla(nombrePantalla nombre);

    Imagen cargador{"Clip_Cargador", centradaEn({750, 430}, 64, 64)};
    Escena::Registro espera{}; // The per-frame handler that moves the phases on.
    std::optional<nombrePantalla> sucesora;

    Temporizador guarda{esperaAntesDeTocar, 1};
    bool admiteToques = false;
    std::set<std::int64_t> dedosAdmitidos;
};

} // namespace zoravin
