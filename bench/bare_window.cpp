// The yardstick of the window benchmark: a bare SDL2 loop that shows the frames of a scripted
// play-through with nothing but texture copies.
//
//   bare_window record SCRIPT OUT_DIR   runs the script headless and writes every frame's
//                                       copies (OUT_DIR/frames.bin) and the pictures as PNG
//   bare_window play OUT_DIR CSV        opens a 1280 x 720 window as the game does, shows
//                                       those frames and writes their times as the game's
//                                       --frame-times does
//   bare_window grouped OUT_DIR CSV     the same, drawn as an engine that groups its draws by
//                                       texture would: each frame's copies stably sorted by
//                                       texture, one SDL_RenderGeometry call a texture
//   bare_window scenes OUT_DIR CSV      the same as play, but each scene's pictures are loaded
//                                       when the scene starts, before its first frame, and the
//                                       pictures it does not use are let go
//   bare_window empty SECONDS CSV       the same window showing nothing but its clear colour:
//                                       the start and memory every window pays
//
// The recording places pictures with the game's own painter on a 1280 x 720 picture, so the
// bare loop copies the same textures to the same places. "play" and "grouped" load the PNGs of
// the first frame before showing it (that is their cold start) and all the others right after,
// untimed.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "app/game.h"
#include "device/headless/headless_device.h"
#include "device/sdl/painter_probe.h"
#include "device/sdl/picture_canvas.h"
#include "device/sdl/quad_vertices.h"
#include "engine/diagnostics/frame_times.h"

namespace {

namespace fs = std::filesystem;
using fc::device::PagePicture;
using fc::device::PainterProbe;

// The recorder's canvas and the player's window share this size because the player copies the
// recorded rectangles without scaling them.
constexpr int kWidth = 1280, kHeight = 720;

// Written to frames.bin as raw bytes, with its copies right behind it. A change to the layout of
// this struct or of CopyRecord makes existing recordings unreadable, so record again afterwards.
struct FrameHead {
    // Number of CopyRecords that follow; 0 is a valid frame that shows only its background.
    std::uint32_t count = 0;
    // Names longer than 31 characters are cut, which leaves room for the closing zero.
    char scene[32] = {};
    SDL_Color background{};
    SDL_Rect screen{};
};

// One texture copy. record() fills it by position, so the order of the fields must match the
// braces there.
struct CopyRecord {
    // The number the Recorder gave the picture, which is also the name of its PNG and its slot in
    // Player::textures_.
    std::int32_t texture = 0;
    SDL_Rect src{};
    SDL_FRect dst{};
    float angle = 0;
    SDL_FPoint pivot{};
    std::int32_t flip = 0;
    SDL_Color colour{};
    // Non-zero means the copy takes the entire texture and turns about the centre of dst; src and
    // pivot are then ignored when drawing.
    std::int32_t whole = 0;
};

// Reads the process's highest resident memory so far from the Linux status file. It gives 0 where
// that file or its line is absent.
long peak_kb() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// Steps the game headless and notes each frame the script shows.
class Recorder : public fc::engine::ScriptHost {
public:
    Recorder(fc::Game& game, const fs::path& out)
        : game_(game), out_(out), canvas_(kWidth, kHeight, game.sprites(), game.assets(), fc::kFontFile) {
        fs::create_directories(out_ / "pictures");
        frames_ = std::fopen((out_ / "frames.bin").string().c_str(), "wb");
        // The hook must be in place before the first frame is placed, since record() looks up each
        // picture by the number given here.
        PainterProbe(canvas_.painter()).on_made([this](const PagePicture& p, SDL_Surface* pixels) {
            // Taken before the insertion, so the first picture gets 0 and is saved as 0.png, the
            // second 1 and 1.png.
            const int index = static_cast<int>(index_.size());
            index_[&p] = index;
            IMG_SavePNG(pixels, (out_ / "pictures" / (std::to_string(index) + ".png")).string().c_str());
        });
    }
    ~Recorder() override {
        if (frames_) std::fclose(frames_);
    }
    // Must hold before the script runs, because record() writes to frames_ without testing it.
    bool ready() const { return frames_ && canvas_.ready(); }

    fc::engine::World& world() override { return game_.world(); }
    fc::engine::InputSystem& input() override { return game_.input(); }
    float frame_seconds() const override { return game_.frame_seconds(); }
    // The list is collected after the step, so a recorded frame shows the state that step led to.
    void step_frame() override {
        game_.step_frame();
        record(game_.draw_list());
    }
    nlohmann::json state() override { return game_.state(); }
    bool screenshot(const std::string& file, std::string& error) override { return game_.screenshot(file, error); }

private:
    void record(const fc::engine::DrawList& list) {
        PainterProbe m(canvas_.painter());
        const fc::device::Letterbox box = canvas_.painter().letterbox();
        std::vector<CopyRecord> copies;
        fc::device::Quad q;
        for (const fc::engine::DrawItem& item : list.items) {
            // Items that place() turns down are left out, so the count in the head is that of real
            // copies and not of draw items.
            if (!m.place(item, box, q)) continue;
            // at() throws for a picture the hook never saw, which stops the recording instead of
            // storing a wrong number.
            copies.push_back({index_.at(q.picture), q.src, q.dst, static_cast<float>(q.angle), q.pivot, q.flip, q.colour, q.whole});
        }
        FrameHead head;
        head.count = static_cast<std::uint32_t>(copies.size());
        std::snprintf(head.scene, sizeof head.scene, "%s", game_.world().current_name().c_str());
        // Turns a 0 to 1 colour part into 0 to 255: 0.5 gives 127.5, rounded to 128, and 1.2 is
        // held at 255.
        auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        head.background = {byte(list.background.r), byte(list.background.g), byte(list.background.b), 255};
        // The 1920 x 1080 design area in canvas pixels. With a scale of 2/3 it comes to 1280 x
        // 720.
        head.screen = {static_cast<int>(std::lround(box.left)), static_cast<int>(std::lround(box.top)),
                       static_cast<int>(std::lround(1920 * box.scale)), static_cast<int>(std::lround(1080 * box.scale))};
        // Head first, then exactly head.count records: next() relies on this order to find where
        // the following frame starts.
        std::fwrite(&head, sizeof head, 1, frames_);
        std::fwrite(copies.data(), sizeof(CopyRecord), copies.size(), frames_);
    }

    fc::Game& game_;
    fs::path out_;
    fc::device::PictureCanvas canvas_;
    std::FILE* frames_ = nullptr;
    // Keyed by address, so a picture has to stay where it is in memory for as long as frames are
    // recorded.
    std::map<const PagePicture*, int> index_;
};

int record(const std::string& script, const fs::path& out) {
    fc::Options o;
    o.headless = true;
    o.script = script;
    // The settings live in the output folder and are deleted before the Game opens them, so values
    // left by an earlier recording cannot change this one.
    o.settings = (out / "settings.json").string();
    fs::create_directories(out);
    fs::remove(o.settings);
    fc::device::HeadlessDevice device;
    const fc::engine::FolderAssets assets(fc::assets_folder(o));
    fc::Game game(o, assets, device);
    Recorder recorder(game, out);
    if (!recorder.ready()) {
        std::cerr << "bare_window: cannot write into " << out << "\n";
        return 2;
    }
    // run_script() starts the first scene and then drives the game through the recorder, whose
    // step_frame() does the writing. Its exit code becomes the program's.
    return game.run_script(recorder);
}

// Reads the recording back and shows it. open() must succeed before anything else is called; after
// that a frame goes through next(), load(), one of the two draws and present().
class Player {
public:
    explicit Player(const fs::path& dir) : dir_(dir) {}
    ~Player() {
        // Textures belong to the renderer and the renderer to the window, so they go in that
        // order, before SDL itself is shut down. The null checks also cover an open() that stopped
        // halfway.
        for (SDL_Texture* t : textures_)
            if (t) SDL_DestroyTexture(t);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (frames_) std::fclose(frames_);
        SDL_Quit();
    }

    bool open(bool with_frames = true) {
        // The same window, renderer and hints as the game's.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
        window_ = SDL_CreateWindow("Frostcup bare loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) return false;
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // Without frames no file is opened, and next() and scene_pictures() must then not be
        // called.
        if (with_frames) frames_ = std::fopen((dir_ / "frames.bin").string().c_str(), "rb");
        return renderer_ && (frames_ || !with_frames);
    }

    // Gives false at the end of the file and also for a frame cut short, so playback stops there.
    // The vector is reused from frame to frame.
    bool next(FrameHead& head, std::vector<CopyRecord>& copies) {
        if (std::fread(&head, sizeof head, 1, frames_) != 1) return false;
        copies.resize(head.count);
        return std::fread(copies.data(), sizeof(CopyRecord), head.count, frames_) == head.count;
    }

    // Does nothing for a picture already loaded. When the PNG or the texture fails the slot stays
    // null: the draws skip that picture and a later load() tries again.
    void load(int index) {
        if (index < static_cast<int>(textures_.size()) && textures_[static_cast<std::size_t>(index)]) return;
        // Numbers can arrive in any order: loading 5 with three slots grows the list to six and
        // leaves 3 and 4 null.
        if (index >= static_cast<int>(textures_.size())) textures_.resize(static_cast<std::size_t>(index) + 1, nullptr);
        SDL_Surface* s = IMG_Load((dir_ / "pictures" / (std::to_string(index) + ".png")).string().c_str());
        if (!s) return;
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
        if (!t) return;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        textures_[static_cast<std::size_t>(index)] = t;
        // draw_grouped() reads sizes_ by the same number, so it must reach at least as far as any
        // loaded texture.
        if (sizes_.size() < textures_.size()) sizes_.resize(textures_.size());
        SDL_QueryTexture(t, nullptr, nullptr, &sizes_[static_cast<std::size_t>(index)].x, &sizes_[static_cast<std::size_t>(index)].y);
    }

    // Clearing the slot is what lets load() bring the picture back when a later scene needs it;
    // its size stays noted.
    void unload(int index) {
        if (index >= static_cast<int>(textures_.size()) || !textures_[static_cast<std::size_t>(index)]) return;
        SDL_DestroyTexture(textures_[static_cast<std::size_t>(index)]);
        textures_[static_cast<std::size_t>(index)] = nullptr;
    }

    // The pictures of each stretch of frames of one scene, by the frame that starts it.
    std::map<long, std::vector<int>> scene_pictures() {
        std::map<long, std::vector<int>> stretches;
        FrameHead head;
        std::vector<CopyRecord> copies;
        std::string scene;
        long start = 0;
        for (long frame = 0; next(head, copies); ++frame) {
            // A new stretch starts whenever the name changes, even back to an earlier scene:
            // frames of A, A, B, A give stretches at 0, 2 and 3.
            if (frame == 0 || scene != head.scene) start = frame;
            scene = head.scene;
            // Makes the entry even when the frame copies nothing, so play() still notices the
            // scene change and lets the old pictures go.
            std::vector<int>& mine = stretches[start];
            for (const CopyRecord& c : copies)
                if (std::find(mine.begin(), mine.end(), c.texture) == mine.end()) mine.push_back(c.texture);
        }
        // The scan ran to the end of the file; without this the playback that follows would find
        // no frames.
        std::rewind(frames_);
        return stretches;
    }

    void load_all() {
        std::error_code ec;
        // Each file name must be a number, as the recorder writes them, because stoi throws on
        // anything else. Pictures of the first frame are skipped by load(), and a folder that
        // cannot be read loads nothing.
        for (auto& e : fs::directory_iterator(dir_ / "pictures", ec)) load(std::stoi(e.path().stem().string()));
    }

    void draw(const FrameHead& head, const std::vector<CopyRecord>& copies) {
        begin(head);
        for (const CopyRecord& c : copies) {
            SDL_Texture* t = texture(c.texture);
            if (!t) continue;
            // Tint and alpha are kept by the texture and not by the copy, so they are set anew
            // before each one; otherwise the last copy's colour would carry over.
            SDL_SetTextureColorMod(t, c.colour.r, c.colour.g, c.colour.b);
            SDL_SetTextureAlphaMod(t, c.colour.a);
            const SDL_Rect* src = c.whole ? nullptr : &c.src;
            if (c.angle == 0 && c.flip == 0)
                SDL_RenderCopyF(renderer_, t, src, &c.dst);
            else
                SDL_RenderCopyExF(renderer_, t, src, &c.dst, c.angle, c.whole ? nullptr : &c.pivot, static_cast<SDL_RendererFlip>(c.flip));
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
    }

    // Each texture's copies together, in the order they came, in one call.
    void draw_grouped(const FrameHead& head, const std::vector<CopyRecord>& copies) {
        begin(head);
        order_.clear();
        // Copies without a loaded texture are dropped here, so the loops below can use sizes_ and
        // the texture without checks.
        for (std::size_t i = 0; i < copies.size(); ++i)
            if (texture(copies[i].texture)) order_.push_back(i);
        // Textures 3, 1, 3, 1 give the order 1, 3, 0, 2 and so two calls. Stability keeps
        // overlapping copies of one texture in their order, while copies of different textures may
        // end up stacked differently than in draw().
        std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) { return copies[a].texture < copies[b].texture; });
        // No increment here: the inner loop moves i past the whole run of one texture, which holds
        // at least one copy.
        for (std::size_t i = 0; i < order_.size();) {
            const int index = copies[order_[i]].texture;
            const SDL_Point size = sizes_[static_cast<std::size_t>(index)];
            vertices_.clear();
            for (; i < order_.size() && copies[order_[i]].texture == index; ++i) {
                const CopyRecord& c = copies[order_[i]];
                fc::device::QuadCopy q{c.src, c.dst, c.angle, c.pivot, c.flip, c.colour};
                // Geometry has no null source or centre as the copy calls do, so the full texture
                // and the middle of dst are spelled out.
                if (c.whole) {
                    q.src = {0, 0, size.x, size.y};
                    q.pivot = {c.dst.w / 2, c.dst.h / 2};
                }
                fc::device::add_quad(q, size.x, size.y, vertices_);
            }
            // Four corners and six indices a picture: two pictures make 8 vertices and 12 indices.
            fc::device::quad_indices(vertices_.size() / 4, indices_);
            SDL_RenderGeometry(renderer_, texture(index), vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                               static_cast<int>(vertices_.size() / 4 * 6));
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
    }

    // Clears the window in the border colour, fills the game's area with the scene's background
    // and clips to that area, so pictures reaching past its edge do not paint over the borders.
    void begin(const FrameHead& head) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0x1E, 0x1F, 0x2E, 0xFF);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawColor(renderer_, head.background.r, head.background.g, head.background.b, 0xFF);
        SDL_RenderFillRect(renderer_, &head.screen);
        SDL_RenderSetClipRect(renderer_, &head.screen);
    }

    // Null for a number out of range as well as for a picture not loaded, so callers need just one
    // test.
    SDL_Texture* texture(int index) const {
        return index >= 0 && index < static_cast<int>(textures_.size()) ? textures_[static_cast<std::size_t>(index)] : nullptr;
    }

    void present() { SDL_RenderPresent(renderer_); }

    // The game's own pacing: the rest of a 60 Hz frame.
    void pace() {
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        // last_tick_ was read at the end of the previous pace(), so this spans the work done since
        // then, including any wait in present().
        const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - last_tick_) / frequency;
        // After 5 ms of work it sleeps 11 ms, the 11.67 left cut to whole milliseconds. From about
        // 14.7 ms on it does not sleep, as a delay could overshoot the frame.
        if (elapsed < 1.0 / 60 - 0.002) SDL_Delay(static_cast<Uint32>((1.0 / 60 - elapsed) * 1000));
        last_tick_ = SDL_GetPerformanceCounter();
    }

    void pump() {
        SDL_Event e;
        // Events are taken and dropped, which keeps the window responsive; closing it does not end
        // the playback.
        while (SDL_PollEvent(&e)) {}
    }

private:
    fs::path dir_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::FILE* frames_ = nullptr;
    // By picture number; null where nothing is loaded.
    std::vector<SDL_Texture*> textures_;
    std::vector<SDL_Point> sizes_;  // by texture
    // This and the next two lists are scratch space of draw_grouped(), kept as members so their
    // memory is reused between frames.
    std::vector<std::size_t> order_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    Uint64 last_tick_ = 0;
};

int play(const fs::path& dir, const std::string& csv, bool grouped, bool by_scene) {
    using fc::engine::FrameTimes;
    FrameTimes times;
    std::string error;
    if (!times.open(csv, error)) {
        std::cerr << "bare_window: " << error << "\n";
        return 2;
    }
    Player player(dir);
    if (!player.open()) {
        std::cerr << "bare_window: cannot open the window or " << dir / "frames.bin"
                  << ": " << SDL_GetError() << "\n";
        return 2;
    }
    FrameHead head;
    std::vector<CopyRecord> copies;
    bool first = true;
    // Worked out before the first frame is timed. In the other modes the map is empty, so the
    // lookup in the loop never matches and the first frame's own loading applies.
    const std::map<long, std::vector<int>> stretches = by_scene ? player.scene_pictures() : std::map<long, std::vector<int>>{};
    std::vector<int> loaded;
    long frame = 0;
    // The clock starts before the frame is read, so reading counts towards its time, while the
    // sleep in pace() falls before the next begin() and does not.
    for (times.begin(); player.next(head, copies); times.begin(), ++frame) {
        player.pump();
        if (const auto stretch = stretches.find(frame); stretch != stretches.end()) {
            // Old pictures go before new ones come, so the two sets are not held together. From
            // {0, 1, 2} to {1, 2, 5}, only 0 is dropped and only 5 is read.
            for (int t : loaded)
                if (std::find(stretch->second.begin(), stretch->second.end(), t) == stretch->second.end()) player.unload(t);
            for (int t : stretch->second) player.load(t);
            loaded = stretch->second;
        } else if (first) {
            for (const CopyRecord& c : copies) player.load(c.texture);
        }
        // Pumping and loading fall under update. The draw list was made when recording, so its lap
        // follows at once and comes out near zero.
        times.lap(FrameTimes::update);
        times.lap(FrameTimes::draw_list);
        if (grouped)
            player.draw_grouped(head, copies);
        else
            player.draw(head, copies);
        times.lap(FrameTimes::paint);
        player.present();
        times.lap(FrameTimes::present);
        times.end(head.scene);
        if (first) {
            std::cerr << "bare_window: first frame shown at " << std::fixed
                      << std::chrono::duration<double>(times.first_shown().time_since_epoch()).count() << " s of the monotonic clock\n"
                      << "bare_window: peak memory with the first frame " << peak_kb() << " kB\n";
            // Comes after the frame's end and the memory reading, so neither includes the
            // remaining pictures. By scene, loading them all would defeat the point of the mode.
            if (!by_scene) player.load_all();
            first = false;
        }
        player.pace();
    }
    return 0;
}

// An empty window for as long as asked: what any program pays to show a window at all.
int empty(double seconds, const std::string& csv) {
    using fc::engine::FrameTimes;
    FrameTimes times;
    std::string error;
    if (!times.open(csv, error)) {
        std::cerr << "bare_window: " << error << "\n";
        return 2;
    }
    // The folder is never used, since open(false) reads no file.
    Player player({});
    if (!player.open(false)) {
        std::cerr << "bare_window: cannot open the window: " << SDL_GetError() << "\n";
        return 2;
    }
    const FrameHead head{0, "empty", {0xFA, 0xF2, 0xE6, 0xFF}, {0, 0, kWidth, kHeight}};
    // Counts frames, not time: 2.5 seconds are 150 frames, and zero or less shows none.
    for (long frame = 0; frame < std::lround(seconds * 60); ++frame) {
        times.begin();
        player.pump();
        times.lap(FrameTimes::update);
        // With no copies, draw() only clears the window and fills it with the head's colour.
        player.draw(head, {});
        times.lap(FrameTimes::paint);
        player.present();
        times.lap(FrameTimes::present);
        times.end(head.scene);
        if (frame == 0)
            std::cerr << "bare_window: first frame shown at " << std::fixed
                      << std::chrono::duration<double>(times.first_shown().time_since_epoch()).count() << " s of the monotonic clock\n"
                      << "bare_window: peak memory with the first frame " << peak_kb() << " kB\n";
        player.pace();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "record" && argc == 4) return record(argv[2], argv[3]);
    if ((mode == "play" || mode == "grouped" || mode == "scenes") && argc == 4)
        return play(argv[2], argv[3], mode == "grouped", mode == "scenes");
    // atof() turns text that is no number into 0, which opens the window and ends without a frame.
    if (mode == "empty" && argc == 4) return empty(std::atof(argv[2]), argv[3]);
    std::cerr << "usage: bare_window record SCRIPT OUT_DIR | bare_window play|grouped|scenes OUT_DIR CSV | bare_window empty SECONDS CSV\n";
    return 2;
}
