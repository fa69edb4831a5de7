#!/usr/bin/env bash
# Fetches the sources of SDL and its two libraries into android/sdl/, each at a fixed commit.
set -euo pipefail
cd "$(dirname "$0")"

# traer REPOSITORY COMMIT
traer() {
    git init --quiet "sdl/$1"
    git -C "sdl/$1" config remote.origin.url "https://github.com/libsdl-org/$1.git"
    git -C "sdl/$1" fetch --depth 1 origin "$2"
    git -C "sdl/$1" checkout --quiet --detach "$2"
}

traer SDL       5d249570393f7a37e037abf22cd6012a4cc56a71 # 2.32.10
traer SDL_image 12cb2e40330d256d9b1329647be8f366546d715c # 2.8.12
traer SDL_ttf   2a891473eaf05ba1707a4b7913e6c4db7de7458a # 2.24.0
git -C sdl/SDL_ttf submodule update --init external/freetype
