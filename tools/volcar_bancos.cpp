// Prints the banks as the game holds them, for review: an entry a line, with its level, index,
// question and answers A, B and C separated by tabs.
#include "levels/niveles.h"

#include <iostream>

int main() {
    for (const zoravin::Nivel* nivel : zoravin::niveles)
        for (int indice = 0; const auto& [pregunta, respA, respB, respC] : nivel->banco)
            std::cout << nivel->config.numeroNivel << '\t' << indice++ << '\t' << pregunta << '\t'
                      << respA << '\t' << respB << '\t' << respC << '\n';
    return std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
}
