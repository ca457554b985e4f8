#include "engine/services/settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/scene_data/json_numbers.h"
#include "engine/scene_data/json_text.h"
#include "engine/scene_data/whole_file.h"
#include "engine/services/log_store.h"

namespace fc::engine {

namespace fs = std::filesystem;

SettingsStore::SettingsStore(fs::path file, LogStore& log) : file_(std::move(file)), log_(log) { load(); }

fs::path SettingsStore::default_file() {
    // The same folder SDL names as this game's preferences folder on the desktop.
    fs::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".local/share";
    else
        base = fs::temp_directory_path();
    return base / "Frostcup" / "frostcup" / "settings.json";
}

void SettingsStore::load() {
    if (file_.empty()) return;  // kept in memory only
    remove_stale_temporaries();
    // NOTE: O_NONBLOCK so that a FIFO or a device at this path cannot hang the start.
    int fd = ::open(file_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return;  // first launch
        log_.add(LogLevel::error, "settings file " + file_.string() + " cannot be read (" + std::strerror(errno) +
                                      "); stored values are kept for this run only");
        writable_ = false;
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        log_.add(LogLevel::error, "settings file " + file_.string() + " is not a regular file; stored values are kept for this run only");
        writable_ = false;
        return;
    }
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        log_.add(LogLevel::error, "settings file " + file_.string() + " is read-only; it is read but never written");
        writable_ = false;
    } else if (st.st_uid != ::geteuid()) {
        // Replacing it would make it this user's file and lock its owner out.
        log_.add(LogLevel::error, "settings file " + file_.string() + " belongs to another user; it is read but never written");
        writable_ = false;
    }
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        log_.add(LogLevel::error, "settings file " + file_.string() + " is damaged; starting with no stored values");
        keep_aside_ = true;
        return;
    }
    for (auto& [key, value] : doc.items()) {
        if (fits_int(value)) {
            values_[key] = value.get<int>();
        } else {
            log_.add(LogLevel::error, "settings file " + file_.string() + ": key \"" + key + "\" is not an integer; ignored");
            keep_aside_ = true;
        }
    }
}

int SettingsStore::read_int(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

void SettingsStore::write_int(std::string_view key, int value) {
    if (!is_utf8(key)) {
        log_.add(LogLevel::error, "settings key \"" + std::string(key) + "\" is not UTF-8 text; it is not stored");
        return;
    }
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;  // nothing changes: the disk is left alone
    values_[std::string(key)] = value;
    if (!writable_) return;
    if (std::string error; !save(error)) log_.add(LogLevel::error, "could not write settings file " + file_.string() + ": " + error);
}

// What could not be read is kept beside the file, dated, before the first write replaces it.
void SettingsStore::keep_old_file_aside(const fs::path& target) {
    keep_aside_ = false;
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    fs::path aside = target.string() + ".damaged-" + stamp;
    for (int n = 2; fs::exists(aside); ++n) aside = target.string() + ".damaged-" + stamp + "-" + std::to_string(n);
    std::error_code ec;
    fs::copy_file(target, aside, ec);
    if (ec)
        log_.add(LogLevel::error, "could not keep the damaged settings file as " + aside.string() + ": " + ec.message());
    else
        log_.add(LogLevel::info, "the damaged settings file is kept as " + aside.string());
}

// A link is written through to its target, so the link itself stays.
fs::path SettingsStore::target() const {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(file_, ec))) return file_;
    fs::path target = fs::weakly_canonical(file_, ec);
    return ec ? fs::path() : target;
}

// The temporary files of games killed in the middle of a write.
void SettingsStore::remove_stale_temporaries() {
    const fs::path to = target();
    if (to.empty()) return;
    remove_stale_files(to.has_parent_path() ? to.parent_path() : fs::path("."), to.filename().string() + ".", ".tmp");
}

bool SettingsStore::save(std::string& error) {
    if (file_.empty()) return true;
    const fs::path to = target();
    if (to.empty()) {
        error = "the link leads nowhere";
        return false;
    }
    const fs::path dir = to.has_parent_path() ? to.parent_path() : fs::path(".");
    std::error_code ec;
    fs::create_directories(dir, ec);
    // What is there now is replaced only when it is a regular file of this user, and the new
    // file keeps its mode.
    mode_t mode = S_IRUSR | S_IWUSR;
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
            error = S_ISREG(st.st_mode) ? "it belongs to another user" : "it is not a regular file";
            writable_ = false;
            return false;
        }
        mode = st.st_mode & 0777;
        if (keep_aside_) keep_old_file_aside(to);
    }
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [k, v] : values_) doc[k] = v;
    // A new file of this write's own, made exclusively: another game writing the same file at
    // the same moment, or whatever lies at a name chosen in advance, cannot get in its way.
    fs::path tmp;
    const int fd = make_private_file(to, tmp, error);
    if (fd < 0) return false;
    ::fchmod(fd, mode);
    if (!finish_file(fd, json_text(doc, 2) + "\n", tmp, error)) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), to.c_str()) != 0) {
        error = "cannot rename " + tmp.string() + ": " + std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself must reach the disk too, or a crash could bring back the old file.
    sync_folder(dir);
    return true;
}

}  // namespace fc::engine
