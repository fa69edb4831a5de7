// The fixture for tests that play the game, and where they look on a level's screen.
#pragma once

#include "tools/piloto.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace zoravin {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace punto {
constexpr Punto dinero{180, 30};
constexpr Punto contador{400, 30};
constexpr Punto hora{560, 30};
} // namespace punto

struct Partida : testing::Test, Piloto {
    using Piloto::Piloto;

    int veces(std::string_view simbolo) const {
        return static_cast<int>(std::ranges::count(aLaVista(), simbolo));
    }
    // The name of the topmost visible widget at the point.
    std::string encimaDe(Punto punto) const {
        std::string nombre;
        for (const Widget* widget : navegador.widgets())
            if (widget->visible && widget->caja.contiene(punto))
                nombre = nombreDe(*widget);
        return nombre;
    }
    int estrellasALaVista() const { return veces("Boton_estrella"); }
};

} // namespace zoravin
