#include "engine/scene_data/whole_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace fc::engine {

namespace fs = std::filesystem;

FileCalls& file_calls() {
    static FileCalls calls{::write, ::fsync, ::close};
    return calls;
}

namespace {

std::string reason(const fs::path& path, int error) { return "cannot write " + path.string() + ": " + std::strerror(error); }

bool write_all(int fd, std::string_view bytes, int& error) {
    while (!bytes.empty()) {
        const ssize_t n = file_calls().write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;  // a write of nothing is a full disk
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool process_runs(long pid) {
    if (pid <= 0 || pid > 0x3fffffff) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

bool finish_file(int fd, std::string_view bytes, const fs::path& path, std::string& error) {
    int failure = 0;
    const bool written = write_all(fd, bytes, failure);
    if (written && file_calls().fsync(fd) != 0) failure = errno;
    // A close can be the first to say that the disk is full (on a network folder).
    if (file_calls().close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0) return true;
    error = reason(path, failure);
    return false;
}

bool write_new_file(const fs::path& path, std::string_view bytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = reason(path, errno);
        return false;
    }
    if (finish_file(fd, bytes, path, error)) return true;
    ::unlink(path.c_str());
    return false;
}

bool write_file(const fs::path& path, std::string_view bytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = reason(path, errno);
        return false;
    }
    return finish_file(fd, bytes, path, error);
}

int make_private_file(const fs::path& beside, fs::path& made, std::string& error) {
    constexpr std::string_view suffix = ".tmp";
    std::string name = beside.string() + "." + std::to_string(::getpid()) + "_XXXXXX" + std::string(suffix);
    // Made exclusively with a new random name: nothing already there (a FIFO, a link, another
    // game's file) is opened or followed.
    const int fd = ::mkostemps(name.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
    if (fd < 0) {
        error = "cannot make a file beside " + beside.string() + ": " + std::strerror(errno);
        return -1;
    }
    made = name;
    return fd;
}

int remove_stale_files(const fs::path& folder, std::string_view prefix, std::string_view suffix) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix)) continue;
        const std::string_view middle = std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        const std::size_t digits = middle.find_first_not_of("0123456789");
        if (digits == 0 || digits == std::string_view::npos || middle[digits] != '_') continue;
        if (process_runs(std::strtol(std::string(middle.substr(0, digits)).c_str(), nullptr, 10))) continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

void sync_folder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace fc::engine
