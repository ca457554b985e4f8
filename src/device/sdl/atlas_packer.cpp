#include "device/sdl/atlas_packer.h"

#include <algorithm>

namespace fc::device {

AtlasPacker::AtlasPacker(int side, int margin) : side_(side), margin_(margin) {}

std::size_t AtlasPacker::live_pages() const {
    return static_cast<std::size_t>(std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.live; }));
}

bool AtlasPacker::fit(Page& page, int w, int h, Room& out) {
    // A room given back is used again when it is the smallest that takes the picture.
    auto best = page.free.end();
    for (auto r = page.free.begin(); r != page.free.end(); ++r)
        if (r->w >= w && r->h >= h && (best == page.free.end() || r->w * r->h < best->w * best->h)) best = r;
    if (best != page.free.end()) {
        out = *best;
        page.free.erase(best);
        return true;
    }
    // Else the lowest shelf it fits on, so short pictures do not use up tall rows.
    Shelf* shelf = nullptr;
    for (Shelf& s : page.shelves)
        if (s.h >= h && side_ - s.used_w >= w && (!shelf || s.h < shelf->h)) shelf = &s;
    if (!shelf) {
        if (page.next_y + h > page.h) return false;
        page.shelves.push_back({page.next_y, h, 0});
        page.next_y += h;
        shelf = &page.shelves.back();
    }
    out = {shelf->used_w, shelf->y, w, shelf->h};
    shelf->used_w += w;
    return true;
}

int AtlasPacker::open(int w, int h, bool own) {
    auto gone = std::find_if(pages_.begin(), pages_.end(), [](const Page& p) { return !p.live; });
    if (gone == pages_.end()) gone = pages_.insert(pages_.end(), Page{});
    *gone = Page{};
    gone->w = w;
    gone->h = h;
    gone->live = true;
    gone->own = own;
    return static_cast<int>(gone - pages_.begin());
}

AtlasSpot AtlasPacker::place(int w, int h) {
    const int rw = w + 2 * margin_, rh = h + 2 * margin_;
    Room room{0, 0, rw, rh};
    int page = -1;
    if (rw > side_ / 2 || rh > side_ / 2) {
        page = open(rw, rh, true);
    } else {
        for (std::size_t i = 0; i < pages_.size() && page < 0; ++i)
            if (pages_[i].live && !pages_[i].own && fit(pages_[i], rw, rh, room)) page = static_cast<int>(i);
        if (page < 0) {
            page = open(side_, side_, false);
            fit(pages_[static_cast<std::size_t>(page)], rw, rh, room);
        }
    }
    ++pages_[static_cast<std::size_t>(page)].pictures;
    return {page, room.x + margin_, room.y + margin_, room.x, room.y, room.w, room.h};
}

bool AtlasPacker::release(const AtlasSpot& spot) {
    if (spot.page < 0 || spot.page >= static_cast<int>(pages_.size())) return false;
    Page& page = pages_[static_cast<std::size_t>(spot.page)];
    if (!page.live) return false;
    if (--page.pictures > 0) {
        page.free.push_back({spot.room_x, spot.room_y, spot.room_w, spot.room_h});
        return false;
    }
    page = Page{};
    return true;
}

}  // namespace fc::device
