// The form of the banks. Whether an entry is true, no test can say.
#include "levels/niveles.h"
#include "platform/texto.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace zoravin {
namespace {

// Lengths in characters, an answer's with its blank; and the level's characters beyond plain
// Spanish, its quotation marks among them.
struct Forma {
    // Counts from 1, so the form test reads row nivel - 1 of niveles.
    int nivel;
    std::size_t preguntaMinima, preguntaMaxima, respuestaMinima, respuestaMaxima;
    std::u32string otros;
};

// Accented capitals, for the rows that do not name theirs one by one. The small accented letters
// need no entry, as comprobar lets them through at each level.
const std::u32string mayusculas = U"ÁÉÍÓÚ";
const Forma formas[] = {
    {1, 10, 126, 2, 32, mayusculas + U"ü…èçö"},
    {2, 10, 110, 2, 54, mayusculas + U"ü…èçö"},
    {3, 10, 99, 2, 58, mayusculas + U"ü…èçö\""},
    {4, 10, 108, 2, 58, mayusculas + U"ü…èçö“”"},
    {5, 10, 124, 2, 58, mayusculas + U"ü…èçö"},
    {6, 10, 113, 2, 65, mayusculas + U"ü…\""},
    {7, 17, 104, 3, 65, U"ÁÉÍö°“”"},
    {8, 23, 119, 3, 65, U"Áè…\""},
    {9, 19, 105, 1, 68, U"ÁÓº…“”"},
    {10, 10, 149, 2, 67, mayusculas + U"üèöçë\""},
    {11, 25, 106, 3, 62, U"ÁÉ\""},
    {12, 30, 148, 4, 66, U"ÁÓÚ¡öō\""},
    {13, 18, 128, 3, 65, U"ÁÉÚ\""},
    {14, 18, 64, 5, 30, U"ÁÍü“”"},
    {15, 21, 77, 4, 54, mayusculas + U"üçè\""},
    {16, 18, 103, 4, 61, mayusculas + U"üà\""},
    {17, 22, 152, 4, 42, mayusculas + U"ü\""},
    {18, 24, 161, 5, 42, mayusculas + U"üëä“”"},
    {19, 24, 69, 7, 41, mayusculas + U"üâäèö"},
    {20, 17, 163, 3, 68, U"öð\""},
};

// By chance, a rule of thumb such as "pick the longest" works a third of the time. It may not do
// much better than that.
constexpr double topePorLargo = 0.42;
// Counted over the entries whose three answers each hold one number; with 200 of those, 90 may
// have the right one in the middle.
constexpr double topeDelDeEnMedio = 0.45;

// The right answer first.
std::array<std::string_view, 3> respuestas(const bancoPreguntas& banco, std::size_t indice) {
    // The right answer sits in slot index % 3. For index 4 that is slot 1, so B changes places
    // with A and the result is B, A, C. For an index divisible by 3 the swap leaves the order as
    // it is.
    std::array textos{banco[indice].respA, banco[indice].respB, banco[indice].respC};
    std::swap(textos[0], textos[indice % 3]);
    return textos;
}

// Holds one text to three rules in turn: length, characters, and the pattern together with a ban
// on double blanks. The checks are EXPECTs, so a text that breaks several rules reports each of
// them.
void comprobar(std::string_view texto, std::size_t minimo, std::size_t maximo,
               const std::u32string& otros, const std::regex& patron) {
    // Counted in characters and not in bytes, or each accented letter would make the text seem
    // longer.
    const std::u32string caracteres = caracteresDe(texto);
    const std::u32string permitidos = U"¿áéíóúñ" + otros;
    EXPECT_TRUE(caracteres.size() >= minimo && caracteres.size() <= maximo) << "Length: " << texto;
    EXPECT_TRUE(std::ranges::all_of(caracteres,
                                    [&](char32_t c) {
                                        // The double quote is left out of the plain range, so a
                                        // level may use it only if its row lists it.
                                        return (c >= ' ' && c <= '~' && c != '"') ||
                                               permitidos.find(c) != std::u32string::npos;
                                    }))
        << "Characters: " << texto;
    EXPECT_TRUE(std::regex_match(texto.begin(), texto.end(), patron) &&
                texto.find("  ") == std::string_view::npos)
        << "Blanks and marks: " << texto;
}

// Ties repartir to the index % 3 rule that respuestas relies on. If the two drifted apart, the
// tests on length and on the middle number would measure a wrong answer.
TEST(Bancos, LaRespuestaEscritaPrimeroVaALaCasillaDeSuIndice) {
    Redaccion entradas[entradasPorBanco];
    std::ranges::fill(entradas, Redaccion{"¿?", "bien", "mal", "peor"});
    const bancoPreguntas banco = repartir(entradas);
    for (std::size_t indice = 0; indice < banco.size(); ++indice) {
        const auto [correcta, falsa1, falsa2] = respuestas(banco, indice);
        EXPECT_EQ(correcta, "bien");
        // Compared as sets, because the order of the two wrong answers does not matter; both must
        // still be there.
        EXPECT_EQ((std::set{falsa1, falsa2}), (std::set<std::string_view>{"mal", "peor"}));
    }
}

TEST(Bancos, CadaEntradaGuardaLaFormaDeSuNivel) {
    // Either one question, perhaps after a lead-in that ends in a blank, or a statement to
    // complete, which ends in a colon or an ellipsis. The regex works byte by byte, so the
    // one-character ellipsis stands as an alternative and not inside brackets.
    const std::regex libre{R"((\S[^?]* )?¿[^? ][^?]*\?|\S[^?]*(:|…|\.\.\.))"};
    const std::regex directa{R"(¿[^? ][^?]*\?)"}; // No lead-in, and no statement to complete.
    // An answer begins with neither a blank nor a small letter from a to z, and does not end in a
    // blank. A single character such as "7" passes.
    const std::regex sinBlanco{R"([^ a-z](.*\S)?)"};
    const std::regex conBlanco{R"( [^ a-z](.*\S)?)"};
    for (const Forma& forma : formas) {
        SCOPED_TRACE("Level " + std::to_string(forma.nivel));
        const bool soloDirectas = forma.nivel == 14 || forma.nivel == 15 || forma.nivel == 19;
        for (const Entrada& entrada : niveles[forma.nivel - 1]->banco) {
            comprobar(entrada.pregunta, forma.preguntaMinima, forma.preguntaMaxima, forma.otros,
                      soloDirectas ? directa : libre);
            for (const std::string_view texto : {entrada.respA, entrada.respB, entrada.respC})
                comprobar(texto, forma.respuestaMinima, forma.respuestaMaxima, forma.otros,
                          forma.nivel == 9 ? sinBlanco : conBlanco);
        }
    }
}

// The set outlives the loop over the levels, so a question repeated in another level's bank is
// caught too.
TEST(Bancos, NingunaPreguntaEstaDosVeces) {
    std::set<std::string_view> vistas;
    for (const Nivel* nivel : niveles)
        for (const Entrada& entrada : nivel->banco)
            EXPECT_TRUE(vistas.insert(entrada.pregunta).second) << entrada.pregunta;
}

TEST(Bancos, ElLargoNoDelataLaRespuesta) {
    for (const Nivel* nivel : niveles) {
        int masLarga = 0;
        int masCorta = 0;
        for (std::size_t indice = 0; indice < entradasPorBanco; ++indice) {
            const auto textos = respuestas(nivel->banco, indice);
            const auto largo = [&](int cual) { return caracteresDe(textos[cual]).size(); };
            // Strict on both sides: with 12 characters against 9 and 12, the right answer counts
            // as neither longest nor shortest.
            masLarga += largo(0) > std::max(largo(1), largo(2));
            masCorta += largo(0) < std::min(largo(1), largo(2));
        }
        EXPECT_LE(std::max(masLarga, masCorta), topePorLargo * entradasPorBanco)
            << "Level " << nivel->config.numeroNivel;
    }
}

TEST(Bancos, ElNumeroDeEnMedioNoDelataLaRespuesta) {
    // Matches a text with exactly one number, with dots between thousands and a comma before
    // decimals. "1.250,5 km" gives "1.250" and "5", which become 1250.5; "3 y 4" does not match.
    // Without decimals the text handed to stod ends in a point, which it accepts.
    const std::regex conUnNumero{R"(\D*(\d[\d.]*)(,(\d+))?\D*)"};
    int numericas = 0;
    int enMedio = 0;
    for (const Nivel* nivel : niveles) {
        for (std::size_t indice = 0; indice < entradasPorBanco; ++indice) {
            std::vector<double> valores;
            for (const std::string_view texto : respuestas(nivel->banco, indice)) {
                if (std::cmatch trozos;
                    regex_match(texto.begin(), texto.end(), trozos, conUnNumero)) {
                    std::string entero = trozos[1];
                    std::erase(entero, '.');
                    valores.push_back(std::stod(entero + "." + trozos[3].str()));
                }
            }
            if (valores.size() == 3) {
                ++numericas;
                // True when both comparisons agree, whichever way the wrong answers lie. For 5
                // against 3 and 9 both hold, and against 9 and 3 both fail, so 5 is in the middle;
                // for 9 against 3 and 5 they differ.
                enMedio += (valores[1] < valores[0]) == (valores[0] < valores[2]);
            }
        }
    }
    // With no numeric entries the next check would compare 0 with 0 and pass without testing
    // anything.
    EXPECT_GT(numericas, 0);
    EXPECT_LE(enMedio, topeDelDeEnMedio * numericas);
}

} // namespace
} // namespace zoravin
