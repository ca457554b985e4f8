#include "engine/photos/photo_album.h"

#include <unistd.h>

#include <cstdio>
#include <system_error>

#include "engine/device_api/draw_collector.h"
#include "engine/photos/photo_frame.h"
#include "engine/photos/pictures_folder.h"
#include "engine/scene_data/whole_file.h"
#include "engine/services/settings_store.h"

namespace fc::engine {

namespace fs = std::filesystem;

namespace {

constexpr Color kBackground{0.89f, 0.95f, 0.99f, 1};  // a pale sky, plain, behind any flavour
constexpr float kMargin = 90;                         // reference pixels round the drink
constexpr int kMostAttempts = 1000;
// A photo is written as ".PID_N.part.png" first: hidden, and known as ours by its process.
constexpr const char* kPartStart = ".";
constexpr const char* kPartEnd = ".part.png";

}  // namespace

PhotoAlbum::PhotoAlbum(World& world, const SpriteCatalogue& sprites, fs::path folder)
    : world_(world), sprites_(sprites), folder_(std::move(folder)) {
    if (const int removed = remove_stale_files(folder_, kPartStart, kPartEnd))
        world_.services().log().add(
            LogLevel::info, "half-written photos of an earlier run removed from " + folder_.string() + ": " + std::to_string(removed));
}

fs::path PhotoAlbum::default_folder() {
    if (fs::path pictures = pictures_folder(); !pictures.empty()) return pictures;
    return SettingsStore::default_file().parent_path() / "photos";
}

std::string PhotoAlbum::file_name(const std::tm& t, int attempt) {
    char name[64];
    std::snprintf(name, sizeof name, "Frostcup_%04d-%02d-%02d_%02d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                  t.tm_min, t.tm_sec);
    std::string out = name;
    if (attempt > 1) out += "_" + std::to_string(attempt);
    return out + ".png";
}

std::string PhotoAlbum::take(const std::vector<ObjectId>& subjects) {
    if (!writer_) {
        world_.services().log().add(LogLevel::error, "photo not taken: this device draws no pictures");
        return {};
    }
    const DrawList shot = collect_draw_list_of(world_, sprites_, subjects);
    if (bounds_of(shot).empty()) {
        world_.services().log().add(LogLevel::error, "photo not taken: nothing to show");
        return {};
    }
    std::string path, error;
    PhotoFraming framing;
    if (!write_new_file(frame_photo(shot, kBackground, kMargin, &framing), path, error)) {
        world_.services().log().add(LogLevel::error, "photo not saved: " + error);
        return {};
    }
    photos_.push_back(path);
    world_.services().log().add(LogLevel::info, "photo saved: " + path);
    // Lets a photo be laid over a screenshot of the same drink, point for point.
    char placed[96];
    std::snprintf(placed, sizeof placed, "photo framed: scale %.4f, centre %.2f %.2f", framing.scale, framing.centre_x, framing.centre_y);
    world_.services().log().add(LogLevel::info, placed);
    return path;
}

bool PhotoAlbum::write_new_file(const DrawList& picture, std::string& path, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (!fs::is_directory(folder_, ec)) {
        error = "cannot make the folder " + folder_.string();
        return false;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::string png;
    if (!writer_(picture, png, error)) return false;
    // Written under a hidden name first, so that a half-written photo never carries a photo's
    // name, and then given the first free name: a link fails rather than replace a file.
    static unsigned written = 0;
    fs::path part;
    do {
        part = folder_ / (kPartStart + std::to_string(::getpid()) + "_" + std::to_string(++written) + kPartEnd);
    } while (fs::symlink_status(part, ec).type() != fs::file_type::not_found && !ec);
    if (!engine::write_new_file(part, png, error)) return false;
    for (int attempt = 1; attempt <= kMostAttempts; ++attempt) {
        const fs::path target = folder_ / file_name(local, attempt);
        fs::create_hard_link(part, target, ec);
        if (ec == std::errc::file_exists) continue;
        if (ec) {
            // A folder without hard links (a memory card's): a rename once the name is free.
            if (fs::exists(target) || fs::is_symlink(target)) continue;
            fs::rename(part, target, ec);
            if (ec) {
                error = "cannot name the photo " + target.string() + ": " + ec.message();
                fs::remove(part, ec);
                return false;
            }
        }
        fs::remove(part, ec);
        sync_folder(folder_);
        path = target.string();
        return true;
    }
    error = "no free name for a photo in " + folder_.string();
    fs::remove(part, ec);
    return false;
}

}  // namespace fc::engine
