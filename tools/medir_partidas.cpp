// The part of the benchmark that needs whole games played faster than a clock allows. It prints
// "name value" lines for medir.py.
#include "platform/sdl/ventana.h"
#include "tools/piloto.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <unistd.h>

using namespace zoravin;

namespace {

double residenteEnMiB() {
    double paginas = 0;
    double residentes = 0;
    std::ifstream{"/proc/self/statm"} >> paginas >> residentes;
    return residentes * getpagesize() / (1 << 20);
}

// Two hundred games of other questions each, won and lost by turns, with every screen drawn.
void medirMemoria(Ventana& ventana) {
    Piloto piloto;
    const auto mostrar = [&] { ventana.mostrar(piloto.navegador.widgets()); };
    for (int partida = 1; partida <= 200; ++partida) {
        piloto.sistema.siguienteAleatorio = partida / 201.0;
        for (const Punto boton :
             {punto::creditos, punto::menu, punto::jugar, punto::principiante}) {
            mostrar();
            piloto.irPor(boton);
        }
        while (piloto.pantallaActual().starts_with('n')) {
            mostrar();
            piloto.tocar(partida % 2 == 0 ? piloto.casillaBuena() : piloto.casillaErronea());
            piloto.esperar(50ms * (partida / 2 % 12));
            mostrar();
            piloto.esperarRevelacion();
        }
        mostrar();
        piloto.irPor(punto::menu);
        if (partida == 40 || partida == 200)
            std::cout << "memoria_" << partida << ' ' << residenteEnMiB() << '\n';
    }
}

// From a level's loading phase until its picture has been handed to SDL. The software renderer has
// drawn it by then; OpenGL does so on presenting, which is left out.
void medirNiveles(Ventana& ventana, Encuadre encuadre) {
    Piloto piloto;
    Lienzo lienzo{ventana.pintorDeSdl(), encuadre};
    std::vector<Duracion> tiempos;
    for (int visita = 0; visita <= 200; ++visita) {
        piloto.sistema.siguienteAleatorio = visita / 201.0;
        lienzo.actualizar({});

        const auto inicio = std::chrono::steady_clock::now();
        piloto.saltarA("n" + std::to_string(visita % 20 + 1));
        piloto.fotograma();
        lienzo.actualizar(piloto.navegador.widgets());
        lienzo.dibujar();
        if (visita > 0)
            tiempos.push_back(std::chrono::steady_clock::now() - inicio);
        SDL_RenderPresent(&ventana.pintorDeSdl());
    }
    std::ranges::sort(tiempos);
    std::cout << "nivel_mediana " << tiempos[tiempos.size() / 2] / 1.0ms << '\n'
              << "nivel_maximo " << tiempos.back() / 1.0ms << '\n';
}

} // namespace

int main(int /*argc*/, char* /*argv*/[]) {
    if (const auto ventana = Ventana::abrir("Memoria"))
        medirMemoria(*ventana);
    else
        return EXIT_FAILURE;

    constexpr Encuadre grande{1920, 1080};
    if (const auto ventana = Ventana::abrir("Niveles", grande))
        medirNiveles(*ventana, grande);
    else
        return EXIT_FAILURE;
    return EXIT_SUCCESS;
}
