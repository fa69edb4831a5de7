#!/usr/bin/env python3
"""Measures the optimised game beside a bare SDL window, under Xvfb. Run ./test.sh first."""

import contextlib
import mmap
import os
import pathlib
import statistics
import struct
import subprocess
import tempfile
import time

BUILD = pathlib.Path(__file__).resolve().parent.parent / "build"


@contextlib.contextmanager
def en_marcha(*orden, **opciones):
    with subprocess.Popen(orden, **opciones) as proceso:
        try:
            yield proceso
        finally:
            proceso.terminate()


@contextlib.contextmanager
def pantalla(ancho, alto):
    """Starts a display, and gives a function from x, y to the red, green and blue that it shows."""
    with tempfile.TemporaryDirectory() as carpeta, en_marcha(
        *f"Xvfb -displayfd 1 -noreset -nocursor -screen 0 {ancho}x{alto}x24 -fbdir".split(),
        carpeta, stdout=subprocess.PIPE, text=True,
    ) as xvfb:
        os.environ["DISPLAY"] = ":" + xvfb.stdout.readline().strip()
        with open(f"{carpeta}/Xvfb_screen0", "rb") as archivo:
            imagen = mmap.mmap(archivo.fileno(), 0, access=mmap.ACCESS_READ)
        inicio = len(imagen) - 4 * ancho * alto
        yield lambda x, y: struct.unpack_from("3B", imagen, inicio + 4 * (y * ancho + x))[::-1]


def esperar(condicion):
    """The milliseconds until the condition holds."""
    inicio = time.perf_counter()
    while not condicion():
        if time.perf_counter() - inicio > 10:
            raise TimeoutError("the window never showed what was expected")
        time.sleep(0.0005)
    return 1000 * (time.perf_counter() - inicio)


def procesador(proceso, segundos=10):
    """The percentage of a core that the process uses, over all its threads."""
    def usado():
        hilos = pathlib.Path(f"/proc/{proceso.pid}/task").glob("*/schedstat")
        return sum(int(hilo.read_text().split()[0]) for hilo in hilos) / 1e9

    time.sleep(1)
    antes = usado()
    time.sleep(segundos)
    return 100 * (usado() - antes) / segundos


def memoria(proceso):
    paginas = int(pathlib.Path(f"/proc/{proceso.pid}/statm").read_text().split()[1])
    return paginas * mmap.PAGESIZE / 2**20


def clic(x, y):
    subprocess.run(f"xdotool mousemove {x} {y} mousedown 1 mouseup 1".split(), check=True)


def dorado(color):
    """Whether the bare window, or the menu with its golden button, is on show."""
    return color(170, 225)[0] > 220


def igualar_pintor(color):
    """Has the bare window use the renderer that the game picks here, and returns its name."""
    with en_marcha(BUILD / "zoravin") as proceso:
        esperar(lambda: dorado(color))
        if "/libGL" in pathlib.Path(f"/proc/{proceso.pid}/maps").read_text():
            return "OpenGL"
    os.environ.update(SDL_RENDER_DRIVER="software", SDL_FRAMEBUFFER_ACCELERATION="0")
    return "software"


def arranques(color):
    """The median launch of each program. They take turns, so that a busy machine slows both."""
    tiempos = {"ventana_desnuda": [], "zoravin": []}
    for _ in range(21):
        for programa, lista in tiempos.items():
            esperar(lambda: not dorado(color))
            with en_marcha(BUILD / programa):
                lista.append(esperar(lambda: dorado(color)))
    return [statistics.median(lista) for lista in tiempos.values()]


def fila(figura, desnuda, juego, meta):
    print(f"| {figura} | {desnuda} | {juego} | {meta} |", flush=True)


def main():
    with pantalla(800, 480) as color:
        fila(f"Figure ({igualar_pintor(color)} renderer)", "Bare window", "Zoravin", "Aim")
        fila(*["---"] * 4)
        base, juego = arranques(color)
        fila("launch", f"{base:.0f} ms", f"{juego:.0f} ms ({juego / base:.2f} x)", "2 x")

        with en_marcha(BUILD / "ventana_desnuda") as proceso:
            uso_base, memoria_base = procesador(proceso), memoria(proceso)

        def fila_de_uso(lugar, uso, meta):
            fila(f"processor, {lugar}", f"{uso_base:.2f} %", f"{uso:.2f} % ({uso / uso_base:.1f} x)", meta)

        def fila_de_memoria(lugar, mib):
            fila(f"memory, {lugar}", f"{memoria_base:.1f} MiB", f"{mib:.1f} MiB", "+ 30 MiB")

        with en_marcha(BUILD / "zoravin") as proceso:
            fila_de_uso("menu", procesador(proceso), "3 x")
            clic(270, 225)
            time.sleep(1)
            clic(400, 180)
            fila_de_uso("level", procesador(proceso), "3 x")
            fila_de_memoria("level", memoria(proceso))
            clic(400, 264)
            respuesta = esperar(lambda: color(715, 264)[2] < 90)
            fila("press to highlight", "", f"{respuesta:.0f} ms", "the next frame")

    with pantalla(1920, 1080):
        salida = subprocess.check_output(BUILD / "medir_partidas", text=True)
    medido = {nombre: float(valor) for nombre, valor in map(str.split, salida.splitlines())}
    fila_de_memoria("40 games", medido["memoria_40"])
    fila_de_memoria("200 games", medido["memoria_200"])
    fila("a level at 1920 x 1080", "",
         f"median {medido['nivel_mediana']:.1f} ms, worst {medido['nivel_maximo']:.1f} ms", "16 ms")

    with tempfile.NamedTemporaryFile() as copia:
        subprocess.run(["strip", "-o", copia.name, BUILD / "zoravin"], check=True)
        fila("stripped executable", "", f"{os.path.getsize(copia.name) / 2**20:.2f} MiB", "8 MiB")


if __name__ == "__main__":
    main()
