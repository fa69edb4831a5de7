// The benchmark's yardstick: an SDL window that draws once and ticks at 60 Hz.
#include <SDL.h>

int main(int /*argc*/, char* /*argv*/[]) {
    SDL_Window* ventana = nullptr;
    SDL_Renderer* pintor = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
        SDL_CreateWindowAndRenderer(800, 480, SDL_WINDOW_HIDDEN, &ventana, &pintor) != 0)
        return 1;
    SDL_ShowWindow(ventana);
    SDL_SetRenderDrawColor(pintor, 0xFF, 0xCB, 0x3D, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(pintor);
    SDL_RenderPresent(pintor);

    for (bool abierta = true; abierta; SDL_Delay(17))
        for (SDL_Event evento; SDL_PollEvent(&evento);)
            abierta = abierta && evento.type != SDL_QUIT;
    SDL_Quit();
    return 0;
}
