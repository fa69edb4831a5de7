// A stack of widgets with its handlers and timers, and the one dispatcher that runs them.
#pragma once

#include "platform/widget.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace zoravin {

// A finger going down or coming up at a stage point. The left mouse button is one more finger.
struct Toque {
    enum class Fase { baja, sube };
    Fase fase;
    std::int64_t dedo;
    Punto punto;
};

// Presses and clicks arrive in either mode; the end of a touch, only with touch points.
enum class ModoEntrada { puntero, puntosTactiles };

enum class Evento {
    pulsacion,  // A finger goes down on the widget.
    clic,       // A finger comes up on the widget that it went down on.
    finDeToque, // A finger comes up on the widget, wherever it went down.
    fotograma,
    tic,
};

using Manejador = std::function<void()>;

// The scene borrows its widgets and timers: their owner keeps them alive while it runs. Any handler
// may change the scene or empty it; handlers removed meanwhile are skipped, and new ones wait for
// the next event.
class Escena {
public:
    using Registro = std::uint64_t;

    // Puts the widget at the next depth, above all the others.
    void anadir(Widget& widget);
    // Adds a widget and turns its input on.
    void anadirControl(Widget& widget);
    // Takes the widget off the stack, turns its input off and drops its handlers.
    void quitar(Widget& widget);
    // Removes every widget and handler, and stops every timer.
    void vaciar();

    // Handlers of one event run in the order in which they were registered.
    void escuchar(const Widget& widget, Evento evento, Manejador manejador);
    void escuchar(Temporizador& temporizador, Manejador manejador);
    Registro escucharFotogramas(Manejador manejador);
    void anular(Registro registro);

    // Returns whether a widget took the touch.
    bool tocar(const Toque& toque, ModoEntrada modo);
    // Runs one frame: the clips, the per-frame handlers and last the timers, so that input comes
    // between a timer's tick and the per-frame handlers that see its effects.
    void avanzar(Duracion paso);

    // From the bottom of the stack to the top.
    std::vector<const Widget*> widgets() const { return {pila.begin(), pila.end()}; }

private:
    struct Oyente {
        const void* origen;
        Evento evento;
        Manejador manejador;
    };

    const Widget* widgetEn(Punto punto) const;
    void emitir(const void* origen, Evento evento);

    std::vector<Widget*> pila;
    std::vector<Temporizador*> temporizadores;
    std::map<Registro, Oyente> oyentes;
    Registro ultimoRegistro = 0;
    std::map<std::int64_t, const Widget*> pulsadoPorDedo;
};

} // namespace zoravin
