/*
 * Turns text items into pictures on the shared atlas pages and keeps them for reuse by text, pixel
 * size and colour. A request looks in the cache first; on a miss it gets the fonts of that size,
 * renders fill and outline, places the result on a page and remembers it. Each use stamps the
 * entry with the frame number, which the sweep of unused texts works from.
 */
#include "device/sdl/text_pictures.h"

#include <algorithm>
#include <cmath>

namespace fc::device {

namespace {
constexpr SDL_Color kOutline{0x2B, 0x2D, 0x42, 0xFF};
}

TextPictures::TextPictures(const engine::AssetReader& assets, std::string font_file, AtlasPages& atlas, DeviceLog& log)
    : assets_(assets), font_file_(std::move(font_file)), atlas_(atlas), log_(log) {
    ttf_ready_ = TTF_Init() == 0;
    if (!ttf_ready_) log_.error(std::string("no text can be drawn: ") + TTF_GetError());
}

// Fonts must be closed before the library is shut down, and TTF_Quit is called only to match a
// TTF_Init that succeeded.
TextPictures::~TextPictures() {
    for (auto& [k, f] : fonts_) {
        if (f.fill) TTF_CloseFont(f.fill);
        if (f.outline) TTF_CloseFont(f.outline);
    }
    if (ttf_ready_) TTF_Quit();
}

const TextPictures::Fonts& TextPictures::fonts(int px) {
    auto font = fonts_.find(px);
    if (font != fonts_.end()) return font->second;
    Fonts f;
    // The file is read once for all sizes, and a failed read is kept as an empty string so it is
    // not tried again. The bytes stay in a member because an open font goes on reading from them.
    if (!font_bytes_) font_bytes_ = assets_.read(font_file_).value_or(std::string());
    const auto open = [&] {
        return font_bytes_->empty() ? nullptr
                                    : TTF_OpenFontRW(SDL_RWFromConstMem(font_bytes_->data(), static_cast<int>(font_bytes_->size())), 1, px);
    };
    f.fill = open();
    f.outline = open();
    // About a twelfth of the size and never under one pixel: 50 px gives 4, while 5 px would round
    // to 0 and gets 1.
    f.outline_px = std::max(1, static_cast<int>(std::lround(px * 0.08f)));
    if (!f.fill || !f.outline) {
        if (!font_missing_told_)
            log_.error("cannot read font " + assets_.where(font_file_) + ": " + (font_bytes_->empty() ? "cannot be read" : TTF_GetError()));
        font_missing_told_ = true;
        if (f.fill) TTF_CloseFont(f.fill);
        if (f.outline) TTF_CloseFont(f.outline);
        // The empty pair is stored too, so a size that failed is not opened again; text() sees the
        // null fill and draws nothing.
        f = {};
    } else {
        TTF_SetFontOutline(f.outline, f.outline_px);
        TTF_SetFontWrappedAlign(f.fill, TTF_WRAPPED_ALIGN_CENTER);
        TTF_SetFontWrappedAlign(f.outline, TTF_WRAPPED_ALIGN_CENTER);
    }
    return fonts_.emplace(px, f).first->second;
}

const PagePicture* TextPictures::text(const engine::DrawItem& item, float scale, std::uint64_t frame) {
    // The size on screen, so a font size of 20 at scale 1.5 is rendered at 30 px rather than
    // stretched.
    const int px = static_cast<int>(std::lround(item.font_size * scale));
    if (!ttf_ready_ || px < 1 || px > 1000 || item.text.empty()) return nullptr;
    // The tint's opacity is left out here and in the key, so a fading text keeps using one
    // picture.
    const SDL_Color colour{colour_byte(item.tint.r), colour_byte(item.tint.g), colour_byte(item.tint.b), 0xFF};
    std::string key = item.text;
    // The separator keeps text that ends in digits from running into the size that follows it.
    key += '\0';
    key += std::to_string(px) + ':' + std::to_string(colour.r) + ',' + std::to_string(colour.g) + ',' + std::to_string(colour.b);
    auto found = texts_.find(key);
    if (found != texts_.end()) {
        found->second.used = frame;
        return &found->second;
    }
    const Fonts& font = fonts(px);
    if (!font.fill) return nullptr;
    // The outline is drawn by a second copy of the font, so the fill sits on top of it. Letters in
    // the outline's own ink get none: it would only thicken them and close the holes of 0, 6, 8
    // and 9 (the grown-ups' gate is written in that ink).
    SDL_Surface* front = TTF_RenderUTF8_Blended_Wrapped(font.fill, item.text.c_str(), colour, 0);
    const bool outlined = colour.r != kOutline.r || colour.g != kOutline.g || colour.b != kOutline.b;
    SDL_Surface* whole = front;
    if (outlined) {
        whole = TTF_RenderUTF8_Blended_Wrapped(font.outline, item.text.c_str(), kOutline, 0);
        if (whole && front) {
            SDL_SetSurfaceBlendMode(front, SDL_BLENDMODE_BLEND);
            // The outlined letters reach `outline_px` further on every side, so the fill moves in
            // by that much to sit centred: by 4 each way at 50 px.
            SDL_Rect at{font.outline_px, font.outline_px, front->w, front->h};
            SDL_BlitSurface(front, nullptr, whole, &at);
        }
        if (front) SDL_FreeSurface(front);
    }
    const AtlasPages::Placed placed = whole ? atlas_.put({whole}, true).front() : AtlasPages::Placed{};
    if (!placed.page) {
        // Nothing is remembered for a text that could not be rendered or placed, so the next
        // request tries again.
        if (whole) SDL_FreeSurface(whole);
        return nullptr;
    }
    const PagePicture* made = &texts_.emplace(std::move(key), page_picture(placed, whole, frame)).first->second;
    // Called before the pixels are freed; the listener must not keep the surface.
    if (on_made_) on_made_(*made, whole);
    SDL_FreeSurface(whole);
    return made;
}

void TextPictures::forget_unused(std::uint64_t frame, bool scene_changed) {
    if (!sweep_due(frame, scene_changed)) return;
    forget_idle(texts_, atlas_, frame, scene_changed, [](const std::string&) { return false; });
}

}  // namespace fc::device
