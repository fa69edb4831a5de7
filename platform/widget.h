// What a screen shows: pictures, clips and text fields. They are plain values that name their
// assets by symbol; drawing them is the business of platform/sdl.
#pragma once

#include "platform/geometria.h"
#include "platform/tiempo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zoravin {

// The name of a picture, clip, font or sound in assets/CMakeLists.txt.
using Simbolo = std::string_view;

struct Sombra {
    float distancia = 0;
    float angulo = 0; // Degrees, clockwise from the right.
    bool operator==(const Sombra&) const = default;
};

// Text hangs from the top of its box, except a centred paragraph, which floats in the middle.
enum class Alineacion { izquierda, centro, parrafoCentrado };

struct Formato {
    Simbolo fuente;
    int tamano = 0;
    bool negrita = false;
    Alineacion alineacion = Alineacion::izquierda;
    std::uint32_t color = 0xFFFFFF;
    bool operator==(const Formato&) const = default;
};

// A picture, or a clip at some moment after one of its labels.
struct Figura {
    Simbolo simbolo;
    std::string_view etiqueta{}; // Empty: the clip at rest.
    Duracion transcurrido{};
    bool enMarcha = false;
};

// Plain text, wrapped by words in its box.
struct Rotulo {
    std::string texto;
    Formato formato;
    bool operator==(const Rotulo&) const = default;
};

struct Widget {
    std::variant<Figura, Rotulo> contenido;
    Caja caja;
    bool visible = true;
    bool entrada = false; // When off, touches go through to whatever lies beneath.
    std::optional<Sombra> sombra{};
};

struct Imagen : Widget {
    Imagen(Simbolo simbolo, Caja lugar) : Widget{Figura{simbolo}, lugar} {}
};

class Clip : public Imagen {
public:
    using Imagen::Imagen;

    // Plays the label's frames and stays on the last.
    void reproducirDesde(std::string_view etiqueta) { ir(etiqueta, true); }
    void detenerEn(std::string_view etiqueta) { ir(etiqueta, false); }

private:
    void ir(std::string_view etiqueta, bool enMarcha) {
        auto& figura = std::get<Figura>(contenido);
        figura = {.simbolo = figura.simbolo, .etiqueta = etiqueta, .enMarcha = enMarcha};
    }
};

struct CampoTexto : Widget {
    CampoTexto(const Formato& formato, Caja lugar)
        : Widget{Rotulo{"", formato}, lugar}, formatoPorDefecto(formato) {}

    void escribir(std::string_view texto) {
        contenido = Rotulo{std::string(texto), formatoPorDefecto};
    }

    // Applies to what is written next; the text on show keeps the format it was written in.
    Formato formatoPorDefecto;
};

} // namespace zoravin
