#!/usr/bin/env bash
# Plays the real executable in a real window with the mouse.
# Usage: ventana.sh EXECUTABLE opengl|software
set -euo pipefail
juego=$1
pintor=$2
carpeta=$(mktemp -d)
trap 'jobs -p | xargs -r kill 2>/dev/null; wait; rm -rf "$carpeta"' EXIT
cd "$carpeta"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION
if [[ $pintor == opengl ]]; then
    # Naming a renderer turns batching off, and a phone has it on.
    export SDL_RENDER_DRIVER=opengl SDL_RENDER_BATCHING=1
elif compgen -G '/dev/dri/renderD*' >/dev/null || [[ -e /dev/nvidiactl || -e /dev/dxg ]]; then
    # Without a GPU, the game must come to this by itself.
    export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
fi
# The graphics drivers keep memory until the process ends; the other tests watch for leaks.
export SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0

fallar() { echo "FAILED: $*"; exit 1; }

# Retries a command for up to twenty seconds.
esperar() {
    local limite=$((SECONDS + 20))
    until "$@"; do
        ((SECONDS < limite)) || fallar "waited in vain for: $*"
        sleep 0.05
    done
}

# Whether the pixel at X Y is of the named colour.
se_ve() {
    local r g b
    read -r r g b < <(xwdtopnm -quiet Xvfb_screen0 | pamcut "$2" "$3" 1 1 | pamdepth 255 |
                      pnmtoplainpnm | tail -n 1)
    case $1 in
    noche) ((r < 40 && g < 40 && b < 100)) ;;
    oro) ((r > 220 && g > 140 && b < 140)) ;;
    verde) ((g > 90 && r < 50 && b < 90)) ;;
    turquesa) ((g > 100 && r < 70 && b > 100)) ;;
    violeta) ((b > 150 && r < 130 && g < 110)) ;;
    esac
}

una_barra_verde() { se_ve verde 715 198 || se_ve verde 715 264 || se_ve verde 715 330; }
# A screen takes no touch in its first quarter of a second.
clic() { xdotool sleep 1 mousemove "$1" "$2" click 1; }
menu() { esperar se_ve oro 170 225; }
nivel() { esperar se_ve violeta 715 198; esperar se_ve violeta 715 264; esperar se_ve violeta 715 330; }

echo "Without a display: one line and status 1"
estado=0
timeout 20 "$juego" 2>error || estado=$?
[[ $estado == 1 && $(wc -l <error) == 1 ]] || fallar "status $estado: $(cat error)"

Xvfb -noreset -displayfd 3 -screen 0 800x480x24 -fbdir . -nocursor 3>pantalla &
esperar test -s pantalla
DISPLAY=:$(<pantalla)
export DISPLAY
"$juego" &
proceso=$!

echo "The credits, and back"
menu
xdotool search --name '^Zoravin$' >/dev/null
if grep -q '/libGL' "/proc/$proceso/maps"; then usado=opengl; else usado=software; fi
[[ $usado == "$pintor" ]] || fallar "it draws with $usado"
clic 530 225
esperar se_ve noche 170 225
esperar se_ve violeta 315 395
clic 400 395
menu

echo "An answer, its highlight and the next level"
clic 270 225
esperar se_ve turquesa 470 200
clic 400 180
nivel
clic 400 264
esperar una_barra_verde
nivel

echo "Back to the menu, and out"
clic 400 395
menu
clic 400 325
wait "$proceso" || fallar "the game ended with status $?"

echo "At half the size, and closed from outside"
"$juego" &
proceso=$!
menu
xdotool search --name '^Zoravin$' windowsize 400 240
esperar se_ve oro 85 112
clic 135 112
esperar se_ve turquesa 235 100
kill -TERM "$proceso" # SDL takes it as the window's close button.
wait "$proceso" || fallar "the game ended with status $?"
