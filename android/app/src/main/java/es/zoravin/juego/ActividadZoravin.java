package es.zoravin.juego;

import org.libsdl.app.SDLActivity;

/** SDL does all the work: it loads these libraries and calls SDL_main in the last. */
public class ActividadZoravin extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_image", "SDL2_ttf", "main"};
    }
}
