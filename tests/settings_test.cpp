// Stored settings: written through before a call returns, survive a restart and damage.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "engine/services/log_store.h"
#include "engine/services/settings_store.h"
#include "test_folder.h"

namespace fc::engine {
namespace {

namespace fs = std::filesystem;

// Runs SettingsStore against real files in a scratch folder and checks both what it reads back and
// what lies on disk. The usual path is to prepare something at `file`, build a store on it, write
// through it, and then open a second store on the same path or read the raw text, because a second
// store can only know what reached the disk. The log is the other witness, and loading a file can
// already write to it, so cases that count or inspect lines clear it before they build the store.
class SettingsTest : public ::testing::Test {
protected:
    test::TestFolder folder{"settings"};
    fs::path dir = folder.path();
    // The "sub" folder is not made here, so in cases that do not create it the first write has to.
    // The path is built from `dir`, which comes from `folder`, so these three members must stay in
    // this order.
    fs::path file = dir / "sub" / "settings.json";
    LogStore log;
};

TEST_F(SettingsTest, MissingKeysReadZeroAndWritesSurviveARestart) {
    {
        SettingsStore s(file, log);
        // No file exists yet: a missing file is a normal first start, which is why the log must
        // still be empty at the end.
        EXPECT_EQ(s.read_int("sounds"), 0);
        s.write_int("sounds", 1);
        s.write_int("RateUs", 1);
        s.write_int("sounds", 0);
        // Already on disk, with no temporary file left behind.
        SettingsStore peek(file, log);
        // `s` is still alive here, so nothing can depend on its destructor to flush.
        EXPECT_EQ(peek.read_int("sounds"), 0);
        EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
    }
    SettingsStore again(file, log);
    // This key carries the proof of the restart: 1 can only come from the file, while 0 is also
    // what a missing key gives.
    EXPECT_EQ(again.read_int("RateUs"), 1);
    EXPECT_EQ(again.read_int("sounds"), 0);
    EXPECT_EQ(again.read_int("Sounds"), 0);  // keys are case-sensitive
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsTest, DamagedFilesAreLoggedAndReadAsEmpty) {
    // In turn: an object cut short, valid JSON that is not an object, bytes that are not text, and
    // an object with a string and a number beyond int range (99999999999 is more than 2147483647)
    // beside one good key.
    for (const char* damage :
         {"{\"sounds\": 1", "[1, 2]", "\x01\x02\xff", "{\"sounds\": \"on\", \"RateUs\": 99999999999, \"escbtn\": 1}"}) {
        fs::create_directories(file.parent_path());
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // store opens the file.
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

// Lists the siblings whose names start with "settings.json.damaged-". The folder must exist, or
// the iterator throws.
std::vector<fs::path> kept_aside(const fs::path& file) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(file.parent_path()))
        if (e.path().filename().string().starts_with(file.filename().string() + ".damaged-")) out.push_back(e.path());
    return out;
}

// A file that cannot be opened gives an empty string, not an error.
std::string text_of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(SettingsTest, WhatCannotBeReadIsKeptBesideTheFileBeforeTheFirstWrite) {
    const std::vector<std::string> damages = {"{\"sounds\": 1, \"RateUs\": 1", "{\"RateUs\": 18446744073709551615, \"escbtn\": 1}"};
    for (auto& damage : damages) {
        // Copies kept aside in the previous pass would otherwise be counted in this one.
        fs::remove_all(dir);
        fs::create_directories(file.parent_path());
        std::ofstream(file) << damage;
        log.clear();
        SettingsStore s(file, log);
        EXPECT_EQ(s.read_int("RateUs"), 0) << damage;  // a huge unsigned number is not read as -1
        EXPECT_TRUE(kept_aside(file).empty()) << "nothing is moved before a write";
        s.write_int("sounds", 1);
        auto aside = kept_aside(file);
        // Must be an ASSERT, since the next line indexes the first entry.
        ASSERT_EQ(aside.size(), 1u) << damage;
        EXPECT_EQ(text_of(aside[0]), damage);
        EXPECT_EQ(SettingsStore(file, log).read_int("sounds"), 1);
        // The value goes from 1 to 0 so that this is a real second write; writing 1 again would
        // leave the file untouched and prove nothing.
        s.write_int("sounds", 0);
        EXPECT_EQ(kept_aside(file).size(), 1u) << "kept once, not at every write";
    }
    // The file is still the one from the last damage, so its good key has come through both
    // writes.
    EXPECT_EQ(SettingsStore(file, log).read_int("escbtn"), 1);
}

TEST_F(SettingsTest, AWriteThatChangesNothingLeavesTheFileAlone) {
    SettingsStore s(file, log);
    s.write_int("sounds", 1);
    // A rename puts a new inode at the path, while rewriting in place keeps the old one, so the
    // number tells whether the file was replaced.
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
        // The value is served from memory, as the FIFO cannot hold it.
        EXPECT_EQ(s.read_int("sounds"), 1);
        EXPECT_TRUE(fs::is_fifo(file));
        EXPECT_FALSE(log.lines().empty());
        // Each block needs the path free for its own kind of file.
        fs::remove(file);
    }
    {  // a read-only file is read and left as it is
        std::ofstream(file) << "{\"sounds\": 0, \"RateUs\": 1}";
        // A rename needs write permission on the folder, not on the file, so these mode bits alone
        // would not stop a replacement; the store has to respect them itself.
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
        log.clear();
        SettingsStore s(file, log);
        EXPECT_EQ(s.read_int("RateUs"), 1);
        s.write_int("sounds", 1);
        EXPECT_EQ(s.read_int("sounds"), 1);
        EXPECT_EQ(text_of(file), "{\"sounds\": 0, \"RateUs\": 1}");
        ASSERT_FALSE(log.lines().empty());
        EXPECT_NE(log.lines().front().text.find("read-only"), std::string::npos);
        fs::permissions(file, fs::perms::owner_all);
        fs::remove(file);
    }
    {  // a link is written through to its target and stays a link
        const fs::path target = dir / "real.json";
        std::ofstream(target) << "{\"RateUs\": 1}";
        // Renaming a new file onto the link would replace the link and leave the target stale, so
        // the write must land at the target.
        fs::create_symlink(target, file);
        SettingsStore s(file, log);
        s.write_int("sounds", 1);
        EXPECT_TRUE(fs::is_symlink(file));
        SettingsStore again(target, log);
        EXPECT_EQ(again.read_int("sounds"), 1);
        EXPECT_EQ(again.read_int("RateUs"), 1);
    }
}

std::vector<std::string> names_in(const fs::path& dir) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    // Directory order is unspecified; sorting lets callers compare with an exact list.
    std::sort(out.begin(), out.end());
    return out;
}

// Whatever lies at the name a temporary file once always had is neither opened nor followed.
TEST_F(SettingsTest, NothingAtAnOldTemporaryNameGetsInTheWay) {
    fs::create_directories(file.parent_path());
    const fs::path old_tmp = file.string() + ".tmp", victim = dir / "victim.txt";
    {  // a link there: its target is left alone and the settings file stays a file of its own
        std::ofstream(victim) << "precious";
        fs::create_symlink(victim, old_tmp);
        SettingsStore s(file, log);
        s.write_int("sounds", 1);
        EXPECT_EQ(text_of(victim), "precious");
        // Writing through the old name and renaming it into place would have turned the settings
        // file into this link.
        EXPECT_FALSE(fs::is_symlink(file));
        EXPECT_TRUE(fs::is_symlink(old_tmp));
        EXPECT_EQ(SettingsStore(file, log).read_int("sounds"), 1);
        // mkfifo fails when the name is taken, so the link has to go before the next block.
        fs::remove(old_tmp);
        fs::remove(file);
        fs::remove(victim);
    }
    {  // a FIFO there: the write neither waits for a reader nor writes into it
        ASSERT_EQ(::mkfifo(old_tmp.c_str(), 0644), 0);
        SettingsStore s(file, log);
        // Opening a FIFO for writing blocks until a reader comes, so the write runs on its own
        // thread with a time limit.
        auto write = std::async(std::launch::async, [&] { s.write_int("sounds", 2); });
        // Returning with the thread still stuck would hang, because the future from std::async
        // waits in its destructor; a reader is opened first to release it.
        if (write.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
            const int reader = ::open(old_tmp.c_str(), O_RDONLY | O_NONBLOCK);  // lets the stuck write go on
            write.wait();
            ::close(reader);
            FAIL() << "the write waited on the FIFO";
        }
        EXPECT_TRUE(fs::is_fifo(old_tmp));
        EXPECT_EQ(SettingsStore(file, log).read_int("sounds"), 2);
    }
    // The streamed text is evaluated only on failure, so front() is not called on an empty log.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    EXPECT_EQ(names_in(file.parent_path()), (std::vector<std::string>{"settings.json", "settings.json.tmp"}));
}

// Two games on one settings file, writing at once: no write fails, and the file always holds
// one of them's values.
TEST_F(SettingsTest, TwoWritersAtOnceNeverBreakEachOther) {
    // The value encodes its origin: writer 1 at i = 999 stores 1000999 under "key7", since 999 % 8
    // is 7.
    constexpr int kWrites = 1000, kKeys = 8;
    std::vector<std::thread> games;
    LogStore logs[2];
    // `g` is captured by value because the loop goes on changing it; each writer has its own store
    // and its own log.
    for (int g = 0; g < 2; ++g)
        games.emplace_back([&, g] {
            SettingsStore s(file, logs[g]);
            for (int i = 1; i <= kWrites; ++i) s.write_int("key" + std::to_string(i % kKeys), g * 1000000 + i);
        });
    for (auto& t : games) t.join();
    for (auto& l : logs) EXPECT_TRUE(l.lines().empty()) << l.lines().front().text;
    // Throws on a half-written file, so parsing is itself a check. All eight keys must be there,
    // because the last write of either game comes long after it has set each key once.
    const auto doc = nlohmann::json::parse(text_of(file));
    ASSERT_EQ(doc.size(), static_cast<std::size_t>(kKeys));
    for (auto& [key, value] : doc.items()) {
        const int v = value.get<int>(), i = v % 1000000;
        // Undoes the encoding: 1000999 gives writer 1 and i = 999, which must belong to the key it
        // was found under.
        EXPECT_TRUE(v / 1000000 <= 1 && i >= 1 && i <= kWrites && "key" + std::to_string(i % kKeys) == key) << key << " " << v;
    }
    EXPECT_EQ(names_in(file.parent_path()), std::vector<std::string>{"settings.json"}) << "a temporary file was left behind";
}

TEST_F(SettingsTest, AnotherUsersFileIsReadButNeverReplaced) {
    constexpr uid_t nobody = 65534;
    fs::create_directories(file.parent_path());
    const std::string text = "{\"RateUs\": 1}";
    for (bool before_the_start : {true, false}) {
        std::ofstream(file) << text;
        // The first pass finds out whether chown is allowed at all, so the second pass can insist
        // on it.
        if (before_the_start && ::chown(file.c_str(), nobody, nobody) != 0) GTEST_SKIP() << "only root can give a file away";
        log.clear();
        SettingsStore s(file, log);
        EXPECT_EQ(s.read_int("RateUs"), 1);
        if (!before_the_start) {
            ASSERT_EQ(::chown(file.c_str(), nobody, nobody), 0);  // given away while the game runs
        }
        s.write_int("sounds", 1);
        // A second refused write, so that the single log line below shows the message is not
        // repeated.
        s.write_int("pause", 1);
        EXPECT_EQ(s.read_int("sounds"), 1);  // kept for this run
        EXPECT_EQ(text_of(file), text) << before_the_start;
        struct stat st {};
        ::stat(file.c_str(), &st);
        EXPECT_EQ(st.st_uid, nobody);
        ASSERT_EQ(log.lines().size(), 1u) << "said once";
        EXPECT_EQ(log.lines()[0].level, LogLevel::error);
        EXPECT_NE(log.lines()[0].text.find("belongs to another user"), std::string::npos) << log.lines()[0].text;
        // Opening an existing file for writing keeps its owner, so without this the second pass
        // would start with a file already given away.
        fs::remove(file);
    }
}

TEST_F(SettingsTest, TheFileKeepsItsModeAndANewOneIsPrivate) {
    SettingsStore(file, log).write_int("sounds", 1);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A changed value makes a new file take the old one's place, and that file has to take over
    // the group-read bit.
    SettingsStore(file, log).write_int("sounds", 0);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(SettingsTest, TemporaryFilesOfAKilledGameAreRemovedAtTheStart) {
    fs::create_directories(file.parent_path());
    // Gives a process id that belonged to a real process which has ended. _exit leaves the child
    // without running the test program's exit handlers.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const std::string gone = std::to_string(child);
    // Only the first name should go: it has this file's prefix and a dead process id. The others
    // carry a live id, no id, or another file's prefix.
    for (const std::string& name :
         std::vector<std::string>{"settings.json." + gone + "_a1B2c3.tmp", "settings.json." + std::to_string(::getpid()) + "_a1B2c3.tmp",
                                  "settings.json.tmp", "other.json." + gone + "_a1B2c3.tmp"})
        std::ofstream(file.parent_path() / name) << "{";
    SettingsStore s(file, log);
    // Building the store is enough to clean up; with no write, settings.json itself does not
    // appear.
    EXPECT_EQ(names_in(file.parent_path()),
              (std::vector<std::string>{"other.json." + gone + "_a1B2c3.tmp", "settings.json." + std::to_string(::getpid()) + "_a1B2c3.tmp",
                                        "settings.json.tmp"}));
}

TEST_F(SettingsTest, AKeyThatIsNotUtf8IsRefused) {
    SettingsStore s(file, log);
    s.write_int("sounds", 1);
    // 0xE9 opens a three-byte UTF-8 sequence that never continues here, and 0xFF cannot occur in
    // UTF-8 at all.
    s.write_int("caf\xe9", 1);
    s.write_int("\xff", 2);
    EXPECT_EQ(s.values().size(), 1u);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::error);
    EXPECT_NE(log.lines()[0].text.find("is not UTF-8 text"), std::string::npos);
    EXPECT_EQ(SettingsStore(file, log).read_int("sounds"), 1);
}

TEST_F(SettingsTest, AnUnwritableFolderIsLoggedNotFatal) {
    fs::create_directories(dir);
    // A path that runs through a regular file fails even for root, which missing permissions would
    // not.
    std::ofstream(dir / "blocker") << "a file where the folder should be";
    SettingsStore s(dir / "blocker" / "settings.json", log);
    s.write_int("sounds", 1);
    EXPECT_EQ(s.read_int("sounds"), 1);  // kept for this run
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back().level, LogLevel::error);
}

}  // namespace
}  // namespace fc::engine
