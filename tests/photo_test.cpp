// The photo of the finished drink: what it shows and where it lands, its files, and where the
// desktop keeps pictures.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/device_api/draw_collector.h"
#include "engine/photos/photo_album.h"
#include "engine/photos/photo_frame.h"
#include "engine/photos/pictures_folder.h"
#include "engine/scene_data/whole_file.h"
#include "platform/audio.h"
#include "platform/sprite.h"
#include "platform/ui.h"
#include "test_folder.h"
#include "world_fixture.h"

namespace fc {
namespace {

namespace fs = std::filesystem;

// The drinking step of the shipped scenes with a made drink, the decorations' holder from the
// decoration step beside it, and an album whose writer keeps what it was asked to draw.
struct DrinkScene {
    // Declared first so that it is destroyed last: the album is built on this world and must go
    // before it.
    test::TestWorld w;
    std::unique_ptr<engine::PhotoAlbum> album;
    std::vector<engine::DrawList> drawn;

    explicit DrinkScene(const fs::path& folder) {
        w.sprites.scan(fs::path(FROSTCUP_ASSETS_DIR) / "art");
        w.scenes.load_folder(fs::path(FROSTCUP_ASSETS_DIR) / "scenes");
        auto& g = w.play();
        g.Glass_Shape = 3, g.Cap_Shape = 2, g.Flavour = 5, g.Stra_Sel = 4, g.FillAmount1 = 1;
        w.build();
        album = std::make_unique<engine::PhotoAlbum>(*w.world, w.sprites, folder);
        w.world->add_system(album.get());
        album->set_writer([this](const engine::DrawList& list, std::string& png, std::string&) {
            drawn.push_back(list);
            png = "photo " + std::to_string(drawn.size());
            return true;
        });
        w.world->load_now(0);
        Object& holder = w.world->create_object("Canvas2");
        w.world->keep_across_loads(holder);
        Object& fruit = w.world->create_object("Fruit", holder.id());
        fruit.set_position({1.0f, -1.5f, 0});
        add_picture(fruit, "decor_fruit_6");
        w.world->load_now(w.scenes.index_of("Scene5"));
        w.frames(2);
    }
    void add_picture(Object& o, const char* name) {
        auto& r = static_cast<SpriteRenderer&>(w.world->add_component(o, *w.registry.find("SpriteRenderer")));
        r.sprite = Sprite{w.sprites.find(name).value_or(-1), name};
        r.order = 5;
    }
    std::set<std::string> pictures(const engine::DrawList& list) const {
        std::set<std::string> names;
        for (auto& item : list.items)
            if (item.sprite >= 0) names.insert(w.sprites.info(item.sprite).name);
        return names;
    }
    void press_photo() {
        w.world->send(w.object("Photo"), "Take", std::nullopt);
        w.frames(1);
    }
};

TEST(DrinkPhoto, ShowsTheDrinkAloneFramedOnAPlainBackground) {
    test::TestFolder dir("photo");
    DrinkScene s(dir.path());
    s.press_photo();
    ASSERT_EQ(s.drawn.size(), 1u);
    const engine::DrawList& photo = s.drawn[0];
    // The whole set is compared, so any extra picture from the scene fails the test too.
    EXPECT_EQ(s.pictures(photo), (std::set<std::string>{"glass_3", "drink_liquid_3", "cap_2", "decor_straw_4", "decor_fruit_6"}));
    // The scene around it, the buttons, the flash and the snow stay out; the background is one colour.
    const engine::DrawList screen = engine::collect_draw_list(*s.w.world, s.w.sprites);
    // These two are on the screen at the same moment, which proves that their absence from the
    // photo is a choice and not an empty scene.
    EXPECT_TRUE(s.pictures(screen).contains("drink_bg"));
    EXPECT_TRUE(s.pictures(screen).contains("btn_photo"));
    EXPECT_NE(photo.background, screen.background);
    // Big and in the middle, with room round it.
    const engine::Bounds b = engine::bounds_of(photo);
    EXPECT_GE(b.left, 0);
    EXPECT_LE(b.right, 1920);
    // From 90 to 990 the drink is 900 high, centred on 540, the middle of a screen 1080 high.
    EXPECT_NEAR(b.bottom, 90, 1);
    EXPECT_NEAR(b.top, 990, 1);
    EXPECT_NEAR((b.left + b.right) / 2, 960, 1);
    // The flash and the shutter, and a second press during the flash takes no photo.
    EXPECT_GT(s.w.object("Photo_Flash").get<UIImage>()->tint.a, 0.5f);
    EXPECT_TRUE(s.w.object("Photo_Sound").get<AudioSource>()->is_playing());
    // Only one frame after the first press, so the flash is still showing.
    s.press_photo();
    EXPECT_EQ(s.drawn.size(), 1u);
    // Half a second, by which the flash has faded fully and the button works again.
    s.w.frames(30);
    EXPECT_EQ(s.w.object("Photo_Flash").get<UIImage>()->tint.a, 0);
    s.press_photo();
    EXPECT_EQ(s.drawn.size(), 2u);
    EXPECT_EQ(s.w.errors(), 0) << s.w.services.log().lines().back().text;
}

TEST(DrinkPhoto, EveryPhotoANewFileAndNoneWrittenOver) {
    test::TestFolder dir("photo");
    DrinkScene s(dir.path());
    // Files of a photo's name already there: an earlier run in the same second.
    std::vector<fs::path> earlier;
    // Covers four seconds, from one before now to two after, so the photos below meet a taken name
    // even if the clock moves on while the test runs.
    for (std::time_t t = std::time(nullptr) - 1, end = t + 4; t < end; ++t) {
        std::tm local{};
        localtime_r(&t, &local);
        earlier.push_back(dir.path() / engine::PhotoAlbum::file_name(local, 1));
        std::ofstream(earlier.back()) << "earlier";
    }
    std::vector<std::string> paths;
    // Taken straight from the album with no frames between, so several photos are likely to share
    // one second and need different names.
    for (int i = 0; i < 3; ++i) paths.push_back(s.album->take({s.w.object("Panel_g2").id()}));
    std::set<std::string> distinct(paths.begin(), paths.end());
    EXPECT_EQ(distinct.size(), 3u);
    EXPECT_EQ(s.album->photos(), paths);
    for (int i = 0; i < 3; ++i) {
        std::ifstream in(paths[static_cast<std::size_t>(i)]);
        std::string text;
        std::getline(in, text);
        // Each file still holds its own number, so no later photo was written over it.
        EXPECT_EQ(text, "photo " + std::to_string(i + 1)) << paths[static_cast<std::size_t>(i)];
        EXPECT_TRUE(s.w.logged("photo saved: " + paths[static_cast<std::size_t>(i)]));
    }
    for (const fs::path& p : earlier) {
        std::ifstream in(p);
        std::string text;
        std::getline(in, text);
        EXPECT_EQ(text, "earlier") << p;
    }
    int files = 0;
    for (auto& e : fs::directory_iterator(dir.path())) files += e.is_regular_file();
    // Three photos and four earlier files make seven.
    EXPECT_EQ(files, 3 + static_cast<int>(earlier.size())) << "a half-written file was left behind";
}

TEST(DrinkPhoto, FailuresAreLoggedAndCostNothing) {
    struct Case {
        const char* what;
        std::function<void(DrinkScene&, const fs::path&)> arrange;
        std::vector<ObjectId> (*subjects)(DrinkScene&);
        const char* line;
    };
    const std::vector<Case> cases = {
        {"the folder is a file", [](DrinkScene&, const fs::path& p) { std::ofstream(p) << "x"; },
         [](DrinkScene& s) { return std::vector<ObjectId>{s.w.object("Panel_g2").id()}; }, "photo not saved: cannot make the folder "},
        {"the device cannot draw", [](DrinkScene& s, const fs::path&) { s.album->set_writer(nullptr); },
         [](DrinkScene& s) { return std::vector<ObjectId>{s.w.object("Panel_g2").id()}; },
         "photo not taken: this device draws no pictures"},
        {"the writer fails",
         [](DrinkScene& s, const fs::path&) {
             s.album->set_writer([](const engine::DrawList&, std::string&, std::string& e) {
                 e = "disk full";
                 return false;
             });
         },
         [](DrinkScene& s) { return std::vector<ObjectId>{s.w.object("Panel_g2").id()}; }, "photo not saved: disk full"},
        {"nothing to show", [](DrinkScene&, const fs::path&) {}, [](DrinkScene&) { return std::vector<ObjectId>{}; },
         "photo not taken: nothing to show"},
    };
    for (const Case& c : cases) {
        test::TestFolder dir("photo_" + std::to_string(&c - cases.data()));
        const fs::path folder = dir.path() / "photos";
        DrinkScene s(folder);
        c.arrange(s, folder);
        EXPECT_EQ(s.album->take(c.subjects(s)), "") << c.what;
        EXPECT_TRUE(s.album->photos().empty()) << c.what;
        bool logged = false;
        for (auto& l : s.w.services.log().lines()) logged |= l.level == engine::LogLevel::error && l.text.starts_with(c.line);
        EXPECT_TRUE(logged) << c.what;
        std::error_code ec;
        if (fs::is_directory(folder, ec)) {
            EXPECT_TRUE(fs::is_empty(folder)) << c.what << ": a half-written file was left behind";
        }
    }
}

// A disk that fills up while a photo is written, as the calls of a write see it.
struct FullDisk {
    static inline std::size_t room = 0;  // bytes that still fit
    static ssize_t write(int fd, const void* data, size_t size) {
        if (room == 0) {
            errno = ENOSPC;
            return -1;
        }
        const ssize_t n = ::write(fd, data, std::min(size, room));
        if (n > 0) room -= static_cast<std::size_t>(n);
        return n;
    }
    static ssize_t write_nothing(int, const void*, size_t) { return 0; }
    static int fsync_fails(int) {
        errno = EIO;
        return -1;
    }
    static int close_fails(int fd) {
        ::close(fd);
        errno = EDQUOT;
        return -1;
    }
    engine::FileCalls saved = engine::file_calls();
    ~FullDisk() { engine::file_calls() = saved; }
};

TEST(DrinkPhoto, APhotoTheDiskCannotHoldWholeIsNoPhotoAndNoFlash) {
    struct Case {
        const char* what;
        engine::FileCalls calls;
        std::size_t room;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"full after 64 KiB", {FullDisk::write, ::fsync, ::close}, 65536, "No space left on device"},
        {"full from the start", {FullDisk::write, ::fsync, ::close}, 0, "No space left on device"},
        {"a write that writes nothing", {FullDisk::write_nothing, ::fsync, ::close}, 0, "No space left on device"},
        {"the flush to the disk fails", {::write, FullDisk::fsync_fails, ::close}, 0, "Input/output error"},
        {"the close fails", {::write, ::fsync, FullDisk::close_fails}, 0, "Disk quota exceeded"},
    };
    for (const Case& c : cases) {
        test::TestFolder dir("photo_" + std::to_string(&c - cases.data()));
        DrinkScene s(dir.path());
        s.album->set_writer([](const engine::DrawList&, std::string& png, std::string&) {
            png.assign(200000, 'p');
            return true;
        });
        FullDisk disk;
        FullDisk::room = c.room;
        engine::file_calls() = c.calls;
        s.press_photo();
        engine::file_calls() = disk.saved;
        EXPECT_TRUE(s.album->photos().empty()) << c.what;
        bool logged = false, saved = false;
        for (auto& l : s.w.services.log().lines()) {
            saved |= l.text.starts_with("photo saved");
            logged |= l.level == engine::LogLevel::error &&
                      l.text.starts_with("photo not saved: cannot write " + dir.path().string() + "/.") && l.text.ends_with(c.reason);
        }
        EXPECT_FALSE(saved) << c.what;
        EXPECT_TRUE(logged) << c.what << ": " << s.w.services.log().lines().back().text;
        EXPECT_TRUE(fs::is_empty(dir.path())) << c.what << ": a cut file was left behind";
        // Nothing on screen says "saved": no flash, no shutter.
        EXPECT_EQ(s.w.object("Photo_Flash").get<UIImage>()->tint.a, 0) << c.what;
        EXPECT_FALSE(s.w.object("Photo_Sound").get<AudioSource>()->is_playing()) << c.what;
        // Once there is room again the next press saves one, with the flash.
        s.w.frames(30);
        s.press_photo();
        EXPECT_EQ(s.album->photos().size(), 1u) << c.what;
        EXPECT_GT(s.w.object("Photo_Flash").get<UIImage>()->tint.a, 0.5f) << c.what;
    }
}

// A process number that no process has: a child's, once it is gone.
pid_t gone_process() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(DrinkPhoto, HalfWrittenPhotosOfAKilledRunAreRemovedAtTheStart) {
    test::TestFolder dir("photo");
    const std::string gone = std::to_string(gone_process()), alive = std::to_string(::getpid());
    const fs::path elsewhere = dir / "elsewhere.png";
    std::ofstream(elsewhere) << "not ours";
    struct Entry {
        std::string name;
        char kind;  // f a file, d a folder, l a link to `elsewhere`
        bool stays;
    };
    const std::vector<Entry> entries = {
        {"." + gone + "_1.part.png", 'f', false},     {"." + gone + "_27.part.png", 'f', false},
        {"." + alive + "_1.part.png", 'f', true},  // a run that is still writing it
        {"." + gone + "_2.part.png", 'l', true},      {"." + gone + "_3.part.png", 'd', true},
        {"." + gone + "_1.part.png.keep", 'f', true}, {".x" + gone + "_1.part.png", 'f', true},
        {"." + gone + ".part.png", 'f', true},        {"Frostcup_2026-05-01_14-03-59.png", 'f', true},
    };
    for (const Entry& e : entries) {
        const fs::path p = dir / e.name;
        if (e.kind == 'f') std::ofstream(p) << "half";
        if (e.kind == 'd') fs::create_directory(p);
        if (e.kind == 'l') fs::create_symlink(elsewhere, p);
    }
    DrinkScene s(dir.path());
    for (const Entry& e : entries) EXPECT_EQ(fs::symlink_status(dir / e.name).type() != fs::file_type::not_found, e.stays) << e.name;
    EXPECT_TRUE(s.w.logged("half-written photos of an earlier run removed from " + dir.path().string() + ": 2"));
    EXPECT_TRUE(fs::exists(elsewhere));
}

TEST(PicturesFolder, FromTheEnvironmentOrTheUserDirsFile) {
    test::TestFolder dir("photo");
    const fs::path home = dir.path() / "home", config = dir.path() / "config";
    fs::create_directories(home / ".config");
    fs::create_directories(config);
    struct Case {
        const char* what;
        std::map<std::string, std::string> env;
        const char* home_file;    // user-dirs.dirs in $HOME/.config; nullptr: none
        const char* config_file;  // user-dirs.dirs in $XDG_CONFIG_HOME
        // An empty path means that no pictures folder was found.
        fs::path expected;
    };
    const std::string h = home.string();
    // The order these cases fix is the environment first, then the file under XDG_CONFIG_HOME,
    // then the one in the home folder. A relative value counts as unset, so "Pics" gives way to
    // the file's "/srv/x".
    const std::vector<Case> cases = {
        {"absolute in the environment", {{"HOME", h}, {"XDG_PICTURES_DIR", "/srv/pics"}}, nullptr, nullptr, "/srv/pics"},
        {"$HOME in the environment", {{"HOME", h}, {"XDG_PICTURES_DIR", "$HOME/Pics"}}, nullptr, nullptr, home / "Pics"},
        {"the file of the home folder",
         {{"HOME", h}},
         "# made by xdg-user-dirs\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         nullptr,
         home / "Bilder"},
        {"the file of XDG_CONFIG_HOME first",
         {{"HOME", h}, {"XDG_CONFIG_HOME", config.string()}},
         "XDG_PICTURES_DIR=\"$HOME/A\"\n",
         "XDG_PICTURES_DIR=\"$HOME/B\"\n",
         home / "B"},
        {"a relative value in the environment",
         {{"HOME", h}, {"XDG_PICTURES_DIR", "Pics"}},
         "XDG_PICTURES_DIR=\"/srv/x\"\n",
         nullptr,
         "/srv/x"},
        {"set to the home folder means none", {{"HOME", h}}, "XDG_PICTURES_DIR=\"$HOME/\"\n", nullptr, ""},
        {"a commented line", {{"HOME", h}}, "# XDG_PICTURES_DIR=\"$HOME/Old\"\n", nullptr, ""},
        {"no file", {{"HOME", h}}, nullptr, nullptr, ""},
        {"no home", {}, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        // Both files go before each case, or a case without a file would read the one left by the
        // case before.
        fs::remove(home / ".config" / "user-dirs.dirs");
        fs::remove(config / "user-dirs.dirs");
        if (c.home_file) std::ofstream(home / ".config" / "user-dirs.dirs") << c.home_file;
        if (c.config_file) std::ofstream(config / "user-dirs.dirs") << c.config_file;
        // Stands in for the process environment, so the machine's own settings cannot change the
        // result. An unset name reads as an empty string.
        auto env = [&](const char* name) {
            auto it = c.env.find(name);
            return it == c.env.end() ? std::string() : it->second;
        };
        EXPECT_EQ(engine::pictures_folder(env), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace fc
