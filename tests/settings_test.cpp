// Stored settings: written through before a call returns, survive a restart and damage.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/log_store.h"
#include "engine/settings_store.h"
#include "test_folder.h"

namespace fc::engine {
namespace {

namespace fs = std::filesystem;

// The folder "sub" is not created here, so a store's first write has to make it. The members build
// on each other in this order: folder, then dir, then file.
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
        // The first store is still open at this point, so what peek reads was written during
        // write_int and not when the store was closed.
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
    // In turn: cut off text, valid JSON that is not an object, bytes that are not JSON, and an
    // object with a string and a number too large for an int beside one good key. That last case
    // must stay last, since the check after the loop reads its escbtn.
    for (const char* damage :
         {"{\"sounds\": 1", "[1, 2]", "\x01\x02\xff", "{\"sounds\": \"on\", \"RateUs\": 99999999999, \"escbtn\": 1}"}) {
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

// Lists the copies named after the settings file with ".damaged-" added. The folder must exist, or
// the iterator throws.
std::vector<fs::path> kept_aside(const fs::path& file) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(file.parent_path()))
        if (e.path().filename().string().starts_with(file.filename().string() + ".damaged-")) out.push_back(e.path());
    return out;
}

std::string text_of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(SettingsTest, WhatCannotBeReadIsKeptBesideTheFileBeforeTheFirstWrite) {
    // The second number is 2^64 - 1, which would turn into -1 if it were simply cast to a signed
    // type; it must count as unreadable and give 0.
    const std::vector<std::string> damages = {"{\"sounds\": 1, \"RateUs\": 1", "{\"RateUs\": 18446744073709551615, \"escbtn\": 1}"};
    for (auto& damage : damages) {
        // Clears the copy set aside in the previous round, which would otherwise make the count
        // below 2.
        fs::remove_all(dir);
        fs::create_directories(file.parent_path());
        std::ofstream(file) << damage;
        log.clear();
        SettingsStore s(file, log);
        EXPECT_EQ(s.read_int("RateUs"), 0) << damage;  // a huge unsigned number is not read as -1
        EXPECT_TRUE(kept_aside(file).empty()) << "nothing is moved before a write";
        s.write_int("sounds", 1);
        auto aside = kept_aside(file);
        ASSERT_EQ(aside.size(), 1u) << damage;
        EXPECT_EQ(text_of(aside[0]), damage);
        EXPECT_EQ(SettingsStore(file, log).read_int("sounds"), 1);
        // The value has to change from 1 to 0, because a write that changes nothing does not touch
        // the file and would prove nothing here.
        s.write_int("sounds", 0);
        EXPECT_EQ(kept_aside(file).size(), 1u) << "kept once, not at every write";
    }
    EXPECT_EQ(SettingsStore(file, log).read_int("escbtn"), 1);
}

TEST_F(SettingsTest, AWriteThatChangesNothingLeavesTheFileAlone) {
    SettingsStore s(file, log);
    s.write_int("sounds", 1);
    // A file written anew and renamed into place gets another inode, since the old file still
    // exists while the new one is made. An unchanged inode therefore shows that no replacement
    // took place.
    const auto inode = [&] {
        struct stat st {};
        ::stat(file.c_str(), &st);
        return st.st_ino;
    };
    const auto first = inode();
    s.write_int("sounds", 1);
    EXPECT_EQ(inode(), first);
    s.write_int("sounds", 0);
    EXPECT_NE(inode(), first);  // a real change still goes through a new file and a rename
}

TEST_F(SettingsTest, OddFilesAtThePathAreNeitherHungOnNorReplaced) {
    fs::create_directories(file.parent_path());
    {  // a FIFO: opening it for reading must not wait for a writer
        ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        SettingsStore s(file, log);
        s.write_int("sounds", 1);
        EXPECT_EQ(s.read_int("sounds"), 1);
        // A rename onto this path would have swapped the FIFO for a regular file; the value is
        // held in memory only.
        EXPECT_TRUE(fs::is_fifo(file));
        EXPECT_FALSE(log.lines().empty());
        fs::remove(file);
    }
    {  // a read-only file is read and left as it is
        std::ofstream(file) << "{\"sounds\": 0, \"RateUs\": 1}";
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
        log.clear();
        SettingsStore s(file, log);
        EXPECT_EQ(s.read_int("RateUs"), 1);
        s.write_int("sounds", 1);
        EXPECT_EQ(s.read_int("sounds"), 1);
        EXPECT_EQ(text_of(file), "{\"sounds\": 0, \"RateUs\": 1}");
        ASSERT_FALSE(log.lines().empty());
        EXPECT_NE(log.lines().front().text.find("read-only"), std::string::npos);
        // Write access is given back before the file is removed, so the next block starts with a
        // free path.
        fs::permissions(file, fs::perms::owner_all);
        fs::remove(file);
    }
    {  // a link is written through to its target and stays a link
        const fs::path target = dir / "real.json";
        std::ofstream(target) << "{\"RateUs\": 1}";
        fs::create_symlink(target, file);
        SettingsStore s(file, log);
        s.write_int("sounds", 1);
        // Renaming a new file onto the link's own path would replace the link and leave real.json
        // as it was; reading through the target below rules that out.
        EXPECT_TRUE(fs::is_symlink(file));
        SettingsStore again(target, log);
        EXPECT_EQ(again.read_int("sounds"), 1);
        EXPECT_EQ(again.read_int("RateUs"), 1);
    }
}

TEST_F(SettingsTest, AnUnwritableFolderIsLoggedNotFatal) {
    fs::create_directories(dir);
    // A regular file in the place of the parent folder makes creating the folder fail for any
    // user, which removing permissions would not do for root.
    std::ofstream(dir / "blocker") << "a file where the folder should be";
    SettingsStore s(dir / "blocker" / "settings.json", log);
    s.write_int("sounds", 1);
    EXPECT_EQ(s.read_int("sounds"), 1);  // kept for this run
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back().level, LogLevel::error);
}

}  // namespace
}  // namespace fc::engine
