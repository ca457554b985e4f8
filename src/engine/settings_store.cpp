/*
 * Keeps integer settings in a map and mirrors them in a JSON file. The file is read once, on
 * construction; reads are then answered from the map, and a changed value rewrites the whole file
 * through a temporary one and a rename. Two flags set while loading steer later writes: one keeps
 * changes in memory only, the other has the old file copied aside before it is first replaced.
 * With an empty path the disk is not touched.
 */
#include "engine/settings_store.h"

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

#include "engine/json_numbers.h"
#include "engine/log_store.h"

namespace fc::engine {

namespace fs = std::filesystem;

SettingsStore::SettingsStore(fs::path file, LogStore& log) : file_(std::move(file)), log_(log) { load(); }

fs::path SettingsStore::default_file() {
    // The same folder SDL names as this game's preferences folder on the desktop.
    fs::path base;
    // A variable that is set but empty counts as unset.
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
    // NOTE: O_NONBLOCK so that a FIFO or a device at this path cannot hang the start.
    int fd = ::open(file_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // writable_ is left as it was, so the first changed value creates the file.
        if (errno == ENOENT) return;  // first launch
        log_.add(LogLevel::error, "settings file " + file_.string() + " cannot be read (" + std::strerror(errno) +
                                      "); stored values are kept for this run only");
        writable_ = false;
        return;
    }
    struct stat st {};
    // Asking the open descriptor rather than the path makes sure the check is about the very file
    // that is read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        log_.add(LogLevel::error, "settings file " + file_.string() + " is not a regular file; stored values are kept for this run only");
        writable_ = false;
        return;
    }
    // save replaces the file by a rename, which needs rights on the folder and not on the file, so
    // a read-only file would be replaced if this did not stop it.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        log_.add(LogLevel::error, "settings file " + file_.string() + " is read-only; it is read but never written");
        writable_ = false;
    }
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            // A signal can interrupt the read before any data came; it is simply tried again.
            if (errno == EINTR) continue;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // The last argument turns exceptions off, so bad text gives a discarded value. An empty file
    // counts as damaged too.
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
            // The next save writes only what is in values_, so the ignored key would be lost
            // without a copy of the old file.
            keep_aside_ = true;
        }
    }
}

int SettingsStore::read_int(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

void SettingsStore::write_int(std::string_view key, int value) {
    auto it = values_.find(key);
    // A missing key is stored even when the value is 0, though read_int gives 0 either way.
    if (it != values_.end() && it->second == value) return;  // nothing changes: the disk is left alone
    values_[std::string(key)] = value;
    if (!writable_) return;
    if (!save()) log_.add(LogLevel::error, "could not write settings file " + file_.string());
}

// What could not be read is kept beside the file, dated, before the first write replaces it.
void SettingsStore::keep_old_file_aside(const fs::path& target) {
    // Cleared before the copy is tried, so there is one attempt even if it fails.
    keep_aside_ = false;
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    fs::path aside = target.string() + ".damaged-" + stamp;
    // If the name is taken, "-2", "-3" and so on are added until one is free.
    for (int n = 2; fs::exists(aside); ++n) aside = target.string() + ".damaged-" + stamp + "-" + std::to_string(n);
    std::error_code ec;
    fs::copy_file(target, aside, ec);
    if (ec)
        log_.add(LogLevel::error, "could not keep the damaged settings file as " + aside.string() + ": " + ec.message());
    else
        log_.add(LogLevel::info, "the damaged settings file is kept as " + aside.string());
}

static bool write_all(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        // write may take less than it was given: if 60 of 100 bytes go out, the next round offers
        // the remaining 40.
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool SettingsStore::save() {
    if (file_.empty()) return true;
    std::error_code ec;
    // A link is written through to its target, so the link itself stays.
    fs::path target = file_;
    if (fs::is_symlink(fs::symlink_status(file_, ec))) {
        target = fs::weakly_canonical(file_, ec);
        if (ec) return false;
    }
    // An error here is not tested; if the folder is missing, opening the temporary file below
    // fails and reports it.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    if (keep_aside_ && fs::exists(target, ec)) keep_old_file_aside(target);
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [k, v] : values_) doc[k] = v;
    const std::string text = doc.dump(2) + "\n";
    // The temporary file sits in the same folder, so the rename stays within one file system and
    // swaps the whole file at once.
    const fs::path tmp = target.string() + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // The contents must be on disk before the rename, or a crash could leave the real name on an
    // incomplete file.
    bool ok = write_all(fd, text) && ::fsync(fd) == 0;
    // close comes first in the expression so that the descriptor is released even when writing
    // failed.
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), target.c_str()) != 0) {
        // The old file is still in place at this point; only the temporary one is dropped.
        fs::remove(tmp, ec);
        return false;
    }
    // The rename itself must reach the disk too, or a crash could bring back the old file.
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so a folder that cannot be opened does not make the save
    // fail.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace fc::engine
