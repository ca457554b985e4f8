#include "device/sdl/painter_impl.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace fc::device {

namespace {

constexpr SDL_Color kOutline{0x2B, 0x2D, 0x42, 0xFF};
constexpr SDL_Color kBars{0x1E, 0x1F, 0x2E, 0xFF};
constexpr int kStepsPerDoubling = 4;   // pictures are rasterised at most 19% larger than shown
constexpr int kLargestTexture = 4096;
constexpr std::uint64_t kForgetAfterFrames = 600;

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

bool is_svg(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".svg";
}

SDL_Texture* to_texture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

}  // namespace

Painter::Impl::Impl(SDL_Renderer* r, const engine::SpriteCatalogue& s, const engine::AssetReader& a, std::string f)
    : renderer(r), sprites(s), assets(a), font_file(std::move(f)) {
    ttf_ready = TTF_Init() == 0;
    if (!ttf_ready) std::cerr << "frostcup: no text can be drawn: " << TTF_GetError() << "\n";
}

Painter::Impl::~Impl() {
    for (auto& [k, p] : pictures) SDL_DestroyTexture(p.texture);
    for (auto& [k, p] : texts) SDL_DestroyTexture(p.texture);
    for (auto& [k, f] : fonts) {
        if (f.fill) TTF_CloseFont(f.fill);
        if (f.outline) TTF_CloseFont(f.outline);
    }
    if (ttf_ready) TTF_Quit();
}

Letterbox Painter::Impl::letterbox() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return Letterbox::fit(static_cast<float>(w), static_cast<float>(h));
}

const Painter::Impl::Picture* Painter::Impl::picture(const engine::DrawItem& item, float scale) {
    if (item.sprite < 0 || item.sprite >= sprites.count() || unreadable.contains(item.sprite)) return nullptr;
    const engine::SpriteInfo& info = sprites.info(item.sprite);
    const bool svg = is_svg(info.path);
    const float natural_w = info.width > 0 ? info.width : std::abs(item.width);
    const float natural_h = info.height > 0 ? info.height : std::abs(item.height);
    int step = 0;
    if (svg && natural_w > 0 && natural_h > 0) {
        const float k = std::max(std::abs(item.width) / natural_w, std::abs(item.height) / natural_h) * scale;
        if (k <= 0) return nullptr;
        step = std::clamp(static_cast<int>(std::ceil(std::log2(k) * kStepsPerDoubling - 1e-3f)), -8 * kStepsPerDoubling,
                          4 * kStepsPerDoubling);
    }
    const std::uint64_t key = (static_cast<std::uint64_t>(item.sprite) << 16) | static_cast<std::uint16_t>(step + 1000);
    auto found = pictures.find(key);
    if (found != pictures.end()) {
        found->second.used = frame;
        return &found->second;
    }
    SDL_Surface* surface = nullptr;
    const auto bytes = assets.read(info.path);
    if (SDL_RWops* rw = bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr) {
        if (svg) {
            const float k = std::exp2(static_cast<float>(step) / kStepsPerDoubling);
            const float fit = std::min(1.0f, kLargestTexture / (std::max(natural_w, natural_h) * k));
            const int w = std::max(1, static_cast<int>(std::lround(natural_w * k * fit)));
            const int h = std::max(1, static_cast<int>(std::lround(natural_h * k * fit)));
            surface = IMG_LoadSizedSVG_RW(rw, w, h);
            SDL_RWclose(rw);
        } else {
            surface = IMG_Load_RW(rw, 1);
        }
    }
    SDL_Texture* texture = to_texture(renderer, surface);
    if (!texture) {
        std::cerr << "frostcup: cannot draw picture " << assets.where(info.path) << ": " << (bytes ? SDL_GetError() : "cannot be read") << "\n";
        unreadable.insert(item.sprite);
        return nullptr;
    }
    Picture p{texture, 0, 0, frame};
    SDL_QueryTexture(texture, nullptr, nullptr, &p.width, &p.height);
    return &pictures.emplace(key, p).first->second;
}

const Painter::Impl::Picture* Painter::Impl::text(const engine::DrawItem& item, float scale) {
    const int px = static_cast<int>(std::lround(item.font_size * scale));
    if (!ttf_ready || px < 1 || px > 1000 || item.text.empty()) return nullptr;
    const SDL_Color colour{channel(item.tint.r), channel(item.tint.g), channel(item.tint.b), 0xFF};
    std::string key = item.text;
    key += '\0';
    key += std::to_string(px) + ':' + std::to_string(colour.r) + ',' + std::to_string(colour.g) + ',' + std::to_string(colour.b);
    auto found = texts.find(key);
    if (found != texts.end()) {
        found->second.used = frame;
        return &found->second;
    }
    auto font = fonts.find(px);
    if (font == fonts.end()) {
        Fonts f;
        if (!font_bytes) font_bytes = assets.read(font_file).value_or(std::string());
        const auto open = [&] { return font_bytes->empty() ? nullptr : TTF_OpenFontRW(SDL_RWFromConstMem(font_bytes->data(), static_cast<int>(font_bytes->size())), 1, px); };
        f.fill = open();
        f.outline = open();
        f.outline_px = std::max(1, static_cast<int>(std::lround(px * 0.08f)));
        if (!f.fill || !f.outline) {
            if (!font_missing_told) std::cerr << "frostcup: cannot read font " << assets.where(font_file) << ": " << (font_bytes->empty() ? "cannot be read" : TTF_GetError()) << "\n";
            font_missing_told = true;
            if (f.fill) TTF_CloseFont(f.fill);
            if (f.outline) TTF_CloseFont(f.outline);
            f = {};
        } else {
            TTF_SetFontOutline(f.outline, f.outline_px);
            TTF_SetFontWrappedAlign(f.fill, TTF_WRAPPED_ALIGN_CENTER);
            TTF_SetFontWrappedAlign(f.outline, TTF_WRAPPED_ALIGN_CENTER);
        }
        font = fonts.emplace(px, f).first;
    }
    if (!font->second.fill) return nullptr;
    // The outline is drawn by a second copy of the font, so the fill sits on top of it.
    SDL_Surface* back = TTF_RenderUTF8_Blended_Wrapped(font->second.outline, item.text.c_str(), kOutline, 0);
    SDL_Surface* front = TTF_RenderUTF8_Blended_Wrapped(font->second.fill, item.text.c_str(), colour, 0);
    if (back && front) {
        SDL_SetSurfaceBlendMode(front, SDL_BLENDMODE_BLEND);
        SDL_Rect at{font->second.outline_px, font->second.outline_px, front->w, front->h};
        SDL_BlitSurface(front, nullptr, back, &at);
    }
    if (front) SDL_FreeSurface(front);
    SDL_Texture* texture = to_texture(renderer, back);
    if (!texture) return nullptr;
    Picture p{texture, 0, 0, frame};
    SDL_QueryTexture(texture, nullptr, nullptr, &p.width, &p.height);
    return &texts.emplace(std::move(key), p).first->second;
}

void Painter::Impl::draw_picture(const engine::DrawItem& item, const Letterbox& box) {
    const float fill = std::clamp(item.fill, 0.0f, 1.0f);
    if (fill <= 0 || item.tint.a <= 0 || item.width == 0 || item.height == 0) return;
    const Picture* p = picture(item, box.scale);
    if (!p) return;
    const Vec2 centre = box.to_output({item.x, item.y});
    const float w = std::abs(item.width) * box.scale, h = std::abs(item.height) * box.scale;
    const bool flip_x = item.width < 0, flip_y = item.height < 0;
    const Rect part = fill_part(fill, item.fill_direction);
    const Rect shown = flipped_part(part, flip_x, flip_y);
    const SDL_Rect src{static_cast<int>(std::lround(part.x * p->width)), static_cast<int>(std::lround(part.y * p->height)),
                       std::max(1, static_cast<int>(std::lround(part.w * p->width))),
                       std::max(1, static_cast<int>(std::lround(part.h * p->height)))};
    const SDL_FRect dst{centre.x - w / 2 + shown.x * w, centre.y - h / 2 + shown.y * h, shown.w * w, shown.h * h};
    SDL_SetTextureColorMod(p->texture, channel(item.tint.r), channel(item.tint.g), channel(item.tint.b));
    SDL_SetTextureAlphaMod(p->texture, channel(item.tint.a));
    const int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
    if (item.rotation == 0 && flip == 0) {
        SDL_RenderCopyF(renderer, p->texture, &src, &dst);
        return;
    }
    // Turning about the whole picture's centre keeps a partly filled picture in place.
    const SDL_FPoint pivot{centre.x - dst.x, centre.y - dst.y};
    SDL_RenderCopyExF(renderer, p->texture, &src, &dst, -item.rotation, &pivot, static_cast<SDL_RendererFlip>(flip));
}

void Painter::Impl::draw_text(const engine::DrawItem& item, const Letterbox& box) {
    if (item.tint.a <= 0) return;
    const Picture* p = text(item, box.scale);
    if (!p) return;
    const Vec2 centre = box.to_output({item.x, item.y});
    const SDL_FRect dst{centre.x - p->width / 2.0f, centre.y - p->height / 2.0f, static_cast<float>(p->width),
                        static_cast<float>(p->height)};
    SDL_SetTextureAlphaMod(p->texture, channel(item.tint.a));
    if (item.rotation == 0) SDL_RenderCopyF(renderer, p->texture, nullptr, &dst);
    else SDL_RenderCopyExF(renderer, p->texture, nullptr, &dst, -item.rotation, nullptr, SDL_FLIP_NONE);
}

void Painter::Impl::forget_unused() {
    if (frame % 120 != 0) return;
    auto sweep = [this](auto& cache) {
        std::erase_if(cache, [this](auto& entry) {
            if (frame - entry.second.used < kForgetAfterFrames) return false;
            SDL_DestroyTexture(entry.second.texture);
            return true;
        });
    };
    sweep(pictures);
    sweep(texts);
}

Painter::Painter(SDL_Renderer* renderer, const engine::SpriteCatalogue& sprites, const engine::AssetReader& assets, std::string font)
    : impl_(std::make_unique<Impl>(renderer, sprites, assets, std::move(font))) {}

Painter::~Painter() = default;

Letterbox Painter::letterbox() const { return impl_->letterbox(); }

std::size_t Painter::cached_pictures() const { return impl_->pictures.size() + impl_->texts.size(); }

void Painter::draw(const engine::DrawList& list) {
    Impl& m = *impl_;
    ++m.frame;
    SDL_Renderer* r = m.renderer;
    const Letterbox box = m.letterbox();
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, kBars.r, kBars.g, kBars.b, kBars.a);
    SDL_RenderClear(r);
    const SDL_Rect screen{static_cast<int>(std::lround(box.left)), static_cast<int>(std::lround(box.top)),
                          static_cast<int>(std::lround(kReferenceWidth * box.scale)),
                          static_cast<int>(std::lround(kReferenceHeight * box.scale))};
    SDL_SetRenderDrawColor(r, channel(list.background.r), channel(list.background.g), channel(list.background.b), 0xFF);
    SDL_RenderFillRect(r, &screen);
    SDL_RenderSetClipRect(r, &screen);
    for (const engine::DrawItem& item : list.items) {
        if (item.kind == engine::DrawItem::Kind::text) m.draw_text(item, box);
        else m.draw_picture(item, box);
    }
    SDL_RenderSetClipRect(r, nullptr);
    m.forget_unused();
}

}  // namespace fc::device
