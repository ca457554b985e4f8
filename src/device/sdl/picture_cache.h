#pragma once
// The painter's pictures: each rasterised once per size it is shown at and put on an atlas
// page, kept while used, and (rasterising ahead) made on workers, a frame showing what is ready
// and another size of a picture in its place until it comes. Also the pictures made ahead, in
// the time frames leave free, so that a scene change finds its pictures ready.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "device/sdl/device_log.h"
#include "device/sdl/page_picture.h"
#include "device/sdl/raster_workers.h"
#include "engine/device_api/draw_list.h"
#include "engine/scene_data/asset_reader.h"
#include "engine/scene_data/sprite_catalogue.h"

namespace fc::device {

// Whether any of a picture item shows at all; one that does not needs no pixels.
bool shows_picture(const engine::DrawItem& item);

class PictureCache {
public:
    PictureCache(const engine::SpriteCatalogue& sprites, const engine::AssetReader& assets, AtlasPages& atlas, DeviceLog& log);
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;
    ~PictureCache();

    void rasterise_ahead();  // from now on pictures are made on worker threads
    // Before placing a frame: takes what the workers finished when it is worth it, and the keys
    // of the pictures made ahead at this scale.
    void before_frame(std::uint64_t frame, float scale);
    // The texture showing this picture item at its size on screen; nullptr when unreadable, or
    // (rasterising ahead) when neither it nor another size of it is ready yet.
    const PagePicture* picture(const engine::DrawItem& item, float scale);
    // Whether some picture of the frame being placed is not ready, or shows by another size of it.
    bool lacking() const { return lacking_ > 0; }
    int lacking_count() const { return lacking_; }  // how many of its items
    void start_placing() { lacking_ = 0; }
    void wait_for_workers();  // until they are through, and takes what they made
    void after_frame() { needs_now_ = lacking(); }
    // Sets the pictures of a list going at `scale` before it is drawn.
    void ask_ahead(const engine::DrawList& list, float scale);
    // The pictures to have ready, in the order wanted (see Painter::make_ahead).
    void make_ahead(std::vector<engine::DrawList> lists);
    // The time a frame leaves free, until `until` (see Painter::use_spare_time).
    void use_spare_time(float scale, std::chrono::steady_clock::time_point until);
    void forget_unused(bool scene_changed);  // of those unused for long enough, but those made ahead
    // A picture kept from a scene that is gone would keep that scene's page: rasterising ahead,
    // it is made again on a page of its own scene's, and shows from where it is until then.
    void make_sparse_pages_again();
    std::size_t size() const { return pictures_.size(); }
    // Hears every picture made, with its pixels, before they are let go (benchmark recordings).
    void on_made(std::function<void(const PagePicture&, SDL_Surface*)> heard) { on_made_ = std::move(heard); }

private:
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
    void ask(const Want& w);                                                      // of the workers, once
    const PagePicture* make(std::uint64_t key, SDL_Surface* pixels, int sprite);  // frees the pixels
    void make(std::vector<RasterWorkers::Done>& made);                            // together; frees their pixels
    // Makes textures of the pictures the workers finished, at most `pixels` of them (one picture
    // at least); the rest wait for a later frame.
    void take_finished(std::size_t pixels);
    std::size_t held_bytes() const;  // pixels of the pictures kept and of those on their way
    void keep_ahead(float scale);    // the keys of the pictures made ahead, at this scale
    // Asks for (or without workers makes, until `until`) the pictures to have ready, within the
    // budget; true when time ran out before they were.
    bool make_ahead(float scale, std::chrono::steady_clock::time_point until);
    void give_up(int sprite, const std::string& why);  // says so once; the picture is not asked for again

    const engine::SpriteCatalogue& sprites_;
    const engine::AssetReader& assets_;
    AtlasPages& atlas_;
    DeviceLog& log_;
    std::uint64_t frame_ = 0;
    std::unordered_map<std::uint64_t, PagePicture> pictures_;  // by sprite id and size step
    std::unordered_set<int> unreadable_;                       // sprites told about once
    std::function<void(const PagePicture&, SDL_Surface*)> on_made_;

    // Rasterising ahead (the window): pictures are made on workers; a frame shows what is ready
    // (another size of a picture in its place, or nothing until it comes).
    std::unique_ptr<RasterWorkers> workers_;
    std::unordered_set<std::uint64_t> asked_;
    // Items of the frame being placed whose picture is not ready, or shows by another size of it
    // because the one asked for is not.
    int lacking_ = 0;
    struct AskedAs {
        int step;
        float w, h;
        std::size_t bytes;
    };
    std::unordered_map<std::uint64_t, AskedAs> asked_as_;  // the rung and size each picture was rasterised at

    // Pictures made ahead, in the time frames leave free: every picture the scene on screen could
    // show (those a tap brings in too), then those of the scenes it can lead to, while all the
    // pictures kept and on their way hold at most kAheadBudget bytes of pixels. They stay while
    // wanted, so a scene change finds its pictures ready.
    static constexpr std::size_t kAheadBudget = 20u << 20;
    std::vector<engine::DrawList> ahead_;     // in the order wanted
    std::unordered_set<std::uint64_t> kept_;  // their keys at kept_scale_
    float kept_scale_ = 0;
    bool ahead_changed_ = false;
    std::size_t asked_bytes_ = 0;             // of the pictures on their way
    std::vector<RasterWorkers::Done> taken_;  // finished, their textures not made yet
    bool needs_now_ = false;                  // the last frame lacked a picture or its size
};

}  // namespace fc::device
