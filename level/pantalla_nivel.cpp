// The rules of a level, in the order in which a player meets them.
#include "level/pantalla_nivel.h"

#include "shell/estilo.h"

#include <string>

namespace zoravin {
namespace {

using Metodo = void (pantallaNivel::*)();
using Widgets = std::initializer_list<Widget*>;

std::string textoDeHora(std::uint32_t segundos) {
    return (segundos < 10 ? "0" : "") + std::to_string(segundos) + "s";
}

} // namespace

// Coming up

void pantallaNivel::iniciarCarga() {
    Pantalla::iniciarCarga();
    azar = static_cast<std::int32_t>(plataforma.sistema.aleatorio() * config.multiplicadorAzar);
    if (config.pedirBanner)
        plataforma.anuncios.mostrarBanner();
}

void pantallaNivel::montarPantalla() {
    apilarWidgets();
    actualizarEstrellas();
    caja_numero.escribir(config.contadorPorDificultad.para(variables().vNivel));
    // After the icons are drawn: the star counts at once, but shows only from the next level.
    if (config.estrellaExtra && variables().vEstrella < maximoEstrellas)
        variables().vEstrella += 1;

    escena.escucharFotogramas(manejador(&pantallaNivel::fdinero));
    escena.escuchar(bMenu, Evento::pulsacion, manejador(&pantallaNivel::fMenu));
    plantearPregunta();
    iniciarCuentaAtras();
}

void pantallaNivel::apilarWidgets() {
    for (Widget* widget : Widgets{&fondoNivel, &Clip_A, &Clip_B, &Clip_C, &tex_pregunta, &tex_respA,
                                  &tex_respB, &tex_respC})
        escena.anadir(*widget);
    for (Widget* widget : {&b_A, &b_B, &b_C, &bMenu, &b_Estrella, &b_Estrella1, &b_Estrella2})
        escena.anadirControl(*widget);
    for (Widget* widget :
         Widgets{&caja_marcador, &caja_numero, &Grafico_A, &Grafico_B, &Grafico_C, &hora_txt})
        escena.anadir(*widget);

    for (Widget* widget : Widgets{&caja_marcador, &caja_numero, &hora_txt, &bMenu, &b_Estrella,
                                  &b_Estrella1, &b_Estrella2})
        widget->sombra = shadow;
}

void pantallaNivel::plantearPregunta() {
    const auto indice = static_cast<std::size_t>(azar);
    const Entrada& entrada = banco[indice];
    tex_pregunta.escribir(entrada.pregunta);
    tex_respA.escribir(entrada.respA);
    tex_respB.escribir(entrada.respB);
    tex_respC.escribir(entrada.respC);

    // A row for each right slot, a column for each button.
    using N = pantallaNivel;
    constexpr std::array<std::array<Metodo, 3>, 3> resultados{{
        {&N::R_correctaA0, &N::R_falsaB0, &N::R_falsaA0},
        {&N::R_falsaB1, &N::R_correctaA1, &N::R_falsaA1},
        {&N::R_falsaA2, &N::R_falsaB2, &N::R_correctaA2},
    }};
    const auto& fila = resultados[static_cast<std::size_t>(casillaCorrecta(indice))];

    // fCambio goes last: it must see the stars as the outcome has left them.
    for (std::size_t columna = 0; columna < fila.size(); ++columna)
        for (const Metodo metodo : {&N::fSiguiente, fila[columna], &N::fCambio})
            escena.escuchar(*botones()[columna], Evento::pulsacion, manejador(metodo));
}

void pantallaNivel::iniciarCuentaAtras() {
    tiempo = segundosPorPregunta;
    hora_txt.escribir(textoDeHora(tiempo));
    escena.escuchar(temporizador, manejador(&pantallaNivel::marcaHora));
    temporizador.iniciar();
    escena.escucharFotogramas(manejador(&pantallaNivel::fl_temporizador));
}

// The top bar

// Only ever hides icons.
void pantallaNivel::actualizarEstrellas() {
    double puesto = 1;
    for (Imagen* icono : {&b_Estrella, &b_Estrella1, &b_Estrella2})
        if (variables().vEstrella < puesto++)
            icono->visible = icono->entrada = false;
}

void pantallaNivel::fdinero() { caja_marcador.escribir(enCifras(variables().vMonedas) + " "); }

// An answer and its reveal

void pantallaNivel::fSiguiente() {
    bMenu.entrada = false;
    temporizador.detener();
    hora_txt.caja = disposicion::cajaHoraOculta;
}

void pantallaNivel::acertar(Casilla correcta) {
    cerrarRespuestas();
    clipDe(correcta).reproducirDesde("verde");
    variables().vMonedas += config.premio;
}

void pantallaNivel::fallar(Casilla pulsada, Casilla correcta) {
    clipDe(pulsada).detenerEn("rojo");
    clipDe(correcta).detenerEn("verde");
    cerrarRespuestas();
    variables().vEstrella -= 1;
    actualizarEstrellas();
}

void pantallaNivel::fCambio() {
    if (variables().vEstrella < 1)
        revelar(fl_TimerInstance, &pantallaNivel::fl_TimerHandler);
    else if (terminaSoloOtraDificultad())
        revelar(fl_TimerInstance2, &pantallaNivel::fl_TimerHandler2);
    else
        revelar(fl_TimerInstance1, &pantallaNivel::fl_TimerHandler1);
}

void pantallaNivel::revelar(Temporizador& reloj, Metodo enCadaTic) {
    escena.escuchar(reloj, manejador(enCadaTic));
    reloj.iniciar();
}

void pantallaNivel::contarRevelacion(int& cuenta, nombrePantalla destino) {
    plataforma.sistema.traza("Segundos transcurridos: " + std::to_string(cuenta));
    if (++cuenta > segundosDeRevelacion)
        salirHacia(destino);
}

// The countdown, the timeout and the menu button

// Writes before it counts, so "15s" stands for two seconds and "01s" for a single frame.
void pantallaNivel::marcaHora() {
    hora_txt.escribir(textoDeHora(tiempo));
    if (--tiempo <= segundosDeAviso)
        hora_txt.formatoPorDefecto = disposicion::formato1;
}

void pantallaNivel::fl_temporizador() {
    if (tiempo > 0 || !temporizador.enMarcha())
        return;
    variables().vEstrella -= 1;
    salirHacia(variables().vEstrella < 1 ? "Game_over" : destinoConEstrellas());
}

void pantallaNivel::fMenu() { salirHacia("Zoravin"); }

// Where the level leads, by answer or by timeout

nombrePantalla pantallaNivel::destinoConEstrellas() const {
    return config.reglaFinal.para(variables().vNivel) ? "Fin_juego" : config.pantallaSiguiente;
}

// Whether this is the last level of a shorter game than the one being played.
bool pantallaNivel::terminaSoloOtraDificultad() const {
    const auto& [principiante, avanzado, experto] = config.reglaFinal;
    return (principiante || avanzado || experto) && !config.reglaFinal.para(variables().vNivel);
}

void pantallaNivel::cerrarRespuestas() {
    for (Imagen* boton : botones())
        boton->entrada = false;
}

Clip& pantallaNivel::clipDe(Casilla casilla) {
    return *std::array{&Clip_A, &Clip_B, &Clip_C}[static_cast<std::size_t>(casilla)];
}

} // namespace zoravin
