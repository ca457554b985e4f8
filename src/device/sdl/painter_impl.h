#pragma once
// Inside the painter: its caches, shared with the bare reference loops of the benchmarks.
#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "device/sdl/atlas_pages.h"
#include "device/sdl/painter.h"
#include "device/sdl/quad_vertices.h"
#include "device/sdl/raster_workers.h"

namespace fc::device {

struct Painter::Impl {
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t used = 0;  // frame it was last drawn in
        int x = 0, y = 0;        // where it is on its page, `texture`
        int page_w = 0, page_h = 0;
        AtlasPages::Placed placed;
    };
    struct Fonts {
        TTF_Font* fill = nullptr;
        TTF_Font* outline = nullptr;
        int outline_px = 0;
    };
    // One texture copy: where a part of a picture lands, turned, flipped and tinted.
    struct Quad {
        const Picture* picture = nullptr;
        SDL_Rect src{};
        SDL_FRect dst{};
        double angle = 0;    // degrees, clockwise on the output
        SDL_FPoint pivot{};  // about which it turns, from dst's corner
        int flip = SDL_FLIP_NONE;
        SDL_Color colour{255, 255, 255, 255};
        bool whole = false;  // src is the whole picture (texts)
    };

    Impl(SDL_Renderer* r, const engine::SpriteCatalogue& s, const engine::AssetReader& a, std::string f);
    ~Impl();

    Letterbox letterbox() const;
    // The texture showing this picture item at its size on screen; nullptr when unreadable, or
    // (rasterising ahead) when neither it nor another size of it is ready yet.
    const Picture* picture(const engine::DrawItem& item, float scale);
    const Picture* text(const engine::DrawItem& item, float scale);
    // Where an item lands; false when nothing of it shows or its picture cannot be had.
    bool place(const engine::DrawItem& item, const Letterbox& box, Quad& out);
    void copy(const Quad& q);
    QuadCopy on_page(const Quad& q) const;
    void draw_batched(const std::vector<Quad>& quads);  // consecutive copies from one page in one call
    Picture on(const AtlasPages::Placed& placed, const SDL_Surface* pixels) const;
    void paint(const std::vector<Quad>& quads, SDL_Color background, const Letterbox& box);
    const Picture* make(std::uint64_t key, SDL_Surface* pixels, int sprite);  // frees the pixels
    void make(std::vector<RasterWorkers::Done>& made);                        // together; frees their pixels
    // Makes textures of the pictures the workers finished, at most `pixels` of them (one picture
    // at least); the rest wait for a later frame.
    void take_finished(std::size_t pixels);
    std::size_t pixels_for(std::chrono::steady_clock::duration time) const;  // that can be made in that time
    // Which picture, at which rung, an item needs, and what making it takes; false when none.
    struct Want {
        int sprite = -1;
        int step = 0;
        bool exact = false;
        std::uint64_t key = 0;
        int raster_step = 0;
        float raster_w = 0, raster_h = 0;
        std::size_t bytes = 0;  // of its pixels
    };
    bool want(const engine::DrawItem& item, float scale, Want& w) const;
    void ask(const Want& w);         // of the workers, once
    std::size_t held_bytes() const;  // pixels of the pictures kept and of those on their way
    void keep_ahead(float scale);    // the keys of the pictures made ahead, at this scale
    // Asks for (or without workers makes, until `until`) the pictures to have ready, within the
    // budget; true when time ran out before they were.
    bool make_ahead(float scale, std::chrono::steady_clock::time_point until);
    void give_up(int sprite, const std::string& why);  // says so once; the picture is not asked for again
    void make_sparse_pages_again();
    void forget_unused(bool scene_changed);

    SDL_Renderer* renderer;
    const engine::SpriteCatalogue& sprites;
    const engine::AssetReader& assets;
    std::string font_file;
    std::optional<std::string> font_bytes;  // read at the first text; SDL_ttf reads from it while a font is open
    bool ttf_ready = false;
    bool font_missing_told = false;
    std::uint64_t frame = 0;
    std::unordered_map<std::uint64_t, Picture> pictures;  // by sprite id and size step
    std::unordered_map<std::string, Picture> texts;       // by text, pixel size and colour
    std::unordered_map<int, Fonts> fonts;                 // by pixel size
    std::unordered_set<int> unreadable;                   // sprites told about once
    // Hears every texture made, with its pixels, before they are let go (benchmark recordings).
    std::function<void(const Picture&, SDL_Surface*)> on_made;

    // Rasterising ahead (the window): pictures are made on workers; a frame shows what is ready
    // (another size of a picture in its place, or nothing until it comes).
    std::unique_ptr<RasterWorkers> workers;
    std::unordered_set<std::uint64_t> asked;
    bool missing = false;     // some picture of the frame being placed is not ready
    bool borrowed = false;    // some shows by another size of it, the one asked for not ready
    std::vector<Quad> quads;  // the frame being placed
    bool anything_shown = false;
    bool repainted = false;  // by the last draw
    unsigned scene_load = 0;
    std::uint64_t scene_came = 0;  // the frame the scene on screen first showed in

    // Pictures and texts live on shared pages; the software renderer (screenshots) copies them
    // one by one, since its triangles are not filtered as its copies are.
    bool software = software_renderer(renderer);
    struct AskedAs {
        int step;
        float w, h;
        std::size_t bytes;
    };
    std::unordered_map<std::uint64_t, AskedAs> asked_as;  // the rung and size each picture was rasterised at
    AtlasPages atlas{renderer, software};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    // Pictures made ahead, in the time frames leave free: every picture the scene on screen could
    // show (those a tap brings in too), then those of the scenes it can lead to, while all the
    // pictures kept and on their way hold at most kAheadBudget bytes of pixels. They stay while
    // wanted, so a scene change finds its pictures ready.
    static constexpr std::size_t kAheadBudget = 28u << 20;
    std::vector<engine::DrawList> ahead;     // in the order wanted
    std::unordered_set<std::uint64_t> kept;  // their keys at kept_scale
    float kept_scale = 0;
    bool ahead_changed = false;
    std::size_t asked_bytes = 0;             // of the pictures on their way
    std::vector<RasterWorkers::Done> taken;  // finished, their textures not made yet
    bool needs_now = false;                  // the last frame lacked a picture or its size
};

}  // namespace fc::device
