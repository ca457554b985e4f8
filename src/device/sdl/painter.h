#pragma once
// Draws a DrawList on an SDL renderer (a window's or a software one on a picture), letterboxed
// into the renderer's output. Pictures are rasterised once per needed size and kept while used.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "device/sdl/view_geometry.h"
#include "engine/device_api/draw_list.h"
#include "engine/scene_data/asset_reader.h"
#include "engine/scene_data/sprite_catalogue.h"

struct SDL_Renderer;

namespace fc::engine {
class LogStore;
}

namespace fc::device {

class Painter {
public:
    // Pictures and the font (a path in the assets) are read from `assets`. The renderer, the
    // catalogue and the assets must outlive the painter; a missing font only loses text.
    Painter(SDL_Renderer* renderer, const engine::SpriteCatalogue& sprites, const engine::AssetReader& assets, std::string font);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    // Clears the whole output and draws the list; does not present; true when it painted.
    // Rasterising ahead, a picture not ready yet shows as another size of itself where one is
    // ready, else not until it is: no frame waits, but the first, which waits for its pictures.
    bool draw(const engine::DrawList& list);
    void rasterise_ahead();               // from now on pictures are made on worker threads
    Letterbox letterbox() const;          // of the output as it is now
    std::size_t cached_pictures() const;  // rasterised pictures and texts kept
    int lacking_pictures() const;         // of the last frame drawn: pictures not ready, or shown by another size
    // Whether the last draw() painted the output; false: it is as it was, and presenting it
    // would show whatever the renderer had behind it.
    bool repainted() const;
    // Rasterising ahead, sets the pictures of a list going for an output letterboxed as `box`
    // before the list is drawn, even before the renderer is there (see use_renderer()).
    void ask_ahead(const engine::DrawList& list, const Letterbox& box);
    // The renderer, when the painter was made without one; nothing is drawn before it comes.
    void use_renderer(SDL_Renderer* renderer);
    // The pictures to have ready before they are needed: every picture the scene on screen
    // could show, then those of each scene it can lead to, in that order (see
    // engine::collect_every_picture). They are made in spare time within a budget of pixels,
    // and kept while they are in these lists.
    void make_ahead(std::vector<engine::DrawList> lists);
    // The time a frame leaves free, until `until`: asks the workers for pictures to make ahead
    // and makes textures of those finished; without workers (a build without threads) makes
    // them here, one at a time while the time lasts.
    void use_spare_time(std::chrono::steady_clock::time_point until);

    // Where a picture or the font that cannot be read is told of, and what was told before.
    void log_to(engine::LogStore& log);

private:
    friend class PainterProbe;  // the benchmarks' and tests' look inside
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace fc::device
