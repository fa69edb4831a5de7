#!/usr/bin/env bash
# A malformed bank must not compile. Usage: banco_mal_formado.sh COMPILER
set -euo pipefail
compilador=$1
cd "$(dirname "$0")/.."

# Compiles a bank of a hundred sound entries followed by the given text.
compilar() {
    "$compilador" -std=c++20 -fsyntax-only -I. -x c++ - 2>&1 <<FIN
#include "level/banco_preguntas.h"
constexpr auto banco = zoravin::repartir({$(printf '{"¿?", " A", " B", " C"},%.0s' {1..100}) $1});
FIN
}

rechaza() {
    local mensaje
    if mensaje=$(compilar "$1") || [[ $mensaje != *"$2"* ]]; then
        echo "A bank ending in '$1' should have been refused with '$2'. $mensaje"
        exit 1
    fi
}

buena='{"¿?", " A", " B", " C"}'
compilar "$buena"
rechaza '' 'exactly 101 entries'
rechaza "$buena, $buena" 'exactly 101 entries'
rechaza '{"", " A", " B", " C"}' entradaConTextoVacioORespuestasIguales
rechaza '{"¿?", " A", " ", " C"}' entradaConTextoVacioORespuestasIguales
rechaza '{"¿?", " A", " B", " A"}' entradaConTextoVacioORespuestasIguales
