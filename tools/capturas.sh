#!/usr/bin/env bash
# Takes screenshots of every screen, at four sizes, into build/pantallas/.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/preparar.sh

instalar "${paquetes_juego[@]}" xvfb xauth
configurar default
cmake --build build --target capturas
cd build
xvfb-run --auto-servernum --server-args='-screen 0 2560x1440x24' ./capturas
