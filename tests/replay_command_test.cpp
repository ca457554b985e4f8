// The replay command that a recording and the monkey print: read back by a shell and by the
// command line, it gives every option that changes what the replay does.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/game.h"
#include "app/options.h"
#include "app/recorder.h"
#include "device/headless/headless_device.h"
#include "test_folder.h"

namespace fc {
namespace {

// The words of a command line as a POSIX shell splits them (plain words, '...' and \x).
std::vector<std::string> shell_words(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool in_word = false, quoted = false, escaped = false;
    for (char c : line) {
        if (escaped) {
            word += c;
            escaped = false;
        } else if (quoted) {
            if (c == '\'')
                quoted = false;
            else
                word += c;
        } else if (c == '\'') {
            quoted = in_word = true;
        } else if (c == '\\') {
            escaped = in_word = true;
        } else if (c == ' ') {
            if (in_word) words.push_back(word);
            word.clear();
            in_word = false;
        } else {
            word += c;
            in_word = true;
        }
    }
    EXPECT_FALSE(quoted) << line;
    if (in_word) words.push_back(word);
    return words;
}

Options read_back(const std::string& line) {
    std::vector<std::string> words = shell_words(line);
    EXPECT_FALSE(words.empty());
    EXPECT_EQ(words.front(), "frostcup");
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    Options o;
    std::string error;
    EXPECT_TRUE(parse_options(static_cast<int>(argv.size()), argv.data(), o, error)) << error << "\n" << line;
    return o;
}

void expect_same_run(const Options& made, const Options& replay, const std::string& line) {
    EXPECT_TRUE(replay.headless) << line;
    EXPECT_EQ(replay.seed, made.seed) << line;
    EXPECT_EQ(replay.fps, made.fps) << line;
    EXPECT_EQ(replay.scene, made.scene) << line;
    EXPECT_EQ(replay.filling, made.filling) << line;
    EXPECT_EQ(replay.parental_gate, made.parental_gate) << line;
    EXPECT_EQ(std::filesystem::path(replay.assets), made.assets.empty() ? "" : std::filesystem::absolute(made.assets)) << line;
}

std::vector<Options> runs() {
    std::vector<Options> out(4);
    out[1].parental_gate = false;
    out[1].seed = 42;
    out[2].fps = 30;
    out[2].scene = "Scen4";
    out[2].filling = "particles";
    out[2].assets = FROSTCUP_ASSETS_DIR;
    out[3].parental_gate = false;
    out[3].assets = std::string(FROSTCUP_ASSETS_DIR) + "/../assets";  // made whole, so it replays from any folder
    return out;
}

TEST(ReplayCommand, GivesBackEveryOptionThatChangesTheReplay) {
    for (const Options& o : runs()) {
        const std::string line = replay_command(o) + " --settings NEW_FILE --script 'a b.script'";
        expect_same_run(o, read_back(line), line);
        EXPECT_EQ(read_back(line).script, "a b.script");
    }
}

TEST(ReplayCommand, ARecordingNamesItInItsSecondLine) {
    for (const Options& o : runs()) {
        test::TestFolder folder("replay_command");
        Options made = o;
        made.settings = (folder / "settings.json").string();
        made.photos = (folder / "photos").string();
        const std::string file = (folder / "it's here.script").string();
        const engine::FolderAssets assets(assets_folder(made));
        device::HeadlessDevice device;
        Game game(made, assets, device);
        { Recorder recorder(game, file); }
        std::ifstream in(file);
        std::string first, second;
        std::getline(in, first);
        std::getline(in, second);
        ASSERT_EQ(second.rfind("#   ", 0), 0u) << second;
        const std::string line = second.substr(4);
        const Options replay = read_back(line);
        expect_same_run(made, replay, line);
        EXPECT_EQ(replay.script, file);
    }
}

TEST(ReplayCommand, QuotesWhatAShellWouldReadOtherwise) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Scene1", "Scene1"},   {"/tmp/a-b_c.1", "/tmp/a-b_c.1"}, {"a b", "'a b'"}, {"", "''"}, {"$(rm -rf x)", "'$(rm -rf x)'"},
        {"it's", "'it'\\''s'"}, {"a;b|c&d", "'a;b|c&d'"},         {"~x", "'~x'"},
    };
    for (const auto& [text, word] : cases) EXPECT_EQ(shell_word(text), word) << text;
}

}  // namespace
}  // namespace fc
