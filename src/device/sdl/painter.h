#pragma once
// Draws a DrawList on an SDL renderer (a window's or a software one on a picture), letterboxed
// into the renderer's output. Pictures are rasterised once per needed size and kept while used.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "device/sdl/view_geometry.h"
#include "engine/asset_reader.h"
#include "engine/draw_list.h"
#include "engine/sprite_catalogue.h"

struct SDL_Renderer;

namespace fc::device {

class Painter {
public:
    // Pictures and the font (a path in the assets) are read from `assets`. The renderer, the
    // catalogue and the assets must outlive the painter; a missing font only loses text.
    Painter(SDL_Renderer* renderer, const engine::SpriteCatalogue& sprites, const engine::AssetReader& assets, std::string font);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    // Clears the whole output and draws the list; does not present. Rasterising ahead, a list
    // whose pictures are not all ready draws the last list shown again and returns false; the
    // first list of a new scene instead leaves the output alone (see repainted()), so that the
    // pictures of the scene that is gone can be let go before the new ones are made.
    bool draw(const engine::DrawList& list);
    void rasterise_ahead();               // from now on pictures are made on worker threads
    Letterbox letterbox() const;          // of the output as it is now
    std::size_t cached_pictures() const;  // rasterised pictures and texts kept
    // Whether the last draw() painted the output; false: it is as it was, and presenting it
    // would show whatever the renderer had behind it.
    bool repainted() const;
    // Rasterising ahead, sets the pictures of a list going for an output letterboxed as `box`
    // before the list is drawn, even before the renderer is there (see use_renderer()).
    void ask_ahead(const engine::DrawList& list, const Letterbox& box);
    // The renderer, when the painter was made without one; nothing is drawn before it comes.
    void use_renderer(SDL_Renderer* renderer);
    // While a frame waits for its pictures: makes textures of them as they are finished, until
    // `until` or until none is on its way, so that few finished pixels are held at a time.
    void take_pictures_until(std::chrono::steady_clock::time_point until);

    struct Impl;
    Impl& impl() { return *impl_; }  // for the bare reference loop of the benchmarks

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace fc::device
