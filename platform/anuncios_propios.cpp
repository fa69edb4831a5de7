// House adverts. Like a network's, they arrive or fail after the request has returned.
#include "platform/anuncios_propios.h"

#include <utility>

namespace zoravin {

// Answers advert requests from built-in images while imitating the delay of a network. A request
// goes through pedir, which queues either its success response or the registered failure handlers
// in enCamino; entregar, called for each frame, empties that queue and runs what it held. iniciar
// has to come before any request, because earlier ones are dropped without an answer, and in a
// build with no banner unit it leaves the provider off. Failure handlers must be registered before
// the request they are to hear about. The scene works with images and callbacks that belong to
// this object, so capa must outlive it.
AnunciosPropios::AnunciosPropios(Escena& capa, const AjustesAnuncios& ajustes)
    : capa(capa), configurado(!ajustes.unidadBanner.empty()) {
    capa.anadir(banner);
    capa.anadirControl(intersticial); // It has no handler: it keeps touches from the screen below.
    capa.anadirControl(bCerrar);
    banner.visible = false;
    // Goes through the method so that the advert and its close button start out in the same state.
    mostrarIntersticial(false);

    // Closing takes effect at once, without passing through the queue, and leaves the banner as it
    // is.
    capa.escuchar(bCerrar, Evento::clic, [this] { mostrarIntersticial(false); });
    // This is the only place that delivers responses: without it requests would pile up in
    // enCamino and nothing would ever show.
    capa.escucharFotogramas([this] { entregar(); });
}

// The body of a destructor runs before the members are destroyed, so the scene is emptied while
// the three images it was given still exist.
AnunciosPropios::~AnunciosPropios() { capa.vaciar(); }

// Only whether the unit is empty counts; its text is not kept, so the view need not outlive the
// call.
void AnunciosPropios::iniciar(std::string_view unidad) {
    // Copies configurado instead of setting true, so that a build without a banner unit goes on
    // ignoring requests even after this call.
    iniciado = configurado;
    // With an empty unit the provider still starts, but each banner request then ends in the
    // failure handlers. Interstitials are not affected, since they bring their own unit.
    hayUnidadBanner = !unidad.empty();
}

// Takes no unit, so the outcome depends on the one last given to iniciar. Nothing in this class
// hides the banner again once it has been shown.
void AnunciosPropios::mostrarBanner() {
    pedir(hayUnidadBanner, [this] { banner.visible = true; });
}

void AnunciosPropios::cargarIntersticial(std::string_view unidad, bool mostrarAlCargar) {
    // mostrarAlCargar is captured by value because the lambda runs after this method has returned.
    // unidad is tested now and not captured, so its text may go away in the meantime.
    pedir(!unidad.empty(), [this, mostrarAlCargar] {
        // When this is false the response changes nothing and no loaded state is remembered;
        // showing the advert takes another request with true.
        if (mostrarAlCargar)
            mostrarIntersticial(true);
    });
}

// The handlers are kept in a set of plain function pointers, so registering the same one twice
// still gives one call per failure. They run in the set's order, not in the order of registration.
void AnunciosPropios::anuncioNoRecibido(void (*manejador)()) {
    manejadoresDeFallo.insert(manejador);
}

// A request has three outcomes: dropped before the start, answered by alLlegar, or answered by the
// failure handlers. Nothing is called from here, so a caller can finish its own work before any
// response arrives.
void AnunciosPropios::pedir(bool hayUnidad, Manejador alLlegar) {
    if (!iniciado)
        return;
    // A failure copies the handlers registered at this moment. With two registered, one failed
    // request adds two entries; with none, it adds nothing and the failure passes unheard. A
    // handler registered later misses it.
    if (hayUnidad)
        enCamino.push_back(std::move(alLlegar));
    else
        enCamino.insert(enCamino.end(), manejadoresDeFallo.begin(), manejadoresDeFallo.end());
}

void AnunciosPropios::entregar() {
    // The queue is swapped for an empty one before any response runs. A response may itself make a
    // request, which would add to the vector being walked and could invalidate the loop's
    // iterators. This way the new entry goes into the fresh queue and waits for the next call, so
    // a failure handler that asks again gets one answer per delivery and not an endless loop.
    for (const Manejador& respuesta : std::exchange(enCamino, {}))
        respuesta();
}

// The advert and its button must change together: the button is the only way for the player to
// close it, and one left visible alone would have nothing to close.
void AnunciosPropios::mostrarIntersticial(bool visible) {
    intersticial.visible = visible;
    bCerrar.visible = visible;
}

} // namespace zoravin
