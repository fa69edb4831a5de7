#!/usr/bin/env bash
# Builds the game and starts it. `./run.sh anuncios` does so with the house adverts.
set -euo pipefail
cd "$(dirname "$0")"
source tools/preparar.sh

instalar "${paquetes_juego[@]}"
configurar "${1:-default}"
cmake --build "$carpeta" --target zoravin
paso "Starting Zoravin"
exec "$carpeta/zoravin"
