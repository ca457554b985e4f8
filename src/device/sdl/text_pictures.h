#pragma once
// The painter's texts: the font opened at each pixel size asked for, and each text drawn once
// per size and colour (outlined, but for the outline's own ink) onto pages of its own, kept
// while it is shown.
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "device/sdl/device_log.h"
#include "device/sdl/page_picture.h"
#include "engine/device_api/draw_list.h"
#include "engine/scene_data/asset_reader.h"

namespace fc::device {

class TextPictures {
public:
    // The font is a path in `assets`, read at the first text; a missing one only loses text.
    TextPictures(const engine::AssetReader& assets, std::string font_file, AtlasPages& atlas, DeviceLog& log);
    TextPictures(const TextPictures&) = delete;
    TextPictures& operator=(const TextPictures&) = delete;
    ~TextPictures();

    // The text item at `scale`, drawn in `frame`; nullptr when it cannot be drawn.
    const PagePicture* text(const engine::DrawItem& item, float scale, std::uint64_t frame);
    void forget_unused(std::uint64_t frame, bool scene_changed);
    std::size_t size() const { return texts_.size(); }
    // Hears every text made, with its pixels, before they are let go (benchmark recordings).
    void on_made(std::function<void(const PagePicture&, SDL_Surface*)> heard) { on_made_ = std::move(heard); }

private:
    struct Fonts {
        TTF_Font* fill = nullptr;
        TTF_Font* outline = nullptr;
        int outline_px = 0;
    };
    const Fonts& fonts(int px);

    const engine::AssetReader& assets_;
    std::string font_file_;
    AtlasPages& atlas_;
    DeviceLog& log_;
    std::optional<std::string> font_bytes_;  // read at the first text; SDL_ttf reads from it while a font is open
    bool ttf_ready_ = false;
    bool font_missing_told_ = false;
    std::unordered_map<std::string, PagePicture> texts_;  // by text, pixel size and colour
    std::unordered_map<int, Fonts> fonts_;                // by pixel size
    std::function<void(const PagePicture&, SDL_Surface*)> on_made_;
};

}  // namespace fc::device
