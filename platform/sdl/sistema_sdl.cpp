// The device's services on SDL.
#include "platform/sdl/sistema_sdl.h"

#include <cmath>
#include <utility>

namespace zoravin {

double SistemaSdl::aleatorio() {
    // Exact, and so never 1, which some libraries' real distributions can round up to.
    return std::ldexp(static_cast<double>(generador()), -static_cast<int>(std::mt19937::word_size));
}

// The sound device is held only from a sound's start until it is stopped, so the launch never waits
// for it. Where there is none, the game plays on in silence.
void SistemaSdl::reproducir(Simbolo sonido) {
    detenerSonidos();
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;

    SDL_AudioSpec formato{};
    Uint8* leidas = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV_RW(flujoDe(archivoDeSonido(sonido)), SDL_TRUE, &formato, &leidas, &bytes))
        return;
    const Unico<Uint8, SDL_FreeWAV> muestras{leidas};

    altavoz = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &formato, nullptr, 0);
    if (altavoz == 0)
        return;
    SDL_QueueAudio(altavoz, muestras.get(), bytes);
    SDL_PauseAudioDevice(altavoz, SDL_FALSE);
}

void SistemaSdl::detenerSonidos() {
    if (altavoz != 0)
        SDL_CloseAudioDevice(std::exchange(altavoz, 0));
}

void SistemaSdl::traza(std::string_view linea) {
    SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s", std::string(linea).c_str());
}

} // namespace zoravin
