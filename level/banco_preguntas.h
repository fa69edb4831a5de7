// A level's question bank, and the compile-time step that turns its source into one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdlib>
#include <string_view>

namespace zoravin {

// The three answer slots, from top to bottom.
enum class Casilla { A, B, C };

// An entry carries no mark of its right answer: its index names the slot.
constexpr Casilla casillaCorrecta(std::size_t indice) { return static_cast<Casilla>(indice % 3); }

struct Entrada {
    std::string_view pregunta;
    std::string_view respA;
    std::string_view respB;
    std::string_view respC;
};

constexpr std::size_t entradasPorBanco = 101;
using bancoPreguntas = std::array<Entrada, entradasPorBanco>;

// An entry as it is written: right answer first, so that it can move without making others lie.
struct Redaccion {
    std::string_view pregunta;
    std::string_view correcta;
    std::string_view falsa1;
    std::string_view falsa2;

    constexpr bool bienFormada() const {
        for (const std::string_view texto : {pregunta, correcta, falsa1, falsa2})
            if (texto.find_first_not_of(' ') == std::string_view::npos)
                return false;
        return correcta != falsa1 && correcta != falsa2 && falsa1 != falsa2;
    }

    constexpr Entrada conLaCorrectaEn(Casilla casilla) const {
        if (casilla == Casilla::A)
            return {pregunta, correcta, falsa1, falsa2};
        if (casilla == Casilla::B)
            return {pregunta, falsa1, correcta, falsa2};
        return {pregunta, falsa1, falsa2, correcta};
    }
};

// Not constexpr on purpose: a bank that gets here fails to compile, with this name in the message.
[[noreturn]] inline void entradaConTextoVacioORespuestasIguales() { std::abort(); }

// Deals each right answer to the slot of its index.
template <std::size_t cuantas>
constexpr bancoPreguntas repartir(const Redaccion (&entradas)[cuantas]) {
    static_assert(cuantas == entradasPorBanco, "a bank holds exactly 101 entries");
    bancoPreguntas banco;
    for (std::size_t indice = 0; indice < cuantas; ++indice) {
        if (!entradas[indice].bienFormada())
            entradaConTextoVacioORespuestasIguales();
        banco[indice] = entradas[indice].conLaCorrectaEn(casillaCorrecta(indice));
    }
    return banco;
}

} // namespace zoravin
