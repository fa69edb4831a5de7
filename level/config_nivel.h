// All that sets one level apart from the others: a row of values and a bank.
#pragma once

#include "level/banco_preguntas.h"
#include "shell/nombre_pantalla.h"
#include "state/dificultad.h"

namespace zoravin {

struct configNivel {
    int numeroNivel;
    // The money that a right answer adds.
    int premio;
    // The pick reaches the entries below this index.
    int multiplicadorAzar;
    // The level counter's text; none for a difficulty that ends earlier.
    PorDificultad<std::string_view> contadorPorDificultad;
    nombrePantalla pantallaSiguiente;
    // The difficulties that are won by leaving this level with a star.
    PorDificultad<bool> reglaFinal{};
    // Whether the level gives a lost star back when it opens.
    bool estrellaExtra = false;
    // Whether the level asks for the banner while it loads.
    bool pedirBanner = false;
};

struct Nivel {
    const configNivel& config;
    const bancoPreguntas& banco;
};

} // namespace zoravin
