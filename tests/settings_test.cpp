// Stored settings: written through before a call returns, survive a restart and damage.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>

#include "engine/log_store.h"
#include "engine/settings_store.h"
#include "test_folder.h"

namespace fc::engine {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
protected:
    test::TestFolder folder{"settings"};
    fs::path dir = folder.path();
    fs::path file = dir / "sub" / "settings.json";
    LogStore log;
};

TEST_F(SettingsTest, MissingKeysReadZeroAndWritesSurviveARestart) {
    {
        SettingsStore s(file, log);
        EXPECT_EQ(s.read_int("sounds"), 0);
        s.write_int("sounds", 1);
        s.write_int("RateUs", 1);
        s.write_int("sounds", 0);
        // Already on disk, with no temporary file left behind.
        SettingsStore peek(file, log);
        EXPECT_EQ(peek.read_int("sounds"), 0);
        EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
    }
    SettingsStore again(file, log);
    EXPECT_EQ(again.read_int("RateUs"), 1);
    EXPECT_EQ(again.read_int("sounds"), 0);
    EXPECT_EQ(again.read_int("Sounds"), 0);  // keys are case-sensitive
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsTest, DamagedFilesAreLoggedAndReadAsEmpty) {
    for (const char* damage : {"{\"sounds\": 1", "[1, 2]", "\x01\x02\xff", "{\"sounds\": \"on\", \"RateUs\": 99999999999, \"escbtn\": 1}"}) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << damage;
        log.clear();
        SettingsStore s(file, log);
        EXPECT_EQ(s.read_int("sounds"), 0) << damage;
        EXPECT_FALSE(log.lines().empty()) << damage;
        EXPECT_EQ(log.lines().front().level, LogLevel::error);
        s.write_int("pause", 0);  // and the next write repairs the file
        EXPECT_EQ(SettingsStore(file, log).read_int("pause"), 0);
    }
    // Good keys next to bad ones are kept.
    EXPECT_EQ(SettingsStore(file, log).read_int("escbtn"), 1);
}

TEST_F(SettingsTest, AnUnwritableFolderIsLoggedNotFatal) {
    fs::create_directories(dir);
    std::ofstream(dir / "blocker") << "a file where the folder should be";
    SettingsStore s(dir / "blocker" / "settings.json", log);
    s.write_int("sounds", 1);
    EXPECT_EQ(s.read_int("sounds"), 1);  // kept for this run
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back().level, LogLevel::error);
}

}  // namespace
}  // namespace fc::engine
