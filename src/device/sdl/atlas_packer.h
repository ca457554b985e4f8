#pragma once
// Where pictures go on a few shared page textures: rows of pictures, each with a margin of its
// own so that filtering at its edge never reaches a neighbour. Pictures that come together are
// laid out together on pages sized to what they hold, never on a mostly empty page. Pure
// bookkeeping: it touches no texture, so it is tested without a window.
#include <cstddef>
#include <functional>
#include <vector>

namespace fc::device {

// A picture's room on a page: the room with its margin, and where its own pixels start.
struct AtlasSpot {
    int page = -1;                                       // none
    int x = 0, y = 0;                                    // the picture's first pixel on the page
    int room_x = 0, room_y = 0, room_w = 0, room_h = 0;  // what it takes, margin included
};

struct AtlasSize {
    int w = 0, h = 0;
};

class AtlasPacker {
public:
    // Pages are at most `side` pixels across and down; a picture larger than that has a page of
    // its own, of its own size.
    AtlasPacker(int side, int margin);

    // Rooms for pictures, in the order given: first in rooms given back and on rows with room to
    // spare on pages still mostly full (and that `may_take` more, when given), the rest on new
    // pages sized to them.
    std::vector<AtlasSpot> place(const std::vector<AtlasSize>& pictures, const std::function<bool(int page)>& may_take = {});
    // Gives the room back; true when the page holds nothing more (its texture can go).
    bool release(const AtlasSpot& spot);

    int page_width(int page) const { return pages_[static_cast<std::size_t>(page)].w; }
    int page_height(int page) const { return pages_[static_cast<std::size_t>(page)].h; }
    std::size_t live_pages() const;
    bool live(int page) const;
    // How much of a live page its pictures' rooms take, from 0 to 1. Below kDraining a page
    // takes no more pictures, so that it goes once the pictures still on it do.
    double filled(int page) const;
    static constexpr double kDraining = 0.5;

private:
    struct Room {
        int x, y, w, h;
    };
    struct Shelf {
        int y, h, used_w;
    };
    struct Page {
        int w = 0, h = 0;
        bool live = false;
        int pictures = 0;
        long area = 0;   // of the rooms taken
        int next_y = 0;  // below the last row
        std::vector<Shelf> shelves;
        std::vector<Room> free;  // rooms given back, taken whole by a picture that fits
    };
    static constexpr int kSmallestRoom = 8;  // worth keeping for a later picture
    static bool fit(Page& page, int w, int h, Room& out);
    int open(int w, int h);

    int side_, margin_;
    std::vector<Page> pages_;  // a page that went is opened again before one is added
};

}  // namespace fc::device
