#pragma once
// Files written whole or not at all. Every write, the flush to the disk and the close are
// checked, so a full disk or a file size limit is a failure with a reason, never a cut file
// kept under a good name; what was half written is removed.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace fc::engine {

// The calls a file's bytes go through. A test puts in one that fails to show what a full disk
// does without filling one.
struct FileCalls {
    ssize_t (*write)(int fd, const void* data, size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
};
FileCalls& file_calls();

// Writes all of `bytes` to the open file `fd` (made at `path`), flushes it to the disk and
// closes it, the close also after a failure. False with a reason naming `path`.
bool finish_file(int fd, std::string_view bytes, const std::filesystem::path& path, std::string& error);

// A new file at `path` holding `bytes`: never one that is there already, nor through a link.
// Nothing is left at `path` after a failure.
bool write_new_file(const std::filesystem::path& path, std::string_view bytes, std::string& error);

// `path` made or replaced in place with `bytes` (dumps and screenshots, written for tools and
// people); a failure says why.
bool write_file(const std::filesystem::path& path, std::string_view bytes, std::string& error);

// A new file of this process's own beside `beside` (same folder), readable and writable by the
// owner only, named "NAME.PID_XXXXXX.tmp" with six random letters: open for writing, or -1
// with a reason in `error`.
int make_private_file(const std::filesystem::path& beside, std::filesystem::path& made, std::string& error);

// Files a killed process left half written in `folder`: this user's regular files named
// PREFIX, a process number, "_", anything, SUFFIX, whose process no longer runs. How many
// were removed.
int remove_stale_files(const std::filesystem::path& folder, std::string_view prefix, std::string_view suffix);

// A new or renamed name in `folder` reaches the disk.
void sync_folder(const std::filesystem::path& folder);

}  // namespace fc::engine
