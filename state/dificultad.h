// The three difficulties, and values that depend on them.
#pragma once

namespace zoravin {

// As vNivel holds it.
enum class dificultad { principiante = 1, avanzado = 2, experto = 3 };

template <class Valor>
struct PorDificultad {
    Valor principiante{};
    Valor avanzado{};
    Valor experto{};

    // The empty value where vNivel names no difficulty.
    constexpr Valor para(double vNivel) const {
        switch (static_cast<dificultad>(vNivel)) {
        case dificultad::principiante:
            return principiante;
        case dificultad::avanzado:
            return avanzado;
        case dificultad::experto:
            return experto;
        }
        return {};
    }
};

} // namespace zoravin
