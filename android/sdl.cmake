# On Android, SDL is built with the game, from the sources that traer_sdl.sh fetches.
set(sdl ${CMAKE_CURRENT_LIST_DIR}/sdl)
if(NOT EXISTS ${sdl}/SDL/CMakeLists.txt)
    message(FATAL_ERROR "SDL's sources are missing: run android/traer_sdl.sh")
endif()

# For phones with 16 KB pages. It comes before SDL's folders, so that it holds for their libraries.
add_link_options(-Wl,-z,max-page-size=16384)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(BUILD_SHARED_LIBS ON)
set(SDL2TTF_VENDORED ON CACHE BOOL "")
# SDL_image reads PNG and JPEG by itself, and the game needs no other format.
foreach(opcion SDL2IMAGE_AVIF SDL2IMAGE_TIF SDL2IMAGE_WEBP SDL2IMAGE_SAMPLES SDL2IMAGE_INSTALL
               SDL2TTF_SAMPLES SDL2TTF_INSTALL)
    set(${opcion} OFF CACHE BOOL "")
endforeach()

foreach(biblioteca SDL SDL_image SDL_ttf)
    add_subdirectory(${sdl}/${biblioteca} ${biblioteca})
endforeach()
# The activity loads them by name, so a debug build must not add its suffix.
set_target_properties(SDL2 SDL2_image SDL2_ttf PROPERTIES DEBUG_POSTFIX "")
