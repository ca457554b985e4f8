// Loaded into a program with LD_PRELOAD by the window benchmark: notes the moment every
// SDL_RenderPresent returns, on the monotonic clock, one line of seconds each, in the file
// named by PRESENT_STAMPS. It sees the frames a player sees from outside the program's own
// bookkeeping, so a frozen screen shows as a gap whatever the program says of itself.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Renderer;

namespace {

std::FILE* out = nullptr;

struct CloseAtExit {
    ~CloseAtExit() {
        if (out) std::fclose(out);
    }
} close_at_exit;

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const Present real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    if (real) real(renderer);
    if (!out) {
        const char* file = std::getenv("PRESENT_STAMPS");
        if (!file || !(out = std::fopen(file, "w"))) return;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(out, "%.6f\n", static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9);
}
