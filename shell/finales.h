// The two screens that end a game: one design with two sets of values.
#pragma once

#include "shell/estilo.h"
#include "shell/pantalla.h"

namespace zoravin {

class PantallaFinal : public Pantalla {
protected:
    // The money text is `encabezado`, the money and the euro sign, at the given size.
    PantallaFinal(Plataforma& plataforma, std::string_view encabezado, int tamano);

    void iniciarCarga() final;
    void montar(Imagen& fondo, Imagen& boton, Simbolo sonido, Manejador alHacerClic);
    void volverAlMenu();

private:
    std::string_view encabezado;
    CampoTexto caja_marcador;
};

class Fin_juego final : public PantallaFinal {
public:
    explicit Fin_juego(Plataforma& plataforma) : PantallaFinal(plataforma, "Has Ganado ", 60) {}

private:
    void montarPantalla() override;
    void fMenu() { volverAlMenu(); }

    Imagen fondoFinJuego{"fondo_victoria", escenario};
    Imagen bMenu{"bMenu_finJuengo", cajaVolver};
    static constexpr Simbolo SonidoFinJuego = "Sfinjuego";
};

class Game_over final : public PantallaFinal {
public:
    explicit Game_over(Plataforma& plataforma) : PantallaFinal(plataforma, "", 40) {}

private:
    void montarPantalla() override;
    void fMenuGameOver() { volverAlMenu(); }

    Imagen fondoGameOver{"fondo_game_over", escenario};
    Imagen bMenuGameOver{"menuGameOver", cajaVolver};
    static constexpr Simbolo SonidoGameOver = "Sgameover";
};

} // namespace zoravin
