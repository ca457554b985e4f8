/* Rasterises SVG files with SDL2_image, the same loader the game uses, and
 * saves each as PNG into an output folder. Used by make_preview.py.
 * Build: cc -O2 -o svg2png svg2png.c $(pkg-config --cflags --libs SDL2_image)
 * Usage: svg2png OUTDIR FILE.svg...   (exit status = number of files that failed)
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: %s OUTDIR FILE.svg...\n", argv[0]);
        return 1;
    }
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    int failed = 0;
    for (int i = 2; i < argc; i++) {
        SDL_Surface *s = IMG_Load(argv[i]);
        if (!s) {
            printf("FAIL %s: %s\n", argv[i], IMG_GetError());
            failed++;
            continue;
        }
        const char *base = strrchr(argv[i], '/');
        base = base ? base + 1 : argv[i];
        size_t n = strlen(base);
        if (n > 4 && strcmp(base + n - 4, ".svg") == 0)
            n -= 4;
        char out[1024];
        snprintf(out, sizeof out, "%s/%.*s.png", argv[1], (int)n, base);
        if (IMG_SavePNG(s, out) != 0) {
            printf("FAIL %s: %s\n", out, IMG_GetError());
            failed++;
        } else {
            printf("ok %.*s %dx%d\n", (int)n, base, s->w, s->h);
        }
        SDL_FreeSurface(s);
    }
    IMG_Quit();
    SDL_Quit();
    return failed;
}
