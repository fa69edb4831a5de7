// The pilot's moves, and its reading of the screen.
#include "tools/piloto.h"

#include "app/pantallas.h"
#include "level/disposicion.h"
#include "levels/niveles.h"

#include <algorithm>

namespace zoravin {

// Turns a player's moves into touches and frames for the Navegador, and reads the result back from
// its widgets. Ad calls are noted in the diary before they go on to the real provider. The game
// state is global and outlives a pilot, so saltarA sets it anew before it opens a screen.
void AnunciosAnotados::iniciar(std::string_view unidad) {
    diario.push_back("iniciar " + std::string(unidad));
    AnunciosPropios::iniciar(unidad);
}

void AnunciosAnotados::mostrarBanner() {
    diario.emplace_back("banner");
    AnunciosPropios::mostrarBanner();
}

void AnunciosAnotados::cargarIntersticial(std::string_view unidad, bool mostrarAlCargar) {
    diario.push_back("intersticial " + std::string(unidad));
    AnunciosPropios::cargarIntersticial(unidad, mostrarAlCargar);
}

Piloto::Piloto(AjustesAnuncios ajustes)
    : anuncios(capaAnuncios, ajustes, diario), plataforma{sistema, anuncios, ajustes, capaAnuncios},
      navegador(plataforma, crearPantalla) {
    esperarPantalla();
}

// Time is rounded up to whole frames: one and a half frames' worth runs two, and zero or less runs
// none.
void Piloto::esperar(Duracion tiempo) {
    for (; tiempo > 0s; tiempo -= duracionFotograma)
        fotograma();
}

void Piloto::esperarRevelacion() {
    esperar(2s);
    esperarPantalla();
}

void Piloto::tocar(Punto punto) {
    pulsar(punto);
    soltar(punto);
}

void Piloto::irPor(Punto boton) {
    tocar(boton);
    esperarPantalla();
}

void Piloto::saltarA(nombrePantalla nombre, Situacion situacion) {
    estado().vEstrella = situacion.estrellas;
    estado().vMonedas = situacion.monedas;
    estado().vNivel = static_cast<double>(situacion.elegida);
    // Cleared before the screen opens, so that the diary keeps what the new screen asks for.
    diario.clear();
    navegador.abrir(nombre);
    esperar(2 * duracionFotograma);
}

void Piloto::entrarEn(nombrePantalla nombre, Situacion situacion) {
    saltarA(nombre, situacion);
    esperar(esperaAntesDeTocar);
}

void Piloto::amanar(int numeroNivel, std::size_t indice) {
    const int alcance = niveles.at(numeroNivel - 1)->config.multiplicadorAzar;
    // The half aims at the middle of the entry's share: for index 40 of 99, 40.5 / 99 * 99
    // truncates to 40 despite rounding. indice must be below alcance, or the draw reaches 1. The
    // value stays for every later draw until it is changed.
    sistema.siguienteAleatorio = (static_cast<double>(indice) + 0.5) / alcance;
}

std::string Piloto::nombreDe(const Widget& widget) {
    const auto* figura = std::get_if<Figura>(&widget.contenido);
    return figura ? std::string(figura->simbolo) : std::get<Rotulo>(widget.contenido).texto;
}

std::vector<std::string> Piloto::aLaVista() const {
    std::vector<std::string> vista;
    for (const Widget* widget : navegador.widgets())
        if (widget->visible)
            vista.push_back(nombreDe(*widget));
    return vista;
}

// Returns the lowest field at the point, visible or not, whereas Partida::encimaDe looks for the
// topmost visible widget.
const Rotulo* Piloto::rotuloEn(Punto punto) const {
    for (const Widget* widget : navegador.widgets())
        if (const auto* rotulo = std::get_if<Rotulo>(&widget->contenido))
            if (widget->caja.contiene(punto))
                return rotulo;
    return nullptr;
}

std::string Piloto::textoEn(Punto punto) const {
    const Rotulo* rotulo = rotuloEn(punto);
    return rotulo ? rotulo->texto : "";
}

std::size_t Piloto::indiceALaVista() const {
    // Works only on a level's screen: "n12" gives 12 and the bank at position 11, while a name
    // without a number makes stoi throw.
    const int numeroNivel = std::stoi(std::string(pantallaActual().substr(1)));
    const bancoPreguntas& banco = niveles.at(numeroNivel - 1)->banco;
    const std::string pregunta = textoEn(disposicion::cajaPregunta.centro());
    // A question that is not in the bank gives the bank's size, and a repeated one gives its first
    // index.
    return std::ranges::find(banco, pregunta, &Entrada::pregunta) - banco.begin();
}

} // namespace zoravin
