// One touch is one input: the copies that SDL makes between mouse and fingers are dropped.
#include "platform/sdl/toques.h"

#include <limits>

namespace zoravin {
namespace {

// Gives the mouse an entry of its own among the presses that Escena keeps by finger.
constexpr auto dedoDelRaton = std::numeric_limits<std::int64_t>::min();

Toque::Fase fase(bool baja) { return baja ? Toque::Fase::baja : Toque::Fase::sube; }

} // namespace

std::optional<Toque> toqueDe(const SDL_Event& evento, SDL_Point ventana, const Encuadre& encuadre) {
    if (evento.type == SDL_FINGERDOWN || evento.type == SDL_FINGERUP) {
        const SDL_TouchFingerEvent& dedo = evento.tfinger;
        // SDL made this one from a mouse event, which arrives as well; taking both would press
        // twice.
        if (dedo.touchId == SDL_MOUSE_TOUCHID)
            return {};
        return Toque{fase(evento.type == SDL_FINGERDOWN), dedo.fingerId,
                     encuadre.alEscenario({dedo.x, dedo.y})};
    }
    if (evento.type == SDL_MOUSEBUTTONDOWN || evento.type == SDL_MOUSEBUTTONUP) {
        const SDL_MouseButtonEvent& raton = evento.button;
        // The reverse case, a mouse event made from a finger. Other buttons are ignored too.
        if (raton.which == SDL_TOUCH_MOUSEID || raton.button != SDL_BUTTON_LEFT)
            return {};
        // Fingers already come as fractions, the mouse in window units: 200 in a window 800 wide
        // becomes 0.25.
        const Punto fraccion{static_cast<float>(raton.x) / static_cast<float>(ventana.x),
                             static_cast<float>(raton.y) / static_cast<float>(ventana.y)};
        return Toque{fase(evento.type == SDL_MOUSEBUTTONDOWN), dedoDelRaton,
                     encuadre.alEscenario(fraccion)};
    }
    return {};
}

} // namespace zoravin
