// The real device: its GPU, clock and window, chance, and sound with a device and without one.
#include "platform/sdl/gpu.h"
#include "platform/sdl/sistema_sdl.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <thread>

namespace zoravin {
namespace {

// Checks the SDL side of the game against SDL itself: finding a GPU, pacing frames, redrawing
// after a lost context, drawing random numbers and playing sound. Apart from the GPU test, each
// test gets a fresh window on SDL's dummy video driver, and builds a SistemaSdl on it where it
// needs chance or sound. Drivers are chosen through environment variables, which have to be set
// before the object that uses them is made.
TEST(Gpu, SeConocePorSusArchivosDeDispositivo) {
    const std::filesystem::path carpeta = "dispositivos";
    for (const auto& [archivo, hay] : {std::pair{"dri/renderD129", true},
                                       {"nvidiactl", true},
                                       {"dxg", true},
                                       {"dri/card0", false}}) {
        // The folders come first because an ofstream creates none. Each file is tried alone and
        // removed with its folder, so it cannot answer for the next case.
        std::filesystem::create_directories(carpeta / "dri");
        std::ofstream{carpeta / archivo}.close();
        EXPECT_EQ(hayGpu(carpeta), hay) << archivo;
        std::filesystem::remove_all(carpeta);
    }
}

struct SistemaReal : testing::Test {
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        // Where DISPLAY is set but there is no bus, D-Bus leaks memory looking for one.
        SDL_setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        ventana = Ventana::abrir("Prueba");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use ventana
        // without checking it.
        ASSERT_TRUE(ventana) << Ventana::fallo();
    }

    std::unique_ptr<Ventana> ventana;
};

TEST_F(SistemaReal, LosPasosSumanElTiempoQuePasa) {
    // Both bounds are measured around the same frames, so a slow machine cannot fail them.
    const auto ahora = std::chrono::steady_clock::now;
    const auto antes = ahora();
    // This step is dropped because it also covers time from before the test. The sum below then
    // starts at a moment between antes and despues.
    ventana->esperarFotograma();
    const auto despues = ahora();
    Duracion suma{};
    Duracion minimo{};
    for (int fotograma = 0; fotograma < 30; ++fotograma) {
        // Read just before each call, so the last reading leaves out the final wait and cannot
        // exceed the sum.
        minimo = ahora() - despues;
        suma += ventana->esperarFotograma();
    }
    EXPECT_GE(suma, minimo);
    EXPECT_LE(suma, ahora() - antes);
}

TEST_F(SistemaReal, LaImagenVuelveTrasPerderElContexto) {
    const Widget boton{Figura{"menuPlay"}, escenario};
    const auto fotografiar = [&] {
        ventana->mostrar(std::array{&boton});
        std::vector<Uint32> pixeles(800UL * 480);
        SDL_RenderReadPixels(&ventana->pintorDeSdl(), nullptr, SDL_PIXELFORMAT_RGBA32,
                             pixeles.data(), 800 * sizeof(Uint32));
        return pixeles;
    };
    const auto antes = fotografiar();

    // Like one whose context has died, the renderer loses its picture and draws no more.
    const SDL_Rect nada{0, 0, 1, 1};
    SDL_RenderClear(&ventana->pintorDeSdl());
    SDL_RenderSetClipRect(&ventana->pintorDeSdl(), &nada);
    // Proves that the damage shows; without it, the equality at the end could hold even if nothing
    // had been restored.
    ASSERT_FALSE(fotografiar() == antes);

    SDL_Event perdida{.type = SDL_RENDER_DEVICE_RESET};
    SDL_PushEvent(&perdida);
    ventana->recogerToques();
    ASSERT_TRUE(ventana->abierta());
    EXPECT_TRUE(fotografiar() == antes);
}

TEST_F(SistemaReal, ElAzarCubreElBancoYCambiaEnCadaArranque) {
    SistemaSdl uno{*ventana};
    SistemaSdl otro{*ventana};
    EXPECT_NE(uno.aleatorio() + uno.aleatorio(), otro.aleatorio() + otro.aleatorio());

    std::set<int> indices;
    // Each draw becomes an index by truncation, as 0.995 * 99 = 98.5 gives 98. With 10,000 draws
    // over 99 indices, missing one by bad luck is practically impossible, and a draw of 1 would
    // show up as 99.
    for (int tirada = 0; tirada < 10'000; ++tirada)
        indices.insert(static_cast<int>(uno.aleatorio() * 99));
    EXPECT_EQ(indices.size(), 99);
    EXPECT_EQ(*indices.rbegin(), 98);
}

TEST_F(SistemaReal, ElSonidoLlegaAlDispositivoHastaQueSeDetiene) {
    const char* const altavoz = "altavoz.raw";
    std::filesystem::remove(altavoz);
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", altavoz, 1);
    const auto sonado = [&] {
        std::this_thread::sleep_for(500ms);
        std::ifstream bytes{altavoz, std::ios::binary};
        // The disk driver writes to the file what a speaker would play. Silence is written as
        // zeros, so the count of other bytes grows only while something sounds.
        return std::count_if(std::istreambuf_iterator{bytes}, {}, [](char b) { return b != 0; });
    };

    SistemaSdl sistema{*ventana};
    sistema.reproducir("Sgameover");
    EXPECT_GT(sonado(), 1000);
    sistema.detenerSonidos();
    const auto alDetenerse = sonado();
    EXPECT_EQ(sonado(), alDetenerse);
}

TEST_F(SistemaReal, SinDispositivoDeSonidoElJuegoSigue) {
    // SDL has no audio driver of this name, so opening the sound fails and the calls below run
    // without a device.
    SDL_setenv("SDL_AUDIODRIVER", "ninguno", 1);
    SistemaSdl sistema{*ventana};
    sistema.reproducir("Sfinjuego");
    sistema.detenerSonidos();
    EXPECT_TRUE(ventana->abierta());
}

} // namespace
} // namespace zoravin
