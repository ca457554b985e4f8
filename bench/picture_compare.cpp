// Compares the PNGs of two folders pixel by pixel: picture_compare BEFORE_DIR AFTER_DIR [TOLERANCE]
// Prints, per picture, how many pixels differ by more than TOLERANCE (0..255, default 0) in any
// channel and the largest difference; exits 1 when any picture differs or is missing.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: picture_compare BEFORE_DIR AFTER_DIR [TOLERANCE]\n");
        return 2;
    }
    // atoi gives 0 for text that is not a number, which means an exact comparison.
    const int tolerance = argc > 3 ? std::atoi(argv[3]) : 0;
    // The names come from the first folder, and the set sorts them, so the report has the same
    // order on each run.
    std::set<fs::path> names;
    for (auto& e : fs::directory_iterator(argv[1]))
        if (e.path().extension() == ".png") names.insert(e.path().filename());
    int failed = 0;
    for (const fs::path& name : names) {
        SDL_Surface* a0 = IMG_Load((fs::path(argv[1]) / name).string().c_str());
        SDL_Surface* b0 = IMG_Load((fs::path(argv[2]) / name).string().c_str());
        if (!a0 || !b0) {
            std::printf("%-28s missing or unreadable\n", name.string().c_str());
            ++failed;
            continue;
        }
        // PNGs may load as palette, RGB or RGBA surfaces. Converting both to four bytes a pixel in
        // the same order lets the loop compare channel by channel.
        SDL_Surface* a = SDL_ConvertSurfaceFormat(a0, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_Surface* b = SDL_ConvertSurfaceFormat(b0, SDL_PIXELFORMAT_RGBA32, 0);
        long differ = 0;
        int largest = 0;
        // Checked first, because the loops below walk both pictures with the width and height of
        // `a`.
        if (a->w != b->w || a->h != b->h) {
            std::printf("%-28s sizes differ\n", name.string().c_str());
            ++failed;
        } else {
            for (int y = 0; y < a->h; ++y) {
                // Rows are found by pitch, since SDL may pad them beyond width * 4 bytes.
                const Uint8* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
                const Uint8* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
                // x counts bytes, four to a pixel.
                for (int x = 0; x < a->w * 4; x += 4) {
                    int d = 0;
                    // A pixel counts once, by its worst channel: (10, 20, 30, 255) against (12,
                    // 20, 25, 255) gives 5, which differs at tolerance 4 but not at 5.
                    for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(pa[x + c] - pb[x + c]));
                    // Kept for pixels within the tolerance too, so the report shows how close a
                    // passing picture came.
                    largest = std::max(largest, d);
                    if (d > tolerance) ++differ;
                }
            }
            std::printf("%-28s %8ld pixels differ by more than %d (largest difference %d)\n", name.string().c_str(), differ, tolerance,
                        largest);
            if (differ) ++failed;
        }
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
        SDL_FreeSurface(a0);
        SDL_FreeSurface(b0);
    }
    std::printf("%zu pictures, %d differ\n", names.size(), failed);
    return failed ? 1 : 0;
}
