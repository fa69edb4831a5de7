// The two sounds, as they are embedded and as they reach a sound device, or find none.
#include "platform/sdl/sistema_sdl.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace zoravin {
namespace {

TEST(Sonidos, DuranDosOTresSegundosSinSaturarNiChasquear) {
    for (const Simbolo simbolo : {"Sfinjuego", "Sgameover"}) {
        SCOPED_TRACE(simbolo);
        SDL_AudioSpec formato{};
        Uint8* datos = nullptr;
        Uint32 bytes = 0;
        ASSERT_TRUE(SDL_LoadWAV_RW(flujoDe(archivoDeSonido(simbolo)), 1, &formato, &datos, &bytes));
        const Unico<Uint8, SDL_FreeWAV> propios{datos};
        const std::span muestras{reinterpret_cast<const Sint16*>(datos), bytes / sizeof(Sint16)};
        const auto pico = [](auto tramo) {
            return std::max<int>(std::ranges::max(tramo), -std::ranges::min(tramo)) / 32768.0;
        };

        EXPECT_NEAR(static_cast<double>(muestras.size()) / formato.freq, 2.5, 0.5);
        EXPECT_NEAR(pico(muestras), 0.6, 0.35);
        EXPECT_LT(pico(muestras.first(8)), 0.01);
        EXPECT_LT(pico(muestras.last(8)), 0.01);
    }
}

// Plays a sound for a moment on one of SDL's audio drivers, and stops it.
void sonarCon(const char* controlador) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    SDL_setenv("SDL_AUDIODRIVER", controlador, 1);
    const auto ventana = Ventana::abrir("Sonidos");
    ASSERT_TRUE(ventana) << Ventana::fallo();
    SistemaSdl sistema{*ventana};
    sistema.reproducir("Sgameover");
    std::this_thread::sleep_for(500ms);
    sistema.detenerSonidos();
}

TEST(Sonidos, LleganAlDispositivoYSinElNoPasaNada) {
    SDL_setenv("SDL_DISKAUDIOFILE", "altavoz.raw", 1);
    std::filesystem::remove("altavoz.raw");
    sonarCon("disk");
    std::ifstream altavoz{"altavoz.raw", std::ios::binary};
    EXPECT_GT(std::count_if(std::istreambuf_iterator{altavoz}, {}, [](char b) { return b != 0; }),
              1000);

    sonarCon("ninguno");
}

} // namespace
} // namespace zoravin
