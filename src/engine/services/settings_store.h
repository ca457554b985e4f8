#pragma once
// Stored settings on disk: a small JSON object of integers.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace fc::engine {

class LogStore;

class SettingsStore {
public:
    // Reads the file; a missing file is empty, a damaged one is logged and read as empty and
    // kept beside it, dated, when the first write replaces it. Only a regular file is read (a
    // FIFO cannot hang the start); one that is read-only, not a regular file or another
    // user's is never written. A link is written through to its target. An empty path keeps
    // the settings in memory only.
    SettingsStore(std::filesystem::path file, LogStore& log);
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int read_int(std::string_view key) const;  // 0 for a key never written
    // Writes the whole file through a new private temporary file and a rename before
    // returning; a write that changes nothing does not touch the disk. A key that is not
    // UTF-8 text is refused (and logged): JSON could not give it back.
    void write_int(std::string_view key, int value);
    const std::map<std::string, int, std::less<>>& values() const { return values_; }
    const std::filesystem::path& file() const { return file_; }

    static std::filesystem::path default_file();  // in the user's preferences folder

private:
    void load();
    bool save(std::string& error);
    std::filesystem::path target() const;  // where the file's bytes are: a link's target
    void remove_stale_temporaries();
    void keep_old_file_aside(const std::filesystem::path& target);
    std::filesystem::path file_;
    LogStore& log_;
    std::map<std::string, int, std::less<>> values_;
    bool writable_ = true;     // false for a read-only file, another user's, or one that is not a regular file
    bool keep_aside_ = false;  // the file held what could not be read
};

}  // namespace fc::engine
