/*
 * Turns a draw list into textured copies and paints them in one batch. draw() numbers the frame,
 * has place() turn the items into quads in list order, hands these to the batcher and then forgets
 * idle pictures. A quad only points at a picture owned by a cache, so painting has to come before
 * forgetting.
 */
#include "device/sdl/painter.h"

#include <algorithm>
#include <cmath>

#include "device/sdl/painter_parts.h"

namespace fc::device {

Letterbox Painter::Impl::letterbox() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(batcher.renderer(), &w, &h);
    return Letterbox::fit(static_cast<float>(w), static_cast<float>(h));
}

// Fills `q` completely whenever it returns true, which lets draw() reuse one Quad for the whole
// list.
bool Painter::Impl::place(const engine::DrawItem& item, const Letterbox& box, Quad& q) {
    const Vec2 centre = box.to_output({item.x, item.y});
    if (item.kind == engine::DrawItem::Kind::text) {
        if (item.tint.a <= 0) return false;
        q.picture = texts.text(item, box.scale, frames.now());
        if (!q.picture) return false;
        const float w = static_cast<float>(q.picture->width), h = static_cast<float>(q.picture->height);
        q.src = {0, 0, q.picture->width, q.picture->height};
        // A text picture is already made for this scale, so it lands at its own pixel size,
        // centred on the item.
        q.dst = {centre.x - w / 2.0f, centre.y - h / 2.0f, w, h};
        q.angle = -item.rotation;
        q.pivot = {w / 2, h / 2};
        q.flip = SDL_FLIP_NONE;
        q.colour = {255, 255, 255, colour_byte(item.tint.a)};
        q.whole = true;
        return true;
    }
    // Checked before the cache is asked, because that lookup may rasterise a picture or send it to
    // the workers.
    if (!shows_picture(item)) return false;
    const float fill = std::clamp(item.fill, 0.0f, 1.0f);
    const PagePicture* p = pictures.picture(item, box.scale);
    if (!p) return false;
    const float w = std::abs(item.width) * box.scale, h = std::abs(item.height) * box.scale;
    const bool flip_x = item.width < 0, flip_y = item.height < 0;
    const Rect part = fill_part(fill, item.fill_direction);
    // The source keeps the unflipped part, as SDL mirrors pixels only within the destination; the
    // part's place in the whole picture has to be mirrored separately.
    const Rect shown = flipped_part(part, flip_x, flip_y);
    q.picture = p;
    // A thin part may round to no pixels, as 0.004 of 100 does, so at least one is copied.
    q.src = {static_cast<int>(std::lround(part.x * p->width)), static_cast<int>(std::lround(part.y * p->height)),
             std::max(1, static_cast<int>(std::lround(part.w * p->width))), std::max(1, static_cast<int>(std::lround(part.h * p->height)))};
    // With centre.x 400, w 200 and a shown part starting at 0.75 and 0.25 wide, dst.x is 450, its
    // width 50 and the pivot's x -50.
    q.dst = {centre.x - w / 2 + shown.x * w, centre.y - h / 2 + shown.y * h, shown.w * w, shown.h * h};
    q.angle = -item.rotation;
    // Turning about the whole picture's centre keeps a partly filled picture in place.
    q.pivot = {centre.x - q.dst.x, centre.y - q.dst.y};
    q.flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
    q.colour = {colour_byte(item.tint.r), colour_byte(item.tint.g), colour_byte(item.tint.b), colour_byte(item.tint.a)};
    q.whole = false;
    return true;
}

Painter::Painter(SDL_Renderer* renderer, const engine::SpriteCatalogue& sprites, const engine::AssetReader& assets, std::string font)
    : impl_(std::make_unique<Impl>(renderer, sprites, assets, std::move(font))) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
Painter::~Painter() = default;

Letterbox Painter::letterbox() const { return impl_->letterbox(); }

std::size_t Painter::cached_pictures() const { return impl_->pictures.size() + impl_->texts.size(); }

int Painter::lacking_pictures() const { return impl_->pictures.lacking_count(); }

void Painter::rasterise_ahead() { impl_->pictures.rasterise_ahead(); }

bool Painter::repainted() const { return impl_->repainted; }

void Painter::log_to(engine::LogStore& log) { impl_->log.log_to(log); }

void Painter::use_renderer(SDL_Renderer* renderer) { impl_->batcher.use_renderer(renderer); }

void Painter::ask_ahead(const engine::DrawList& list, const Letterbox& box) { impl_->pictures.ask_ahead(list, box.scale); }

void Painter::make_ahead(std::vector<engine::DrawList> lists) { impl_->pictures.make_ahead(std::move(lists)); }

void Painter::use_spare_time(std::chrono::steady_clock::time_point until) {
    // A painter may still be without its renderer, and the scale comes from that renderer's
    // output.
    if (!impl_->batcher.renderer()) return;
    impl_->pictures.use_spare_time(impl_->letterbox().scale, until);
}

bool Painter::draw(const engine::DrawList& list) {
    Impl& m = *impl_;
    const std::uint64_t frame = m.frames.next();
    const Letterbox box = m.letterbox();
    m.pictures.before_frame(frame, box.scale);
    // At most two passes: the second replaces quads that lacked a picture or borrowed another
    // size, and is accepted even if some are still lacking.
    for (int pass = 0;; ++pass) {
        m.pictures.start_placing();
        m.quads.clear();
        Quad q;
        for (const engine::DrawItem& item : list.items)
            if (m.place(item, box, q)) m.quads.push_back(q);
        // Pictures asked for ahead at a size the output did not get only stand in for the right
        // ones once something shows: the first frame is drawn as it would be without them.
        // Afterwards a frame never waits: it shows what is ready, and the rest as it comes.
        const bool waits = !m.frames.anything_shown() && m.pictures.lacking();
        if (!waits || pass > 0) break;
        // Before the first frame there is nothing to keep up, so the start waits for its pictures.
        m.pictures.wait_for_workers();
    }
    m.pictures.after_frame();
    const SDL_Color background{colour_byte(list.background.r), colour_byte(list.background.g), colour_byte(list.background.b), 0xFF};
    m.batcher.paint(m.quads, background, box);
    m.repainted = true;
    // Comes after the loop, since it marks something as shown. For a scene first shown in frame
    // 100 this is true in 102: a picture last used in 99 has been idle for 3 frames and may go,
    // one used in 100 stays.
    const bool let_go = m.frames.shown(list.scene_load);
    m.pictures.forget_unused(let_go);
    m.texts.forget_unused(frame, let_go);
    if (let_go) m.pictures.make_sparse_pages_again();
    return true;
}

}  // namespace fc::device
