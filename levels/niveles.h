// The twenty levels. Each has its own file, with its row and its bank.
#pragma once

#include "level/config_nivel.h"

#include <array>

namespace zoravin {

extern const Nivel n1, n2, n3, n4, n5, n6, n7, n8, n9, n10;
extern const Nivel n11, n12, n13, n14, n15, n16, n17, n18, n19, n20;

inline constexpr std::array niveles{&n1, &n2, &n3, &n4, &n5, &n6, &n7, &n8, &n9, &n10,
                                    &n11, &n12, &n13, &n14, &n15, &n16, &n17, &n18, &n19, &n20};

} // namespace zoravin
