#include "device/sdl/atlas_packer.h"

#include <algorithm>
#include <numeric>

namespace fc::device {

AtlasPacker::AtlasPacker(int side, int margin) : side_(side), margin_(margin) {}

std::size_t AtlasPacker::live_pages() const {
    return static_cast<std::size_t>(std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.live; }));
}

bool AtlasPacker::live(int page) const {
    return page >= 0 && page < static_cast<int>(pages_.size()) && pages_[static_cast<std::size_t>(page)].live;
}

double AtlasPacker::filled(int page) const {
    if (!live(page)) return 0;
    const Page& p = pages_[static_cast<std::size_t>(page)];
    return static_cast<double>(p.area) / (static_cast<double>(p.w) * p.h);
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
    // Else the lowest row it fits on, so short pictures do not use up tall rows; else a new row.
    Shelf* shelf = nullptr;
    for (Shelf& s : page.shelves)
        if (s.h >= h && page.w - s.used_w >= w && (!shelf || s.h < shelf->h)) shelf = &s;
    if (!shelf) {
        if (page.next_y + h > page.h || w > page.w) return false;
        page.shelves.push_back({page.next_y, h, 0});
        page.next_y += h;
        shelf = &page.shelves.back();
    }
    out = {shelf->used_w, shelf->y, w, h};
    // What the row leaves below a shorter picture is a room of its own for a later one.
    if (shelf->h - h >= kSmallestRoom) page.free.push_back({shelf->used_w, shelf->y + h, w, shelf->h - h});
    shelf->used_w += w;
    return true;
}

int AtlasPacker::open(int w, int h) {
    auto gone = std::find_if(pages_.begin(), pages_.end(), [](const Page& p) { return !p.live; });
    if (gone == pages_.end()) gone = pages_.insert(pages_.end(), Page{});
    *gone = Page{};
    gone->w = w;
    gone->h = h;
    gone->next_y = h;  // no rows to add: a page is laid out when it opens
    gone->live = true;
    return static_cast<int>(gone - pages_.begin());
}

std::vector<AtlasSpot> AtlasPacker::place(const std::vector<AtlasSize>& pictures, const std::function<bool(int page)>& may_take) {
    std::vector<AtlasSpot> spots(pictures.size());
    auto take = [&](std::size_t i, int page, const Room& room) {
        ++pages_[static_cast<std::size_t>(page)].pictures;
        pages_[static_cast<std::size_t>(page)].area += static_cast<long>(room.w) * room.h;
        spots[i] = {page, room.x + margin_, room.y + margin_, room.x, room.y, room.w, room.h};
    };
    // The tallest first, so that rows are filled with pictures of about their height.
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return pictures[a].h > pictures[b].h; });
    std::vector<std::size_t> rest;
    for (std::size_t i : order) {
        const int w = pictures[i].w + 2 * margin_, h = pictures[i].h + 2 * margin_;
        Room room{};
        int page = -1;
        for (std::size_t p = 0; p < pages_.size() && page < 0; ++p)
            if (pages_[p].live && filled(static_cast<int>(p)) >= kDraining && (!may_take || may_take(static_cast<int>(p))) &&
                fit(pages_[p], w, h, room))
                page = static_cast<int>(p);
        if (page >= 0) {
            take(i, page, room);
        } else if (w > side_ || h > side_) {
            take(i, open(w, h), {0, 0, w, h});
        } else {
            rest.push_back(i);
        }
    }
    // The others in rows on new pages, each page cut down to the rows it holds.
    for (std::size_t next = 0; next < rest.size();) {
        Page layout;
        layout.w = layout.h = side_;
        std::vector<std::pair<std::size_t, Room>> on_page;
        for (Room room{}; next < rest.size(); ++next) {
            const std::size_t i = rest[next];
            if (!fit(layout, pictures[i].w + 2 * margin_, pictures[i].h + 2 * margin_, room)) break;
            on_page.emplace_back(i, room);
        }
        layout.w = 0;
        for (const Shelf& row : layout.shelves) layout.w = std::max(layout.w, row.used_w);
        layout.h = layout.next_y;
        const int page = open(layout.w, layout.h);
        Page& opened = pages_[static_cast<std::size_t>(page)];
        opened.shelves = std::move(layout.shelves);
        opened.free = std::move(layout.free);
        opened.next_y = layout.next_y;
        for (const auto& [i, room] : on_page) take(i, page, room);
    }
    return spots;
}

bool AtlasPacker::release(const AtlasSpot& spot) {
    if (!live(spot.page)) return false;
    Page& page = pages_[static_cast<std::size_t>(spot.page)];
    page.area -= static_cast<long>(spot.room_w) * spot.room_h;
    if (--page.pictures > 0) {
        page.free.push_back({spot.room_x, spot.room_y, spot.room_w, spot.room_h});
        return false;
    }
    page = Page{};
    return true;
}

}  // namespace fc::device
