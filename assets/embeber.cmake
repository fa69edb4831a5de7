# Turns the sources of the assets into files, and the files into the tables of tabla.h. Only the
# host's own tools run here, so it works when cross-compiling too.

foreach(herramienta rsvg-convert pngtopnm pnmtojpeg python3)
    find_program(${herramienta} ${herramienta} REQUIRED NO_CMAKE_FIND_ROOT_PATH)
endforeach()

# Pixels per stage unit, and the same in quarters for CMake's whole-number arithmetic: exact at 480
# and at 1080 lines. The renderer scales for other sizes; a third density would double the executable.
set(densidades 1.0F 2.25F)
set(densidades_en_cuartos 4 9)

set(imagenes ${CMAKE_CURRENT_SOURCE_DIR}/imagenes)
set(hechos ${CMAKE_CURRENT_BINARY_DIR})

# Embeds a file, once, and sets `bytes` to the C++ expression for it.
macro(embeber ruta)
    cmake_path(SET nombre "${ruta}")
    cmake_path(GET nombre FILENAME nombre)
    string(MAKE_C_IDENTIFIER "archivo_${nombre}" nombre)
    set(bytes "Archivo{${nombre}, ${nombre}_fin}")
    if(NOT "${ruta}" IN_LIST archivos)
        list(APPEND archivos "${ruta}")
        string(APPEND embebidos "EMBEBER(${nombre}, \"${ruta}\")\n")
    endif()
endmacro()

# Reads an SVG of `cuantos` frames, one below the other. The picture's own box starts at 0,0; what
# the viewBox has before that is bleed, and it has as much after. A frame's width and height are
# multiples of four, so that every density gives whole pixels.
macro(medir svg cuantos)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${imagenes}/${svg})
    file(READ ${imagenes}/${svg} texto)
    if(NOT texto MATCHES "viewBox=\"([-0-9.]+) ([-0-9.]+) ([0-9]+) ([0-9]+)\"")
        message(FATAL_ERROR "${svg} needs a viewBox of a whole width and height")
    endif()
    set(ancho ${CMAKE_MATCH_3})
    set(alto_total ${CMAKE_MATCH_4})
    math(EXPR alto "${alto_total} / ${cuantos}")
    math(EXPR resto "${ancho} % 4 + ${alto} % 4")
    if(resto)
        message(FATAL_ERROR "${svg}: a frame's width and height must be multiples of four")
    endif()
    set(caja "${ancho} + 2 * ${CMAKE_MATCH_1}, ${alto} + 2 * ${CMAKE_MATCH_2}")
endmacro()

# Rasterises frames `primero` to `ultimo` of the SVG just measured, at every density, as one row.
macro(rasterizar simbolo etiqueta svg formato primero ultimo)
    string(APPEND laminas "{{\"${simbolo}\", \"${etiqueta}\"}, {\n")
    foreach(densidad cuartos IN ZIP_LISTS densidades densidades_en_cuartos)
        math(EXPR pixeles_x "${ancho} * ${cuartos} / 4")
        math(EXPR pixeles_y "${alto} * ${cuartos} / 4")
        math(EXPR pixeles_total "${alto_total} * ${cuartos} / 4")
        string(APPEND laminas "    {\n")
        foreach(fotograma RANGE ${primero} ${ultimo})
            math(EXPR arriba "-${fotograma} * ${pixeles_y}")
            set(salida ${hechos}/${simbolo}-${fotograma}-${cuartos}.${formato})
            add_custom_command(
                OUTPUT ${salida}
                COMMAND ${rsvg-convert} --width=${pixeles_x} --height=${pixeles_total} --top=${arriba}
                        --page-width=${pixeles_x} --page-height=${pixeles_y} ${imagenes}/${svg}
                        ${de_png_a_${formato}} > ${salida}
                DEPENDS ${imagenes}/${svg} ${imagenes}/comun.svg ${imagenes}/plato.svg
                VERBATIM)
            embeber(${salida})
            string(APPEND laminas "        {${densidad}, ${caja}, ${bytes}},\n")
        endforeach()
        string(APPEND laminas "    },\n")
    endforeach()
    string(APPEND laminas "}},\n")
endmacro()
# Full colour resolution, or gold lettering would bleed into the indigo.
set(de_png_a_jpg | ${pngtopnm} | ${pnmtojpeg} -quality=94 -sample=1x1 -optimize -dct=float)

# A picture with transparency.
macro(imagen simbolo svg)
    medir(${svg} 1)
    rasterizar(${simbolo} "" ${svg} png 0 0)
endmacro()

# A large opaque picture: JPEG is a fraction of the size, and decodes three times as fast.
macro(fondo simbolo svg)
    medir(${svg} 1)
    rasterizar(${simbolo} "" ${svg} jpg 0 0)
endmacro()

# A strip of frames, named from the top as label=count. "reposo" stands for no label.
macro(clip simbolo svg)
    string(REGEX REPLACE ";?[a-z]+=" "+" suma "${ARGN}")
    medir(${svg} "(0${suma})")
    set(ultimo -1)
    foreach(tramo ${ARGN})
        string(REGEX MATCH "^(reposo)?(.*)=([0-9]+)$" _ ${tramo})
        math(EXPR primero "${ultimo} + 1")
        math(EXPR ultimo "${ultimo} + ${CMAKE_MATCH_3}")
        rasterizar(${simbolo} "${CMAKE_MATCH_2}" ${svg} png ${primero} ${ultimo})
    endforeach()
endmacro()

# A font installed on the host. `peso` is NORMAL or NEGRITA.
macro(fuente simbolo peso ttf)
    find_file(${ttf} ${ttf} REQUIRED NO_CMAKE_FIND_ROOT_PATH
              PATHS /usr/share/fonts /usr/local/share/fonts $ENV{HOME}/.local/share/fonts
              PATH_SUFFIXES truetype/lato lato lato-fonts TTF)
    embeber(${${ttf}})
    string(COMPARE EQUAL ${peso} NEGRITA negrita)
    string(APPEND fuentes "{{\"${simbolo}\", ${negrita}}, ${bytes}},\n")
endmacro()

# One of the tunes in sonidos.py.
macro(sonido simbolo melodia)
    add_custom_command(
        OUTPUT ${hechos}/${melodia}.wav
        COMMAND ${python3} ${CMAKE_CURRENT_SOURCE_DIR}/sonidos.py ${melodia} ${melodia}.wav
        DEPENDS sonidos.py
        VERBATIM)
    embeber(${hechos}/${melodia}.wav)
    string(APPEND sonidos "{\"${simbolo}\", ${bytes}},\n")
endmacro()

function(escribir_tabla cpp)
    configure_file(tabla.cpp.in ${cpp} @ONLY)
    set_source_files_properties(${hechos}/${cpp} PROPERTIES OBJECT_DEPENDS "${archivos}")
endfunction()
