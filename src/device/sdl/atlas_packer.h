#pragma once
// Where pictures go on a few shared page textures: rows of pictures on square pages, each with
// a margin of its own so that filtering at its edge never reaches a neighbour. Pure bookkeeping:
// it touches no texture, so it is tested without a window.
#include <cstddef>
#include <vector>

namespace fc::device {

// A picture's room on a page: the room with its margin, and where its own pixels start.
struct AtlasSpot {
    int page = -1;                                       // none
    int x = 0, y = 0;                                    // the picture's first pixel on the page
    int room_x = 0, room_y = 0, room_w = 0, room_h = 0;  // what it takes, margin included
};

class AtlasPacker {
public:
    // Shared pages are `side` pixels square. A picture wider or taller than half a page gets a
    // page of its own, of its own size: a screenful background does not hold a mostly empty page.
    AtlasPacker(int side, int margin);

    AtlasSpot place(int w, int h);  // opens a page when none has room
    // Gives the room back; true when the page holds nothing more (its texture can go).
    bool release(const AtlasSpot& spot);

    int page_width(int page) const { return pages_[static_cast<std::size_t>(page)].w; }
    int page_height(int page) const { return pages_[static_cast<std::size_t>(page)].h; }
    std::size_t live_pages() const;
    int margin() const { return margin_; }

private:
    struct Room {
        int x, y, w, h;
    };
    struct Shelf {
        int y, h, used_w;
    };
    struct Page {
        int w = 0, h = 0;
        bool live = false, own = false;
        int pictures = 0;
        int next_y = 0;  // below the last shelf
        std::vector<Shelf> shelves;
        std::vector<Room> free;  // rooms given back, taken whole by a picture that fits
    };
    bool fit(Page& page, int w, int h, Room& out);
    int open(int w, int h, bool own);

    int side_, margin_;
    std::vector<Page> pages_;  // a page that went is reopened before a new one is added
};

}  // namespace fc::device
