#include "engine/settings_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log_store.h"

namespace fc::engine {

namespace fs = std::filesystem;

SettingsStore::SettingsStore(fs::path file, LogStore& log) : file_(std::move(file)), log_(log) { load(); }

void SettingsStore::load() {
    if (file_.empty()) return;  // kept in memory only
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        log_.add(LogLevel::error, "settings file " + file_.string() + " is damaged; starting with no stored values");
        return;
    }
    for (auto& [key, value] : doc.items()) {
        if (value.is_number_integer() && value.get<long long>() >= std::numeric_limits<int>::min() &&
            value.get<long long>() <= std::numeric_limits<int>::max()) {
            values_[key] = value.get<int>();
        } else {
            log_.add(LogLevel::error, "settings file " + file_.string() + ": key \"" + key + "\" is not an integer; ignored");
        }
    }
}

int SettingsStore::read_int(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

void SettingsStore::write_int(std::string_view key, int value) {
    values_[std::string(key)] = value;
    if (!save()) log_.add(LogLevel::error, "could not write settings file " + file_.string());
}

static bool write_all(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool SettingsStore::save() const {
    if (file_.empty()) return true;
    std::error_code ec;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [k, v] : values_) doc[k] = v;
    const std::string text = doc.dump(2) + "\n";
    const fs::path tmp = file_.string() + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = write_all(fd, text) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), file_.c_str()) != 0) {
        fs::remove(tmp, ec);
        return false;
    }
    // The rename itself must reach the disk too, or a crash could bring back the old file.
    const fs::path dir = file_.has_parent_path() ? file_.parent_path() : fs::path(".");
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) { ::fsync(dfd); ::close(dfd); }
    return true;
}

}  // namespace fc::engine
