// The two sounds, as they are embedded.
#include "platform/sdl/recursos.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace zoravin {
namespace {

// Decodes each embedded WAV and measures its length, its peak and its two ends, where a jump from
// silence would be heard as a click.
TEST(Sonidos, DuranDosOTresSegundosSinSaturarNiChasquear) {
    for (const char* simbolo : {"Sfinjuego", "Sgameover"}) {
        SCOPED_TRACE(simbolo);
        SDL_AudioSpec formato{};
        Uint8* datos = nullptr;
        Uint32 bytes = 0;
        // The 1 makes SDL close the stream, even when loading fails.
        ASSERT_TRUE(SDL_LoadWAV_RW(flujoDe(archivoDeSonido(simbolo)), 1, &formato, &datos, &bytes));
        const Unico<Uint8, SDL_FreeWAV> propios{datos};
        const std::span muestras{reinterpret_cast<const Sint16*>(datos), bytes / sizeof(Sint16)};
        const auto pico = [](auto tramo) {
            // The lowest sample is negated as an int, where 32768 still fits.
            return std::max<int>(std::ranges::max(tramo), -std::ranges::min(tramo)) / 32768.0;
        };

        EXPECT_NEAR(static_cast<double>(muestras.size()) / formato.freq, 2.5, 0.5);
        EXPECT_NEAR(pico(muestras), 0.6, 0.35);
        EXPECT_LT(pico(muestras.first(8)), 0.01);
        EXPECT_LT(pico(muestras.last(8)), 0.01);
    }
}

} // namespace
} // namespace zoravin
