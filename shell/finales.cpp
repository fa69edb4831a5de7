// The end screens: an interstitial request, a picture, a sound, the money won and a way back.
#include "shell/finales.h"

#include <utility>

namespace zoravin {
namespace {

constexpr Simbolo fuente = "FuenteFin";
constexpr Caja cajaDinero = centradaEn({400, 308}, 720, 80);

constexpr Formato formato(int tamano) {
    return {.fuente = fuente,
            .tamano = tamano,
            .negrita = true,
            .alineacion = Alineacion::parrafoCentrado,
            .color = 0xFFFFFF};
}

} // namespace

// The heading is kept as a view, so its characters must outlive the screen; both subclasses pass
// literals.
PantallaFinal::PantallaFinal(Plataforma& plataforma, std::string_view encabezado, int tamano)
    : Pantalla(plataforma), encabezado(encabezado), caja_marcador(formato(tamano), cajaDinero) {}

// The interstitial is requested while the loader is still up, and it shows itself on arrival
// because of the `true`.
void PantallaFinal::iniciarCarga() {
    Pantalla::iniciarCarga();
    plataforma.anuncios.cargarIntersticial(plataforma.ajustes.unidadIntersticial, true);
}

// Widgets are drawn in the order they are added, so the background goes first and the money last.
void PantallaFinal::montar(Imagen& fondo, Imagen& boton, Simbolo sonido, Manejador alHacerClic) {
    escena.anadir(fondo);
    escena.anadirControl(boton);
    plataforma.sistema.reproducir(sonido);

    caja_marcador.sombra = shadow;
    // Winnings of 300 read "Has Ganado 300 €" after a victory and "300 €" after a defeat. The
    // money is read once, here, and rounded to a whole number.
    caja_marcador.escribir(std::string(encabezado) + enCifras(variables().vMonedas) + " €");
    escena.anadir(caja_marcador);

    escena.escuchar(boton, Evento::clic, std::move(alHacerClic));
}

void PantallaFinal::volverAlMenu() {
    // Leaving a screen only empties its scene, so the end sound would otherwise play on over the
    // menu.
    plataforma.sistema.detenerSonidos();
    salirHacia("Zoravin");
}

void Fin_juego::montarPantalla() {
    montar(fondoFinJuego, bMenu, SonidoFinJuego, manejador(&Fin_juego::fMenu));
}

void Game_over::montarPantalla() {
    // Traces the number of widgets before `montar` adds this screen's own.
    trazarElementos();
    montar(fondoGameOver, bMenuGameOver, SonidoGameOver, manejador(&Game_over::fMenuGameOver));
}

} // namespace zoravin
