// The real device: sound, chance, the debug log and closing the app.
#pragma once

#include "platform/sdl/ventana.h"
#include "platform/sistema.h"

#include <random>

namespace zoravin {

class SistemaSdl final : public Sistema {
public:
    explicit SistemaSdl(Ventana& ventana) : ventana(ventana) {}
    SistemaSdl(const SistemaSdl&) = delete;
    SistemaSdl& operator=(const SistemaSdl&) = delete;
    ~SistemaSdl() override { detenerSonidos(); }

    // Every asset is inside the executable, so there is never anything left to load.
    Carga carga() const override { return {}; }
    double aleatorio() override;
    void reproducir(Simbolo sonido) override;
    void detenerSonidos() override;
    void traza(std::string_view linea) override;
    void cerrar() override { ventana.cerrar(); }

private:
    Ventana& ventana;
    std::mt19937 generador{std::random_device{}()};
    SDL_AudioDeviceID altavoz = 0;
};

} // namespace zoravin
