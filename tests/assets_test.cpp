// Every asset is read through one reader: paths stay inside the assets, a folder reads only its
// regular files, and the scene build list loads the same from any reader, as from a phone's package.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <map>

#include "engine/scene_data/asset_reader.h"
#include "engine/scene_data/scene_file.h"
#include "test_folder.h"
#include "world_fixture.h"

namespace fc::engine {
namespace {

// Assets held in memory, the way a package hands them over.
class PackageAssets : public AssetReader {
public:
    // Keyed by the whole path with "/" between its parts. The map keeps its keys sorted, so list()
    // gives names in order without sorting them itself.
    std::map<std::string, std::string> files;
    std::optional<std::string> read(const std::string& path) const override {
        auto it = files.find(path);
        return it == files.end() ? std::nullopt : std::optional(it->second);
    }
    std::vector<std::string> list(const std::string& folder) const override {
        std::vector<std::string> names;
        // Takes direct children only: for "art", the search for another "/" starts at position 4,
        // so "art/star.svg" gives "star.svg" while "art/deeper/c.svg" is skipped. Adding the slash
        // to the prefix keeps "artful/x" out of "art".
        for (auto& [path, bytes] : files)
            if (path.starts_with(folder + "/") && path.find('/', folder.size() + 1) == std::string::npos)
                names.push_back(path.substr(folder.size() + 1));
        return names;
    }
    // The prefix shows up in error texts, which lets the tests below prove that a message came
    // from this reader and not from a folder on disk.
    std::string where(const std::string& path) const override { return "package:" + path; }
};

TEST(AssetPaths, OnlyRelativePathsThatStayInsideAreAssets) {
    struct Case {
        const char* path;
        bool ok;
    };
    // Paths are judged part by part, not by searching for dots: "..a" and "sound/a..b.wav" pass
    // because no part is exactly "..", while an empty part ("art//x", "art/"), a "." part, a
    // leading slash or a backslash is refused.
    for (const Case& c : std::initializer_list<Case>{{"sound/click.wav", true},
                                                     {"art/glass_1.svg", true},
                                                     {"a", true},
                                                     {"sound/a..b.wav", true},
                                                     {"..a", true},
                                                     {"", false},
                                                     {"/etc/passwd", false},
                                                     {"../secret", false},
                                                     {"art/../../x", false},
                                                     {"art/./x", false},
                                                     {"art//x", false},
                                                     {"art/", false},
                                                     {"art\\x", false}})
        EXPECT_EQ(is_asset_path(c.path), c.ok) << c.path;
}

TEST(FolderAssets, ReadsTheRegularFilesInsideItAndNothingElse) {
    test::TestFolder dir("assets");
    std::filesystem::create_directories(dir / "art" / "deeper");
    std::ofstream(dir / "art" / "b.svg") << "<svg/>";
    std::ofstream(dir / "art" / "a.png") << "png";
    // Lies one level above the reader's root, so "../outside.txt" names a file that really exists
    // and the refusal below can't be mistaken for a missing file.
    std::ofstream(dir / "outside.txt") << "secret";
    // Opening a FIFO for plain reading blocks until a writer comes, so the reader has to check the
    // kind of file before it opens one.
    ASSERT_EQ(::mkfifo((dir / "art" / "pipe.svg").c_str(), 0600), 0);
    const FolderAssets assets(dir / "art");
    EXPECT_EQ(assets.read("b.svg"), "<svg/>");
    // The names come back sorted, although b.svg was written first.
    EXPECT_EQ(assets.list(""), (std::vector<std::string>{"a.png", "b.svg"}));  // no folder, no FIFO
    EXPECT_EQ(assets.read("pipe.svg"), std::nullopt);                          // and it does not hang
    EXPECT_EQ(assets.read("../outside.txt"), std::nullopt);
    EXPECT_EQ(assets.read("missing.svg"), std::nullopt);
    // A folder outside the root gives an empty list, not an error.
    EXPECT_EQ(assets.list("../"), std::vector<std::string>{});
    EXPECT_EQ(assets.where("b.svg"), (dir / "art" / "b.svg").string());
}

// Links are followed only as far as the folder goes: out of it is refused like "../", inside
// it (and a folder that is itself reached through a link) reads as before.
TEST(FolderAssets, LinksThatLeaveTheFolderAreRefused) {
    namespace fs = std::filesystem;
    test::TestFolder dir("links");
    fs::create_directories(dir / "real" / "art");
    fs::create_directories(dir / "elsewhere");
    std::ofstream(dir / "real" / "art" / "a.svg") << "<svg/>";
    std::ofstream(dir / "elsewhere" / "secret.svg") << "secret";
    // An absolute link straight to a file outside the root.
    fs::create_symlink(dir / "elsewhere" / "secret.svg", dir / "real" / "art" / "out.svg");
    // The same target by a relative path. It is resolved from the link's own folder, real/art, so
    // two steps up reach the test folder.
    fs::create_symlink("../../elsewhere/secret.svg", dir / "real" / "art" / "up.svg");
    // Here a folder on the way is the link, so checking only the last part of "away/secret.svg"
    // would miss it.
    fs::create_symlink(dir / "elsewhere", dir / "real" / "away");
    // Links that stay inside, one to a file and one to a folder, must go on working; refusing
    // every link would fail here.
    fs::create_symlink("a.svg", dir / "real" / "art" / "same.svg");
    fs::create_symlink(dir / "real" / "art", dir / "real" / "pictures");
    fs::create_symlink(dir / "real", dir / "linked");
    // Both roots are the same folder, one of them reached through a link. The root has to be
    // resolved as well as the file, or everything under "linked" would seem to lie outside it.
    for (const fs::path& root : {dir / "real", dir / "linked"}) {
        const FolderAssets assets(root);
        for (const char* path : {"art/out.svg", "art/up.svg", "away/secret.svg"}) {
            EXPECT_EQ(assets.read(path), std::nullopt) << root << " " << path;
            // is_file() must agree with read(), so that no caller is told of a file it can't then
            // read.
            EXPECT_FALSE(assets.is_file(path)) << root << " " << path;
        }
        EXPECT_EQ(assets.read("art/a.svg"), "<svg/>") << root;
        EXPECT_EQ(assets.read("art/same.svg"), "<svg/>") << root;
        EXPECT_EQ(assets.read("pictures/a.svg"), "<svg/>") << root;
        EXPECT_TRUE(assets.is_file("art/same.svg")) << root;
        // out.svg and up.svg also sit in this folder but are left out, so a listing offers only
        // names that can be read.
        EXPECT_EQ(assets.list("art"), (std::vector<std::string>{"a.svg", "same.svg"})) << root;
        EXPECT_EQ(assets.list("away"), std::vector<std::string>{}) << root;
    }
}

// A package's folders are listed from the list made at build time, never by looking: a file the
// list leaves out is not listed (but still read), one it names that is gone is listed (and reads
// as missing), and lines that leave the assets are dropped.
TEST(ListedAssets, FoldersAreListedFromTheBuildsListOfFiles) {
    test::TestFolder dir("listed");
    std::filesystem::create_directories(dir / "art" / "deeper");
    std::ofstream(dir / "art" / "b.svg") << "<svg/>";
    std::ofstream(dir / "art" / "unlisted.svg") << "<svg/>";
    std::ofstream(dir / "art" / "deeper" / "c.svg") << "<svg/>";
    // Mixes line ends and bad lines on purpose: a carriage return left on the first line would
    // make the name "b.svg\r", and the blank line must not become an entry.
    std::ofstream(dir / kAssetList) << "art/b.svg\r\nart/gone.svg\nart/deeper/c.svg\n../outside.svg\n/etc/passwd\n\nsound/click.wav\n";
    const ListedAssets assets(std::make_unique<FolderAssets>(dir.path()));
    // c.svg is missing here because it belongs to art/deeper; a listing does not go down into
    // subfolders.
    EXPECT_EQ(assets.list("art"), (std::vector<std::string>{"b.svg", "gone.svg"}));
    EXPECT_EQ(assets.list("art/deeper"), std::vector<std::string>{"c.svg"});
    // No sound folder exists on disk, so this name can only have come from the list.
    EXPECT_EQ(assets.list("sound"), std::vector<std::string>{"click.wav"});
    EXPECT_EQ(assets.list("../"), std::vector<std::string>{});
    EXPECT_EQ(assets.list(""), std::vector<std::string>{});  // nothing listed at the root
    EXPECT_EQ(assets.read("art/unlisted.svg"), "<svg/>");
    EXPECT_EQ(assets.read("art/gone.svg"), std::nullopt);
    EXPECT_EQ(assets.where("art/b.svg"), (dir / "art" / "b.svg").string());
}

TEST(PackageAssets, ScenesPicturesAndIncludedPiecesLoadFromAnyReader) {
    PackageAssets package;
    package.files["art/star.svg"] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="120px" height="80"></svg>)";
    package.files["scenes/build.json"] = R"([{"name": "First", "file": "First.json"}])";
    package.files["scenes/First.json"] =
        R"({"objects": [{"name": "Star", "components": [{"type": "SpriteRenderer", "sprite": "star"}]},
                         {"include": "parts/panel.json"}]})";
    package.files["scenes/parts/panel.json"] = R"({"objects": [{"name": "Panel"}]})";
    test::TestWorld w;
    w.sprites.scan(package, "art");
    ASSERT_TRUE(w.sprites.find("star"));
    // The picture gives its width as "120px", so the unit has to be dropped when the number is
    // read.
    EXPECT_EQ(w.sprites.info(*w.sprites.find("star")).width, 120);
    EXPECT_EQ(w.sprites.info(*w.sprites.find("star")).path, "art/star.svg");
    // build.json leads to First.json, whose include "parts/panel.json" is found under the scenes
    // folder as scenes/parts/panel.json.
    w.scenes.load(package, "scenes");
    w.start();
    EXPECT_TRUE(w.world->find("Star"));
    EXPECT_TRUE(w.world->find("Panel"));

    package.files.erase("scenes/parts/panel.json");
    // A fresh catalogue has to read every piece again, so nothing kept from the first load can
    // hide the erased one.
    SceneCatalogue again(w.registry, w.sprites);
    try {
        again.load(package, "scenes");
        FAIL() << "a missing piece must stop the load";
    } catch (const SceneError& e) {
        // The text has to hold the reader's own where() of the missing piece, not of the scene
        // that includes it.
        EXPECT_NE(std::string(e.what()).find("package:scenes/parts/panel.json: cannot be read"), std::string::npos) << e.what();
    }
}

TEST(PackageAssets, SoundLengthsComeThroughTheWorldsReader) {
    test::TestWorld w;
    w.add_scene("S", R"({"objects": [{"name": "Pop", "components": [{"type": "AudioSource", "clip": "sound/none.wav"}]}]})");
    w.start();
    PackageAssets package;
    // The package is empty, so the clip can't be read: its length is 0 and the reason is logged,
    // with no exception.
    w.services.set_assets(package);
    EXPECT_EQ(w.systems->audio.clip_length("sound/none.wav"), 0.0f);
    EXPECT_TRUE(w.logged("sound clip \"sound/none.wav\" cannot be read (package:sound/none.wav)"));
}

}  // namespace
}  // namespace fc::engine
