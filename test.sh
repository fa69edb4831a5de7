#!/usr/bin/env bash
# Builds everything and runs every test; it needs no display and no sound card.
# Usage: ./test.sh [PRESET [CMake options]], as in `./test.sh sanitizers`.
set -euo pipefail
cd "$(dirname "$0")"
source tools/preparar.sh

instalar "${paquetes_pruebas[@]}"
configurar "${1:-default}" -DCMAKE_REQUIRE_FIND_PACKAGE_GTest=ON "${@:2}"
cmake --build "$carpeta"
paso "Running the tests"
ctest --test-dir "$carpeta" --output-on-failure --parallel "$(getconf _NPROCESSORS_ONLN)"
