// The handling of text that needs no font: UTF-8 and word wrap.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zoravin {

// The characters of a well-formed UTF-8 text.
std::u32string caracteresDe(std::string_view texto);

using MedirTexto = std::function<int(std::string_view)>;

// Breaks the text at blanks into the fewest lines that fit the width, and evens them out so that no
// word is left alone on the last. Only the blank at each break is dropped. A word wider than the
// width gets a line to itself.
std::vector<std::string_view> partirEnLineas(std::string_view texto, int ancho,
                                             const MedirTexto& medir);

} // namespace zoravin
