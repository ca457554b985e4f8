#include "device/sdl/picture_cache.h"

#include <algorithm>
#include <cmath>

#include "device/sdl/picture_raster.h"

namespace fc::device {

namespace {
// `exact`: rasterised at the output's own scale rather than at the rung, for a picture shown at
// its natural size (backgrounds, most of the art), which is then drawn pixel for pixel.
std::uint64_t picture_key(int sprite, int step, bool exact = false) {
    return (static_cast<std::uint64_t>(sprite) << 16) | (exact ? 0x8000u : 0u) | static_cast<std::uint16_t>(step + 1000);
}
int key_sprite(std::uint64_t key) { return static_cast<int>(key >> 16); }
constexpr int kNearestSteps = 8;   // how far a picture not ready yet may borrow another size of itself
constexpr int kTakeTogether = 64;  // pictures finished ahead that are worth pages of their own
// Pixels finished ahead that are worth pages of their own even when fewer: a scene's pictures
// waiting until 64 are through would all be held twice, as pixels and then as textures.
constexpr std::size_t kTakeTogetherBytes = 4u << 20;
}  // namespace

bool shows_picture(const engine::DrawItem& item) {
    return !(std::clamp(item.fill, 0.0f, 1.0f) <= 0 || item.tint.a <= 0 || item.width == 0 || item.height == 0);
}

PictureCache::PictureCache(const engine::SpriteCatalogue& sprites, const engine::AssetReader& assets, AtlasPages& atlas, DeviceLog& log)
    : sprites_(sprites), assets_(assets), atlas_(atlas), log_(log) {}

PictureCache::~PictureCache() {
    for (RasterWorkers::Done& d : taken_) SDL_FreeSurface(d.pixels);
}

void PictureCache::rasterise_ahead() {
    if (!workers_) workers_ = std::make_unique<RasterWorkers>(raster_threads());
}

void PictureCache::give_up(int sprite, const std::string& why) {
    log_.error("cannot draw picture " + assets_.where(sprites_.info(sprite).path) + ": " + why);
    unreadable_.insert(sprite);
}

void PictureCache::make(std::vector<RasterWorkers::Done>& made) {
    std::vector<SDL_Surface*> pixels;
    for (const RasterWorkers::Done& d : made) pixels.push_back(d.pixels);
    const std::vector<AtlasPages::Placed> placed = atlas_.put(pixels);
    for (std::size_t i = 0; i < made.size(); ++i) {
        const int sprite = key_sprite(made[i].key);
        if (!placed[i].page) {
            give_up(sprite, SDL_GetError());
        } else {
            auto [at, made_new] = pictures_.try_emplace(made[i].key, page_picture(placed[i], made[i].pixels, frame_));
            if (!made_new) {
                atlas_.release(at->second.placed);
                at->second = page_picture(placed[i], made[i].pixels, frame_);
            }
            if (on_made_) on_made_(at->second, made[i].pixels);
        }
        SDL_FreeSurface(made[i].pixels);
    }
}

const PagePicture* PictureCache::make(std::uint64_t key, SDL_Surface* pixels, int sprite) {
    if (!pixels) {
        give_up(sprite, SDL_GetError());
        return nullptr;
    }
    std::vector<RasterWorkers::Done> one{{key, pixels, {}}};
    make(one);
    auto found = pictures_.find(key);
    return found == pictures_.end() ? nullptr : &found->second;
}

bool PictureCache::want(const engine::DrawItem& item, float scale, Want& w) const {
    if (item.sprite < 0 || item.sprite >= sprites_.count() || unreadable_.contains(item.sprite)) return false;
    const engine::SpriteInfo& info = sprites_.info(item.sprite);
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

void PictureCache::ask(const Want& w) {
    if (!asked_.insert(w.key).second) return;
    workers_->ask({w.key, &assets_, sprites_.info(w.sprite), w.raster_step, w.raster_w, w.raster_h});
    asked_as_[w.key] = {w.raster_step, w.raster_w, w.raster_h, w.bytes};
    asked_bytes_ += w.bytes;
}

const PagePicture* PictureCache::picture(const engine::DrawItem& item, float scale) {
    Want w;
    if (!want(item, scale, w)) return nullptr;
    auto found = pictures_.find(w.key);
    if (found != pictures_.end()) {
        found->second.used = frame_;
        return &found->second;
    }
    if (!workers_) return make(w.key, rasterise(assets_, sprites_.info(w.sprite), w.raster_step, w.raster_w, w.raster_h), w.sprite);
    ask(w);
    // A size on its way shows as the nearest size ready, the larger first: a picture that grows
    // or shrinks under a tween keeps moving instead of waiting for each size.
    for (int d = 0; d <= kNearestSteps; ++d)
        for (int near : {w.step + d, w.step - d})
            for (bool other_exact : {false, true}) {
                if (near == w.step && other_exact == w.exact) continue;
                auto other = pictures_.find(picture_key(item.sprite, near, other_exact));
                if (other == pictures_.end()) continue;
                other->second.used = frame_;
                ++lacking_;
                return &other->second;
            }
    ++lacking_;
    return nullptr;
}

std::size_t PictureCache::held_bytes() const {
    std::size_t bytes = asked_bytes_;
    for (const RasterWorkers::Done& d : taken_)
        if (d.pixels) bytes += static_cast<std::size_t>(d.pixels->w) * static_cast<std::size_t>(d.pixels->h) * 4;
    for (const auto& [key, p] : pictures_) bytes += static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4;
    return bytes;
}

void PictureCache::keep_ahead(float scale) {
    if (scale == kept_scale_ && !ahead_changed_) return;
    kept_scale_ = scale;
    ahead_changed_ = false;
    kept_.clear();
    // In the order wanted, as far as the budget goes: what a later list wants must not crowd out
    // an earlier one's, just because it was made while there was room.
    std::size_t bytes = 0;
    Want w;
    for (const engine::DrawList& list : ahead_)
        for (const engine::DrawItem& item : list.items) {
            if (item.kind != engine::DrawItem::Kind::sprite || !want(item, scale, w) || kept_.contains(w.key)) continue;
            const auto made = pictures_.find(w.key);
            bytes += made == pictures_.end() ? w.bytes : static_cast<std::size_t>(made->second.width) * made->second.height * 4;
            if (bytes > kAheadBudget) return;
            kept_.insert(w.key);
        }
}

bool PictureCache::make_ahead(float scale, std::chrono::steady_clock::time_point until) {
    keep_ahead(scale);
    std::size_t bytes = held_bytes();
    Want w;
    for (const engine::DrawList& list : ahead_)
        for (const engine::DrawItem& item : list.items) {
            if (item.kind != engine::DrawItem::Kind::sprite || !want(item, scale, w) || !kept_.contains(w.key)) continue;
            if (pictures_.contains(w.key) || asked_.contains(w.key)) continue;
            if (bytes + w.bytes > kAheadBudget) return false;
            if (workers_) {
                ask(w);
            } else {
                // Without threads the pictures are made here, one at a time, while the frame has time left.
                if (std::chrono::steady_clock::now() >= until) return true;
                make(w.key, rasterise(assets_, sprites_.info(w.sprite), w.raster_step, w.raster_w, w.raster_h), w.sprite);
            }
            bytes += w.bytes;
        }
    return false;
}

void PictureCache::make_sparse_pages_again() {
    if (!workers_) return;
    // Until it is made again it is held twice, so only while the pictures held stay within the budget.
    std::size_t bytes = held_bytes();
    for (const auto& [key, p] : pictures_) {
        if (!atlas_.sparse(p.placed) || asked_.contains(key)) continue;
        const auto as = asked_as_.find(key);
        if (as == asked_as_.end() || bytes + as->second.bytes > kAheadBudget) continue;
        bytes += as->second.bytes;
        asked_.insert(key);
        workers_->ask({key, &assets_, sprites_.info(key_sprite(key)), as->second.step, as->second.w, as->second.h});
        asked_bytes_ += as->second.bytes;
    }
}

void PictureCache::take_finished(std::size_t most) {
    // Pictures finished together are laid out together, on pages sized to them, but a frame
    // makes no more textures than it has time for: sending a screenful of pixels to new pages
    // takes longer than a frame has to spare.
    for (RasterWorkers::Done& d : workers_->take()) taken_.push_back(std::move(d));
    std::vector<RasterWorkers::Done> made;
    std::size_t pixels = 0, n = 0;
    for (; n < taken_.size(); ++n) {
        RasterWorkers::Done& d = taken_[n];
        const std::size_t size = d.pixels ? static_cast<std::size_t>(d.pixels->w) * static_cast<std::size_t>(d.pixels->h) : 0;
        if (!made.empty() && pixels + size > most) break;
        asked_.erase(d.key);
        if (const auto as = asked_as_.find(d.key); as != asked_as_.end()) asked_bytes_ -= std::min(asked_bytes_, as->second.bytes);
        if (d.pixels) {
            pixels += size;
            made.push_back(std::move(d));
            continue;
        }
        give_up(key_sprite(d.key), d.error);
    }
    taken_.erase(taken_.begin(), taken_.begin() + static_cast<std::ptrdiff_t>(n));
    make(made);
    // What they take, made, may be less than was reckoned: more of the lists may fit.
    if (!made.empty()) ahead_changed_ = true;
}

namespace {
// The pixels that can be made into textures in `time`: measured with software GL, pages made
// new included, about 3 ms a million pixels.
std::size_t pixels_for(std::chrono::steady_clock::duration time) {
    constexpr double kPixelsPerSecond = 300e6;
    return static_cast<std::size_t>(std::max(0.0, std::chrono::duration<double>(time).count() * kPixelsPerSecond));
}
}  // namespace

void PictureCache::before_frame(std::uint64_t frame, float scale) {
    frame_ = frame;
    // A frame that lacked a picture makes one at least; the rest are made in the time frames leave.
    if (workers_ && needs_now_) take_finished(0);
    keep_ahead(scale);
}

void PictureCache::wait_for_workers() {
    workers_->wait_until_idle();
    take_finished(SIZE_MAX);
}

void PictureCache::ask_ahead(const engine::DrawList& list, float scale) {
    rasterise_ahead();
    for (const engine::DrawItem& item : list.items)
        if (item.kind != engine::DrawItem::Kind::text && shows_picture(item)) picture(item, scale);
    lacking_ = 0;
}

void PictureCache::make_ahead(std::vector<engine::DrawList> lists) {
    ahead_ = std::move(lists);
    ahead_changed_ = true;
}

void PictureCache::use_spare_time(float scale, std::chrono::steady_clock::time_point until) {
    make_ahead(scale, until);
    if (!workers_) return;
    workers_->work_until(until, needs_now_);
    // Pictures finished together are laid out together: taken once the workers are through, or
    // once enough are waiting, rather than one at a time onto pages of their own.
    const bool ready = !taken_.empty() || workers_->finished() >= kTakeTogether || workers_->finished_bytes() >= kTakeTogetherBytes ||
                       (workers_->finished() > 0 && workers_->idle());
    if (ready) take_finished(pixels_for(until - std::chrono::steady_clock::now()));
}

void PictureCache::forget_unused(bool scene_changed) {
    if (!sweep_due(frame_, scene_changed)) return;
    // Pictures made ahead stay for as long as the scene on screen or one it leads to may show them.
    forget_idle(pictures_, atlas_, frame_, scene_changed, [this](std::uint64_t key) { return kept_.contains(key); });
    std::erase_if(asked_as_, [this](const auto& entry) { return !pictures_.contains(entry.first) && !asked_.contains(entry.first); });
}

}  // namespace fc::device
