// The provider behind servicioAnuncios while no advertising network is connected: it shows the
// game's own house adverts.
#pragma once

#include "platform/escena.h"
#include "platform/servicio_anuncios.h"

#include <set>

namespace zoravin {

class AnunciosPropios : public servicioAnuncios {
public:
    // Draws in `capa`, the scene that lies above every screen. It is available only in a build that
    // has a banner unit.
    AnunciosPropios(Escena& capa, const AjustesAnuncios& ajustes);
    AnunciosPropios(const AnunciosPropios&) = delete;
    AnunciosPropios& operator=(const AnunciosPropios&) = delete;
    ~AnunciosPropios() override;

    bool disponible() const override { return configurado; }
    void iniciar(std::string_view unidad) override;
    void mostrarBanner() override;
    void cargarIntersticial(std::string_view unidad, bool mostrarAlCargar) override;
    void anuncioNoRecibido(void (*manejador)()) override;

private:
    void pedir(bool hayUnidad, Manejador alLlegar);
    void entregar();
    void mostrarIntersticial(bool visible);

    Escena& capa;
    bool configurado;
    bool iniciado = false;
    bool hayUnidadBanner = false;
    std::vector<Manejador> enCamino;
    std::set<void (*)()> manejadoresDeFallo;

    Imagen banner{"anuncio_banner", centradaEn({400, 456}, 400, 48)};
    Imagen intersticial{"anuncio_intersticial", escenario};
    Imagen bCerrar{"anuncio_cerrar", centradaEn({752, 48}, 64, 64)};
};

} // namespace zoravin
