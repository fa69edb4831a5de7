// The one way in which the screens reach advertising. Every call returns at once and fails nothing.
#pragma once

#include <string_view>

namespace zoravin {

// The advert units issued for the app: build settings, empty by default.
struct AjustesAnuncios {
    std::string_view unidadBanner{};
    std::string_view unidadIntersticial{};
};

class servicioAnuncios {
public:
    virtual ~servicioAnuncios() = default;

    virtual bool disponible() const = 0;
    // Starts the service with the banner's unit. Starting it again does no harm.
    virtual void iniciar(std::string_view unidad) = 0;

    // The two requests do nothing where the service is not available or has not been started.
    // The banner goes at the bottom centre of the stage, and stays for the rest of the run.
    virtual void mostrarBanner() = 0;
    virtual void cargarIntersticial(std::string_view unidad, bool mostrarAlCargar) = 0;

    // Registers a handler for an advert that failed to arrive. Registering it twice counts once.
    virtual void anuncioNoRecibido(void (*manejador)()) = 0;
};

} // namespace zoravin
