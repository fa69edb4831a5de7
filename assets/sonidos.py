"""Synthesises the game's two sounds. Usage: sonidos.py MELODIA SALIDA.wav"""

import math
import struct
import sys
import wave

MUESTREO = 32000
DURACION = 2.8  # Seconds, echo included.
VOLUMEN = 0.14  # The same root mean square for both, so that they are equally loud.

# An instrument: its partials as (multiple of the pitch, strength), the seconds that its attack and
# its release take, and how fast it dies away while held.
METAL = ([(n, 1 / n**1.1) for n in range(1, 9)], 0.025, 0.12, 0.7)
CAMPANA = ([(1, 0.5), (2, 0.2), (3.01, 0.12), (4.2, 0.05)], 0.004, 0.3, 4.0)
MADERA = ([(1, 1), (2, 0.2), (3, 0.45), (4, 0.08), (5, 0.18), (7, 0.06)], 0.04, 0.15, 0.9)

# A note: its instrument, start and length in seconds, and MIDI pitches.
MELODIAS = {
    # A call that climbs through D major, two chords that lift it, and bells on the last.
    "fanfarria": [
        (METAL, 0.00, 0.11, [62, 57]),
        (METAL, 0.15, 0.11, [66, 62]),
        (METAL, 0.30, 0.11, [69, 66]),
        (METAL, 0.45, 0.26, [74, 69, 50]),
        (METAL, 0.78, 0.15, [71, 67, 55]),
        (METAL, 0.99, 0.15, [76, 73, 57]),
        (METAL, 1.20, 1.05, [78, 74, 69, 50]),
        *[(CAMPANA, 1.20 + 0.09 * i, 0.6, [n]) for i, n in enumerate([86, 90, 93, 98])],
    ],
    # Five steps down to a chord of D minor.
    "lamento": [
        (MADERA, 0.00, 0.28, [74, 65]),
        (MADERA, 0.34, 0.28, [70, 62]),
        (MADERA, 0.68, 0.28, [67, 58]),
        (MADERA, 1.02, 0.34, [64, 57]),
        (MADERA, 1.44, 0.85, [62, 53, 50]),
    ],
}


def nota(instrumento, largo, altura):
    parciales, ataque, caida, extincion = instrumento
    frecuencia = 440 * 2 ** ((altura - 69) / 12)
    for i in range(int((largo + caida) * MUESTREO)):
        t = i / MUESTREO
        envolvente = min(t / ataque, 1, (largo + caida - t) / caida) * math.exp(-extincion * t)
        vibrato = 0.0001 * min(t * 2, 1) * math.sin(2 * math.pi * 5.5 * t)
        fase = 2 * math.pi * frecuencia * (t + vibrato)
        # The upper partials swell and fade with the note, as they do in a real instrument.
        brillo = 0.6 + 0.4 * envolvente
        yield envolvente * sum(f * brillo ** (n - 1) * math.sin(n * fase) for n, f in parciales)


def mezclar(melodia):
    seco = [0.0] * int(DURACION * MUESTREO)
    for instrumento, inicio, largo, alturas in melodia:
        for altura in alturas:
            for i, valor in enumerate(nota(instrumento, largo, altura), int(inicio * MUESTREO)):
                seco[i] += valor

    mezcla = seco[:]
    for retardo, fuerza in [(0.061, 0.22), (0.137, 0.15), (0.229, 0.09), (0.331, 0.05)]:
        for i, valor in zip(range(int(retardo * MUESTREO), len(seco)), seco):
            mezcla[i] += fuerza * valor

    ganancia = VOLUMEN / math.sqrt(sum(valor**2 for valor in mezcla) / len(mezcla))
    return [ganancia * valor for valor in mezcla]


if __name__ == "__main__":
    muestras = [round(32767 * valor) for valor in mezclar(MELODIAS[sys.argv[1]])]
    with wave.open(sys.argv[2], "wb") as salida:
        salida.setparams((1, 2, MUESTREO, 0, "NONE", ""))
        # pack refuses a sample that would clip.
        salida.writeframes(struct.pack(f"{len(muestras)}h", *muestras))
