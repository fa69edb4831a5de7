# shellcheck shell=bash
# What run.sh, test.sh and CI have in common: the Debian packages that they need, and the build.

paquetes_juego=(g++ cmake ninja-build libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev librsvg2-bin
                netpbm python3 fonts-lato)
# shellcheck disable=SC2034
paquetes_pruebas=("${paquetes_juego[@]}" libgtest-dev libgmock-dev xvfb xauth xdotool aapt
                  android-framework-res)

paso() { printf '\n==> %s\n' "$*"; }

# Runs apt-get, waiting for any other run, as there often is on a machine that has just booted.
# apt's timeout covers only dpkg's lock, so on those of its lists and archives we try again.
con_apt() {
    local espera=600 inicio=$SECONDS errores sudo=()
    ((EUID == 0)) || sudo=(sudo)
    until errores=$("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
                    apt-get -o DPkg::Lock::Timeout=$espera "$@" 2>&1 >&3); do
        echo "$errores" >&2
        [[ $errores =~ /(lists|archives)/lock ]] && ((SECONDS - inicio < espera)) || return 1
        sleep 5
    done 3>&1
}

# Installs those of the given packages that are missing.
instalar() {
    if ! command -v apt-get >/dev/null; then
        paso "There is no apt here. The build needs your system's equivalents of: $*"
        return
    fi
    local paquete faltan=()
    for paquete; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$paquete" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            faltan+=("$paquete")
    done
    ((${#faltan[@]})) || return 0

    paso "Installing ${faltan[*]}"
    con_apt update
    con_apt install --yes --no-install-recommends "${faltan[@]}"
}

# configurar PRESET [CMake options]. Sets `carpeta` to the preset's build folder.
configurar() {
    carpeta=build-$1
    [[ $1 != default ]] || carpeta=build
    paso "Building in $carpeta/"
    # Warnings are errors only for the caller that asks, not for whoever builds here next.
    cmake --preset "$1" -DCMAKE_COMPILE_WARNING_AS_ERROR=OFF "${@:2}"
}
