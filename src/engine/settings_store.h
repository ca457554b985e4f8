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
    // Reads the file; a missing file is empty, a damaged one is logged and read as empty.
    // An empty path keeps the settings in memory only.
    SettingsStore(std::filesystem::path file, LogStore& log);
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int read_int(std::string_view key) const;  // 0 for a key never written
    // Writes the whole file through a temporary file and a rename before returning.
    void write_int(std::string_view key, int value);
    const std::map<std::string, int, std::less<>>& values() const { return values_; }
    const std::filesystem::path& file() const { return file_; }

private:
    void load();
    bool save() const;
    std::filesystem::path file_;
    LogStore& log_;
    std::map<std::string, int, std::less<>> values_;
};

}  // namespace fc::engine
