// Game time: the length of a frame, and repeating timers that count it.
#pragma once

#include <chrono>

namespace zoravin {

using namespace std::chrono_literals;
using Duracion = std::chrono::nanoseconds;

constexpr Duracion duracionFotograma = Duracion{1s} / 60;

// A longer gap between two frames is a stall (a frozen process, an app in the background). The
// rest of it is not game time, so nothing has to catch up afterwards.
constexpr Duracion pasoMaximo = 250ms;

// Ticks once per interval, a fixed number of times. The scene it is attached to feeds it time.
class Temporizador {
public:
    Temporizador(Duracion intervalo, int repeticiones)
        : intervalo(intervalo), repeticiones(repeticiones) {}

    void iniciar() {
        pendientes = repeticiones;
        acumulado = {};
    }
    void detener() { pendientes = 0; }
    bool enMarcha() const { return pendientes > 0; }

    // Returns whether it ticks. Time beyond the interval counts towards the next tick: no drift.
    bool avanzar(Duracion paso) {
        acumulado += paso;
        if (!enMarcha() || acumulado < intervalo)
            return false;
        acumulado %= intervalo;
        --pendientes;
        return true;
    }

private:
    Duracion intervalo;
    int repeticiones;
    int pendientes = 0;
    Duracion acumulado{};
};

} // namespace zoravin
