// SDL's window, renderer and event queue.
#include "platform/sdl/ventana.h"

#include "platform/sdl/toques.h"

#include <SDL_image.h>
#include <algorithm>
#include <thread>
#include <utility>

#if defined(__linux__) && !defined(__ANDROID__)
#define LINUX_DE_ESCRITORIO
#include "platform/sdl/gpu.h"
#endif

namespace zoravin {
namespace {

#ifdef __ANDROID__
constexpr Uint32 modoDeVentana = SDL_WINDOW_FULLSCREEN;
#else
constexpr Uint32 modoDeVentana = SDL_WINDOW_RESIZABLE;
#endif

void configurarSdl() {
#ifndef NDEBUG
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_DEBUG); // Shows the trace.
#endif
    // On Android this overrides the manifest; one orientation alone means that it never turns.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
#ifdef LINUX_DE_ESCRITORIO
    // Real displays only: left to itself, SDL falls back on an invisible one and reports success.
    // Wayland is tried only where it is announced, since its library complains aloud otherwise.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // Emulated OpenGL costs far more than SDL's own drawing. Without the second hint SDL would
    // still load it, to put that drawing in the window.
    if (!hayGpu()) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
#endif
}

} // namespace

std::unique_ptr<Ventana> Ventana::abrir(const char* titulo, Encuadre medida) {
    std::unique_ptr<Ventana> nueva{new Ventana};
    if (nueva->crear(titulo, medida))
        return nueva;
    motivoDelFallo = SDL_GetError();
    return nullptr;
}

bool Ventana::crear(const char* titulo, Encuadre medida) {
    configurarSdl();
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return false;

    // Hidden until it has its renderer, for which SDL may have to make the window again.
    ventana.reset(SDL_CreateWindow(titulo, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   redondear(medida.ancho), redondear(medida.alto),
                                   modoDeVentana | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (ventana)
        pintor.reset(SDL_CreateRenderer(ventana.get(), -1, 0));
    if (!pintor)
        return false;

    const Superficie icono{IMG_Load_RW(flujoDe(laminaDe("icono", 1).archivo), SDL_TRUE)};
    SDL_SetWindowIcon(ventana.get(), icono.get());
    SDL_ShowWindow(ventana.get());
    return true;
}

Ventana::~Ventana() {
    lienzo.reset();
    pintor.reset();
    ventana.reset();
    IMG_Quit();
    SDL_Quit();
}

Duracion Ventana::esperarFotograma() {
    // One slow frame is made up for by the next; anything longer moves the beat on.
    proximoFotograma =
        std::max(proximoFotograma + duracionFotograma, Reloj::now() - duracionFotograma);
    std::this_thread::sleep_until(proximoFotograma);
    const auto ahora = Reloj::now();
    return ahora - std::exchange(ultimoFotograma, ahora);
}

std::vector<Toque> Ventana::recogerToques() {
    std::vector<Toque> toques;
    for (SDL_Event evento; SDL_PollEvent(&evento);) {
        switch (evento.type) {
        case SDL_QUIT:
            cerrar();
            break;
        case SDL_RENDER_DEVICE_RESET:
            renovarPintor();
            break;
        case SDL_WINDOWEVENT:
        case SDL_APP_DIDENTERFOREGROUND:
            cuadroPerdido = true;
            break;
        default:
            SDL_Point medida{};
            SDL_GetWindowSize(ventana.get(), &medida.x, &medida.y);
            if (const auto toque = toqueDe(evento, medida, encuadre()))
                toques.push_back(*toque);
        }
    }
    return toques;
}

void Ventana::mostrar(std::span<const Widget* const> widgets) {
    if (const Encuadre actual = encuadre(); !lienzo || lienzo->encuadre != actual) {
        lienzo.emplace(*pintor, actual);
        cuadroPerdido = true;
    }
    if (!lienzo->actualizar(widgets) && !cuadroPerdido)
        return;
    lienzo->dibujar();
    SDL_RenderPresent(pintor.get());
    cuadroPerdido = false;
}

// The system has taken the GL context away, and the renderer still holds the dead one. A window
// takes one renderer at a time, so the old one goes first, after its textures.
void Ventana::renovarPintor() {
    lienzo.reset();
    pintor.reset();
    pintor.reset(SDL_CreateRenderer(ventana.get(), -1, 0));
    if (pintor)
        return;
    // SDL's log, since on Android nobody sees standard error.
    SDL_LogCritical(SDL_LOG_CATEGORY_APPLICATION, "Zoravin: no se puede volver a dibujar (%s)",
                    SDL_GetError());
    cerrar();
}

Encuadre Ventana::encuadre() const {
    SDL_Point pixeles{};
    SDL_GetRendererOutputSize(pintor.get(), &pixeles.x, &pixeles.y);
    return {static_cast<float>(std::max(1, pixeles.x)), static_cast<float>(std::max(1, pixeles.y))};
}

} // namespace zoravin
