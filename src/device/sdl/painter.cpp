#include "device/sdl/painter_impl.h"

#include "device/sdl/picture_raster.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace fc::device {

namespace {

constexpr SDL_Color kOutline{0x2B, 0x2D, 0x42, 0xFF};
constexpr SDL_Color kBars{0x1E, 0x1F, 0x2E, 0xFF};
constexpr std::uint64_t kForgetAfterFrames = 300;
constexpr std::uint64_t kLetGoAfter = 2;  // frames after a scene change

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

Painter::Impl::Impl(SDL_Renderer* r, const engine::SpriteCatalogue& s, const engine::AssetReader& a, std::string f)
    : renderer(r), sprites(s), assets(a), font_file(std::move(f)) {
    ttf_ready = TTF_Init() == 0;
    if (!ttf_ready) std::cerr << "frostcup: no text can be drawn: " << TTF_GetError() << "\n";
}

Painter::Impl::~Impl() {
    for (RasterWorkers::Done& d : taken) SDL_FreeSurface(d.pixels);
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

namespace {
// `exact`: rasterised at the output's own scale rather than at the rung, for a picture shown at
// its natural size (backgrounds, most of the art), which is then drawn pixel for pixel.
std::uint64_t picture_key(int sprite, int step, bool exact = false) {
    return (static_cast<std::uint64_t>(sprite) << 16) | (exact ? 0x8000u : 0u) | static_cast<std::uint16_t>(step + 1000);
}
int key_sprite(std::uint64_t key) { return static_cast<int>(key >> 16); }
// Whether any of a picture item shows at all; one that does not needs no pixels.
bool shows_picture(const engine::DrawItem& item) {
    return !(std::clamp(item.fill, 0.0f, 1.0f) <= 0 || item.tint.a <= 0 || item.width == 0 || item.height == 0);
}
constexpr int kNearestSteps = 8;   // how far a picture not ready yet may borrow another size of itself
constexpr int kTakeTogether = 64;  // pictures finished ahead that are worth pages of their own
}  // namespace

void Painter::Impl::give_up(int sprite, const std::string& why) {
    std::cerr << "frostcup: cannot draw picture " << assets.where(sprites.info(sprite).path) << ": " << why << "\n";
    unreadable.insert(sprite);
}

Painter::Impl::Picture Painter::Impl::on(const AtlasPages::Placed& placed, const SDL_Surface* pixels) const {
    Picture p;
    p.texture = placed.page;
    SDL_QueryTexture(placed.page, nullptr, nullptr, &p.page_w, &p.page_h);
    p.width = pixels->w;
    p.height = pixels->h;
    p.used = frame;
    p.x = placed.spot.x;
    p.y = placed.spot.y;
    p.placed = placed;
    return p;
}

void Painter::Impl::make(std::vector<RasterWorkers::Done>& made) {
    std::vector<SDL_Surface*> pixels;
    for (const RasterWorkers::Done& d : made) pixels.push_back(d.pixels);
    const std::vector<AtlasPages::Placed> placed = atlas.put(pixels);
    for (std::size_t i = 0; i < made.size(); ++i) {
        const int sprite = key_sprite(made[i].key);
        if (!placed[i].page) {
            give_up(sprite, SDL_GetError());
        } else {
            auto [at, made_new] = pictures.try_emplace(made[i].key, on(placed[i], made[i].pixels));
            if (!made_new) {
                atlas.release(at->second.placed);
                at->second = on(placed[i], made[i].pixels);
            }
            if (on_made) on_made(at->second, made[i].pixels);
        }
        SDL_FreeSurface(made[i].pixels);
    }
}

const Painter::Impl::Picture* Painter::Impl::make(std::uint64_t key, SDL_Surface* pixels, int sprite) {
    if (!pixels) {
        give_up(sprite, SDL_GetError());
        return nullptr;
    }
    std::vector<RasterWorkers::Done> one{{key, pixels, {}}};
    make(one);
    auto found = pictures.find(key);
    return found == pictures.end() ? nullptr : &found->second;
}

bool Painter::Impl::want(const engine::DrawItem& item, float scale, Want& w) const {
    if (item.sprite < 0 || item.sprite >= sprites.count() || unreadable.contains(item.sprite)) return false;
    const engine::SpriteInfo& info = sprites.info(item.sprite);
    const float natural_w = info.width > 0 ? info.width : std::abs(item.width);
    const float natural_h = info.height > 0 ? info.height : std::abs(item.height);
    int step = 0;
    bool exact = false;
    if (info.vector && natural_w > 0 && natural_h > 0) {
        const float shown = std::max(std::abs(item.width) / natural_w, std::abs(item.height) / natural_h);
        if (shown * scale <= 0) return false;
        step = size_step(info, shown * scale);
        exact = std::abs(shown - 1) < 1e-4f;
    }
    w.sprite = item.sprite;
    w.step = step;
    w.exact = exact;
    w.key = picture_key(item.sprite, step, exact);
    // Within a rung the scale may still change with the window; the first size asked is kept.
    w.raster_step = exact ? 0 : step;
    w.raster_w = exact ? natural_w * scale : natural_w;
    w.raster_h = exact ? natural_h * scale : natural_h;
    const float k = exact || !info.vector ? 1 : std::exp2(static_cast<float>(step) / kStepsPerDoubling);
    w.bytes = static_cast<std::size_t>(std::max(1.0f, w.raster_w * k) * std::max(1.0f, w.raster_h * k)) * 4;
    return true;
}

void Painter::Impl::ask(const Want& w) {
    if (!asked.insert(w.key).second) return;
    workers->ask({w.key, &assets, sprites.info(w.sprite), w.raster_step, w.raster_w, w.raster_h});
    asked_as[w.key] = {w.raster_step, w.raster_w, w.raster_h, w.bytes};
    asked_bytes += w.bytes;
}

const Painter::Impl::Picture* Painter::Impl::picture(const engine::DrawItem& item, float scale) {
    Want w;
    if (!want(item, scale, w)) return nullptr;
    auto found = pictures.find(w.key);
    if (found != pictures.end()) {
        found->second.used = frame;
        return &found->second;
    }
    if (!workers) return make(w.key, rasterise(assets, sprites.info(w.sprite), w.raster_step, w.raster_w, w.raster_h), w.sprite);
    ask(w);
    // A size on its way shows as the nearest size ready, the larger first: a picture that grows
    // or shrinks under a tween keeps moving instead of waiting for each size.
    for (int d = 0; d <= kNearestSteps; ++d)
        for (int near : {w.step + d, w.step - d})
            for (bool other_exact : {false, true}) {
                if (near == w.step && other_exact == w.exact) continue;
                auto other = pictures.find(picture_key(item.sprite, near, other_exact));
                if (other == pictures.end()) continue;
                other->second.used = frame;
                borrowed = true;
                return &other->second;
            }
    missing = true;
    return nullptr;
}

std::size_t Painter::Impl::held_bytes() const {
    std::size_t bytes = asked_bytes;
    for (const auto& [key, p] : pictures) bytes += static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4;
    return bytes;
}

void Painter::Impl::keep_ahead(float scale) {
    if (scale == kept_scale && !ahead_changed) return;
    kept_scale = scale;
    ahead_changed = false;
    kept.clear();
    // In the order wanted, as far as the budget goes: what a later list wants must not crowd out
    // an earlier one's, just because it was made while there was room.
    std::size_t bytes = 0;
    Want w;
    for (const engine::DrawList& list : ahead)
        for (const engine::DrawItem& item : list.items) {
            if (item.kind != engine::DrawItem::Kind::sprite || !want(item, scale, w) || kept.contains(w.key)) continue;
            const auto made = pictures.find(w.key);
            bytes += made == pictures.end() ? w.bytes : static_cast<std::size_t>(made->second.width) * made->second.height * 4;
            if (bytes > kAheadBudget) return;
            kept.insert(w.key);
        }
}

bool Painter::Impl::make_ahead(float scale, std::chrono::steady_clock::time_point until) {
    keep_ahead(scale);
    std::size_t bytes = held_bytes();
    Want w;
    for (const engine::DrawList& list : ahead)
        for (const engine::DrawItem& item : list.items) {
            if (item.kind != engine::DrawItem::Kind::sprite || !want(item, scale, w) || !kept.contains(w.key)) continue;
            if (pictures.contains(w.key) || asked.contains(w.key)) continue;
            if (bytes + w.bytes > kAheadBudget) return false;
            if (workers) {
                ask(w);
            } else {
                // Without threads the pictures are made here, one at a time, while the frame has time left.
                if (std::chrono::steady_clock::now() >= until) return true;
                make(w.key, rasterise(assets, sprites.info(w.sprite), w.raster_step, w.raster_w, w.raster_h), w.sprite);
            }
            bytes += w.bytes;
        }
    return false;
}

void Painter::Impl::make_sparse_pages_again() {
    // A picture kept from a scene that is gone would keep that scene's page: it is made again on
    // a page of its own scene's, and shows from where it is until then. Until then it is held
    // twice, so only while the pictures held stay within the budget.
    std::size_t bytes = held_bytes();
    for (const auto& [key, p] : pictures) {
        if (!atlas.sparse(p.placed) || asked.contains(key)) continue;
        const auto as = asked_as.find(key);
        if (as == asked_as.end() || bytes + as->second.bytes > kAheadBudget) continue;
        bytes += as->second.bytes;
        asked.insert(key);
        workers->ask({key, &assets, sprites.info(key_sprite(key)), as->second.step, as->second.w, as->second.h});
        asked_bytes += as->second.bytes;
    }
}

void Painter::Impl::take_finished(std::size_t most) {
    // Pictures finished together are laid out together, on pages sized to them, but a frame
    // makes no more textures than it has time for: sending a screenful of pixels to new pages
    // takes longer than a frame has to spare.
    for (RasterWorkers::Done& d : workers->take()) taken.push_back(std::move(d));
    std::vector<RasterWorkers::Done> made;
    std::size_t pixels = 0, n = 0;
    for (; n < taken.size(); ++n) {
        RasterWorkers::Done& d = taken[n];
        const std::size_t size = d.pixels ? static_cast<std::size_t>(d.pixels->w) * static_cast<std::size_t>(d.pixels->h) : 0;
        if (!made.empty() && pixels + size > most) break;
        asked.erase(d.key);
        if (const auto as = asked_as.find(d.key); as != asked_as.end()) asked_bytes -= std::min(asked_bytes, as->second.bytes);
        if (d.pixels) {
            pixels += size;
            made.push_back(std::move(d));
            continue;
        }
        give_up(key_sprite(d.key), d.error);
    }
    taken.erase(taken.begin(), taken.begin() + static_cast<std::ptrdiff_t>(n));
    make(made);
    // What they take, made, may be less than was reckoned: more of the lists may fit.
    if (!made.empty()) ahead_changed = true;
}

std::size_t Painter::Impl::pixels_for(std::chrono::steady_clock::duration time) const {
    // Measured with software GL, pages made new included: about 3 ms a million pixels.
    constexpr double kPixelsPerSecond = 300e6;
    return static_cast<std::size_t>(std::max(0.0, std::chrono::duration<double>(time).count() * kPixelsPerSecond));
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
        const auto open = [&] {
            return font_bytes->empty()
                       ? nullptr
                       : TTF_OpenFontRW(SDL_RWFromConstMem(font_bytes->data(), static_cast<int>(font_bytes->size())), 1, px);
        };
        f.fill = open();
        f.outline = open();
        f.outline_px = std::max(1, static_cast<int>(std::lround(px * 0.08f)));
        if (!f.fill || !f.outline) {
            if (!font_missing_told)
                std::cerr << "frostcup: cannot read font " << assets.where(font_file) << ": "
                          << (font_bytes->empty() ? "cannot be read" : TTF_GetError()) << "\n";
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
    // The outline is drawn by a second copy of the font, so the fill sits on top of it. Letters in
    // the outline's own ink get none: it would only thicken them and close the holes of 0, 6, 8
    // and 9 (the grown-ups' gate is written in that ink).
    SDL_Surface* front = TTF_RenderUTF8_Blended_Wrapped(font->second.fill, item.text.c_str(), colour, 0);
    const bool outlined = colour.r != kOutline.r || colour.g != kOutline.g || colour.b != kOutline.b;
    SDL_Surface* whole = front;
    if (outlined) {
        whole = TTF_RenderUTF8_Blended_Wrapped(font->second.outline, item.text.c_str(), kOutline, 0);
        if (whole && front) {
            SDL_SetSurfaceBlendMode(front, SDL_BLENDMODE_BLEND);
            SDL_Rect at{font->second.outline_px, font->second.outline_px, front->w, front->h};
            SDL_BlitSurface(front, nullptr, whole, &at);
        }
        if (front) SDL_FreeSurface(front);
    }
    const AtlasPages::Placed placed = whole ? atlas.put({whole}, true).front() : AtlasPages::Placed{};
    if (!placed.page) {
        if (whole) SDL_FreeSurface(whole);
        return nullptr;
    }
    const Picture* made = &texts.emplace(std::move(key), on(placed, whole)).first->second;
    if (on_made) on_made(*made, whole);
    SDL_FreeSurface(whole);
    return made;
}

bool Painter::Impl::place(const engine::DrawItem& item, const Letterbox& box, Quad& q) {
    const Vec2 centre = box.to_output({item.x, item.y});
    if (item.kind == engine::DrawItem::Kind::text) {
        if (item.tint.a <= 0) return false;
        q.picture = text(item, box.scale);
        if (!q.picture) return false;
        const float w = static_cast<float>(q.picture->width), h = static_cast<float>(q.picture->height);
        q.src = {0, 0, q.picture->width, q.picture->height};
        q.dst = {centre.x - w / 2.0f, centre.y - h / 2.0f, w, h};
        q.angle = -item.rotation;
        q.pivot = {w / 2, h / 2};
        q.flip = SDL_FLIP_NONE;
        q.colour = {255, 255, 255, channel(item.tint.a)};
        q.whole = true;
        return true;
    }
    if (!shows_picture(item)) return false;
    const float fill = std::clamp(item.fill, 0.0f, 1.0f);
    const Picture* p = picture(item, box.scale);
    if (!p) return false;
    const float w = std::abs(item.width) * box.scale, h = std::abs(item.height) * box.scale;
    const bool flip_x = item.width < 0, flip_y = item.height < 0;
    const Rect part = fill_part(fill, item.fill_direction);
    const Rect shown = flipped_part(part, flip_x, flip_y);
    q.picture = p;
    q.src = {static_cast<int>(std::lround(part.x * p->width)), static_cast<int>(std::lround(part.y * p->height)),
             std::max(1, static_cast<int>(std::lround(part.w * p->width))), std::max(1, static_cast<int>(std::lround(part.h * p->height)))};
    q.dst = {centre.x - w / 2 + shown.x * w, centre.y - h / 2 + shown.y * h, shown.w * w, shown.h * h};
    q.angle = -item.rotation;
    // Turning about the whole picture's centre keeps a partly filled picture in place.
    q.pivot = {centre.x - q.dst.x, centre.y - q.dst.y};
    q.flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
    q.colour = {channel(item.tint.r), channel(item.tint.g), channel(item.tint.b), channel(item.tint.a)};
    q.whole = false;
    return true;
}

void Painter::Impl::copy(const Quad& q) {
    SDL_Texture* t = q.picture->texture;
    SDL_SetTextureColorMod(t, q.colour.r, q.colour.g, q.colour.b);
    SDL_SetTextureAlphaMod(t, q.colour.a);
    const SDL_Rect src = on_page(q).src;
    if (q.angle == 0 && q.flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer, t, &src, &q.dst);
        return;
    }
    SDL_RenderCopyExF(renderer, t, &src, &q.dst, q.angle, q.whole ? nullptr : &q.pivot, static_cast<SDL_RendererFlip>(q.flip));
}

QuadCopy Painter::Impl::on_page(const Quad& q) const {
    const Picture& p = *q.picture;
    const SDL_Rect src = q.whole ? SDL_Rect{p.x, p.y, p.width, p.height} : SDL_Rect{p.x + q.src.x, p.y + q.src.y, q.src.w, q.src.h};
    return {src, q.dst, q.angle, q.pivot, q.flip, q.colour};
}

void Painter::Impl::draw_batched(const std::vector<Quad>& list) {
    SDL_Texture* page = nullptr;
    auto flush = [&] {
        if (vertices.empty()) return;
        const std::size_t quads = vertices.size() / 4;
        quad_indices(quads, indices);
        SDL_RenderGeometry(renderer, page, vertices.data(), static_cast<int>(vertices.size()), indices.data(), static_cast<int>(quads * 6));
        vertices.clear();
    };
    for (const Quad& q : list) {
        if (q.picture->texture != page) {
            flush();
            page = q.picture->texture;
        }
        add_quad(on_page(q), q.picture->page_w, q.picture->page_h, vertices);
    }
    flush();
}

void Painter::Impl::forget_unused(bool scene_changed) {
    // Pictures of a scene that is gone go once the next scene has shown for a few frames, but for
    // those made ahead; within a scene, the sizes a tween passed through go after a while.
    if (!scene_changed && frame % 60 != 0) return;
    auto sweep = [this, scene_changed](auto& cache, const auto& keep) {
        std::erase_if(cache, [&](auto& entry) {
            const std::uint64_t idle = frame - entry.second.used;
            if (scene_changed ? idle <= kLetGoAfter : idle < kForgetAfterFrames) return false;
            if (keep(entry.first)) return false;
            atlas.release(entry.second.placed);
            return true;
        });
    };
    // Pictures made ahead stay for as long as the scene on screen or one it leads to may show them.
    sweep(pictures, [this](std::uint64_t key) { return kept.contains(key); });
    sweep(texts, [](const std::string&) { return false; });
    std::erase_if(asked_as, [this](const auto& entry) { return !pictures.contains(entry.first) && !asked.contains(entry.first); });
}

void Painter::Impl::paint(const std::vector<Quad>& list, SDL_Color background, const Letterbox& box) {
    SDL_Renderer* r = renderer;
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    const SDL_Rect screen{static_cast<int>(std::lround(box.left)), static_cast<int>(std::lround(box.top)),
                          static_cast<int>(std::lround(kReferenceWidth * box.scale)),
                          static_cast<int>(std::lround(kReferenceHeight * box.scale))};
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(r, &out_w, &out_h);
    // Where the picture fills the whole output there are no bars to paint: one fill instead of
    // two full-screen ones, which is what a fill-bound phone pays for.
    if (screen.x > 0 || screen.y > 0 || screen.w < out_w || screen.h < out_h) {
        SDL_SetRenderDrawColor(r, kBars.r, kBars.g, kBars.b, kBars.a);
        SDL_RenderClear(r);
        SDL_SetRenderDrawColor(r, background.r, background.g, background.b, 0xFF);
        SDL_RenderFillRect(r, &screen);
    } else {
        SDL_SetRenderDrawColor(r, background.r, background.g, background.b, 0xFF);
        SDL_RenderClear(r);
    }
    SDL_RenderSetClipRect(r, &screen);
    atlas.begin_frame();
    for (const Quad& q : list) atlas.drawn(q.picture->placed);
    if (software) {
        for (const Quad& q : list) copy(q);
    } else {
        draw_batched(list);
    }
    SDL_RenderSetClipRect(r, nullptr);
}

Painter::Painter(SDL_Renderer* renderer, const engine::SpriteCatalogue& sprites, const engine::AssetReader& assets, std::string font)
    : impl_(std::make_unique<Impl>(renderer, sprites, assets, std::move(font))) {}

Painter::~Painter() = default;

Letterbox Painter::letterbox() const { return impl_->letterbox(); }

std::size_t Painter::cached_pictures() const { return impl_->pictures.size() + impl_->texts.size(); }

void Painter::rasterise_ahead() {
    if (!impl_->workers) impl_->workers = std::make_unique<RasterWorkers>(raster_threads());
}

bool Painter::repainted() const { return impl_->repainted; }

void Painter::use_renderer(SDL_Renderer* renderer) {
    impl_->renderer = renderer;
    impl_->software = software_renderer(renderer);
    impl_->atlas.use_renderer(renderer, impl_->software);
}

void Painter::ask_ahead(const engine::DrawList& list, const Letterbox& box) {
    rasterise_ahead();
    for (const engine::DrawItem& item : list.items)
        if (item.kind != engine::DrawItem::Kind::text && shows_picture(item)) impl_->picture(item, box.scale);
    impl_->missing = false;
}

void Painter::make_ahead(std::vector<engine::DrawList> lists) {
    impl_->ahead = std::move(lists);
    impl_->ahead_changed = true;
}

void Painter::use_spare_time(std::chrono::steady_clock::time_point until) {
    Impl& m = *impl_;
    if (!m.renderer) return;
    m.make_ahead(m.letterbox().scale, until);
    if (!m.workers) return;
    m.workers->work_until(until, m.needs_now);
    // Pictures finished together are laid out together: taken once the workers are through, or
    // once enough are waiting, rather than one at a time onto pages of their own.
    const bool ready = !m.taken.empty() || m.workers->finished() >= kTakeTogether || (m.workers->finished() > 0 && m.workers->idle());
    if (ready) m.take_finished(m.pixels_for(until - std::chrono::steady_clock::now()));
}

bool Painter::draw(const engine::DrawList& list) {
    Impl& m = *impl_;
    ++m.frame;
    const Letterbox box = m.letterbox();
    // A frame that lacked a picture makes one at least; the rest are made in the time frames leave.
    if (m.workers && m.needs_now) m.take_finished(0);
    m.keep_ahead(box.scale);
    for (int pass = 0;; ++pass) {
        m.missing = false;
        m.borrowed = false;
        m.quads.clear();
        Impl::Quad q;
        for (const engine::DrawItem& item : list.items)
            if (m.place(item, box, q)) m.quads.push_back(q);
        // Pictures asked for ahead at a size the output did not get only stand in for the right
        // ones once something shows: the first frame is drawn as it would be without them.
        // Afterwards a frame never waits: it shows what is ready, and the rest as it comes.
        const bool waits = !m.anything_shown && (m.missing || m.borrowed);
        if (!waits || pass > 0) break;
        // Before the first frame there is nothing to keep up, so the start waits for its pictures.
        m.workers->wait_until_idle();
        m.take_finished(SIZE_MAX);
    }
    m.needs_now = m.missing || m.borrowed;
    const SDL_Color background{channel(list.background.r), channel(list.background.g), channel(list.background.b), 0xFF};
    m.paint(m.quads, background, box);
    m.repainted = true;
    const bool scene_changed = m.anything_shown && list.scene_load != m.scene_load;
    m.anything_shown = true;
    m.scene_load = list.scene_load;
    // The pictures of the scene that is gone go a few frames after the new one first showed:
    // letting go of textures the frames just sent still draw from would make this frame wait
    // for them, on the frame that is already the busiest.
    if (scene_changed) m.scene_came = m.frame;
    const bool let_go = m.scene_came != 0 && m.frame == m.scene_came + kLetGoAfter;
    m.forget_unused(let_go);
    if (let_go && m.workers) m.make_sparse_pages_again();
    return true;
}

}  // namespace fc::device
