// Hit testing and the dispatch of touches, frames and timer ticks.
#include "platform/escena.h"

#include <algorithm>
#include <utility>

namespace zoravin {

void Escena::anadir(Widget& widget) { pila.push_back(&widget); }

void Escena::anadirControl(Widget& widget) {
    anadir(widget);
    widget.entrada = true;
}

// The press records go too, so a finger lifted later cannot click a widget that has left. Handlers
// are matched by origin, so those of frames and timers stay.
void Escena::quitar(Widget& widget) {
    widget.entrada = false;
    std::erase(pila, &widget);
    std::erase_if(oyentes, [&](const auto& par) { return par.second.origen == &widget; });
    std::erase_if(pulsadoPorDedo, [&](const auto& par) { return par.second == &widget; });
}

void Escena::vaciar() {
    while (!pila.empty())
        quitar(*pila.back());
    oyentes.clear();
    for (Temporizador* temporizador : std::exchange(temporizadores, {}))
        temporizador->detener();
}

void Escena::escuchar(const Widget& widget, Evento evento, Manejador manejador) {
    // Numbers start at 1 and only grow, so the map's key order is the order of registration.
    oyentes[++ultimoRegistro] = {&widget, evento, std::move(manejador)};
}

void Escena::escuchar(Temporizador& temporizador, Manejador manejador) {
    // A timer with two handlers is still listed once; listed twice, it would be advanced two steps
    // per frame.
    if (std::count(temporizadores.begin(), temporizadores.end(), &temporizador) == 0)
        temporizadores.push_back(&temporizador);
    oyentes[++ultimoRegistro] = {&temporizador, Evento::tic, std::move(manejador)};
}

Escena::Registro Escena::escucharFotogramas(Manejador manejador) {
    oyentes[++ultimoRegistro] = {this, Evento::fotograma, std::move(manejador)};
    return ultimoRegistro;
}

void Escena::anular(Registro registro) { oyentes.erase(registro); }

bool Escena::tocar(const Toque& toque, ModoEntrada modo) {
    const Widget* widget = widgetEn(toque.punto);
    // Taken out before any return, so a finger lifted over empty stage also forgets its press.
    const auto pulsado = pulsadoPorDedo.extract(toque.dedo);
    if (!widget)
        return false;

    if (toque.fase == Toque::Fase::baja) {
        pulsadoPorDedo[toque.dedo] = widget;
        emitir(widget, Evento::pulsacion);
        return true;
    }
    if (modo == ModoEntrada::puntosTactiles)
        emitir(widget, Evento::finDeToque);
    // A finger that goes down on one widget and comes up on another gives finDeToque to the
    // second, with touch points, and a click to neither.
    if (pulsado && pulsado.mapped() == widget)
        emitir(widget, Evento::clic);
    return true;
}

void Escena::avanzar(Duracion paso) {
    // After a stall, clips and timers move on by pasoMaximo at most.
    paso = std::min(paso, pasoMaximo);
    for (Widget* widget : pila)
        if (auto* figura = std::get_if<Figura>(&widget->contenido); figura && figura->enMarcha)
            figura->transcurrido += paso;

    // A timer attached during this frame has not lived through its time.
    const auto anteriores = temporizadores;
    emitir(this, Evento::fotograma);
    for (Temporizador* temporizador : anteriores)
        if (temporizador->avanzar(paso))
            emitir(temporizador, Evento::tic);
}

const Widget* Escena::widgetEn(Punto punto) const {
    // Searched from the top down. Hidden widgets and those without input are passed over, so a
    // touch there reaches the one beneath.
    const auto hallado = std::find_if(pila.rbegin(), pila.rend(), [&](const Widget* widget) {
        return widget->visible && widget->entrada && widget->caja.contiene(punto);
    });
    return hallado == pila.rend() ? nullptr : *hallado;
}

void Escena::emitir(const void* origen, Evento evento) {
    // Handlers run from copies, so that one may unregister itself, or all, while it runs.
    std::vector<std::pair<Registro, Manejador>> avisados;
    for (const auto& [registro, oyente] : oyentes)
        if (oyente.origen == origen && oyente.evento == evento)
            avisados.emplace_back(registro, oyente.manejador);

    // A removed number is never given out again, so finding it means that the same handler is
    // still registered.
    for (const auto& [registro, manejador] : avisados)
        if (oyentes.contains(registro))
            manejador();
}

} // namespace zoravin
