// The window: it shows widgets, gathers touches and keeps the pace of the frames.
#pragma once

#include "platform/escena.h"
#include "platform/sdl/lienzo.h"

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zoravin {

class Ventana {
public:
    // Starts SDL, which runs for as long as the window lives. Null where there is no display.
    static std::unique_ptr<Ventana> abrir(const char* titulo, Encuadre medida = {});
    // Why abrir has just failed.
    static const char* fallo() { return motivoDelFallo.c_str(); }

    Ventana(const Ventana&) = delete;
    Ventana& operator=(const Ventana&) = delete;
    ~Ventana();

    bool abierta() const { return !cerrada; }
    void cerrar() { cerrada = true; }
    // Whether it has closed itself because it can no longer draw.
    bool averiada() const { return !pintor; }

    // Sleeps until the next frame is due, and returns the time since the last one.
    Duracion esperarFotograma();
    // Attends to the window's own events, and returns the touches among them.
    std::vector<Toque> recogerToques();
    // Draws only when the picture has changed, or the system has lost it.
    void mostrar(std::span<const Widget* const> widgets);

    SDL_Renderer& pintorDeSdl() { return *pintor; }

private:
    using Reloj = std::chrono::steady_clock;

    Ventana() = default;
    bool crear(const char* titulo, Encuadre medida);
    void renovarPintor();
    Encuadre encuadre() const;

    static inline std::string motivoDelFallo; // Kept here, since SDL forgets it on quitting.

    Unico<SDL_Window, SDL_DestroyWindow> ventana;
    Unico<SDL_Renderer, SDL_DestroyRenderer> pintor;
    std::optional<Lienzo> lienzo;
    bool cerrada = false;
    bool cuadroPerdido = true;
    Reloj::time_point ultimoFotograma = Reloj::now();
    Reloj::time_point proximoFotograma = ultimoFotograma;
};

} // namespace zoravin
