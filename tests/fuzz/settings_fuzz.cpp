// Fuzzes the stored-settings reader: any file content reads as some keys and a log line, and
// the first write after it leaves a file that reads back as what was written.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/services/log_store.h"
#include "engine/services/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    static const fs::path folder = fs::temp_directory_path() / ("frostcup_settings_fuzz_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "settings.json";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    fc::engine::LogStore log;
    {
        fc::engine::SettingsStore store(file, log);
        for (auto& [key, value] : store.values())
            if (store.read_int(key) != value) std::abort();
        store.write_int("sounds", 1);
    }
    fc::engine::SettingsStore again(file, log);
    if (again.read_int("sounds") != 1) std::abort();
    return 0;
}
