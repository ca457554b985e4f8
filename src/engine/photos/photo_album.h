#pragma once
// Photos the player takes of what they made: each a new PNG file in the photo folder, named
// after the local date and time of the shot, never written over an earlier one. The device
// draws them (set_writer); the album picks the name, frames the picture, writes the file and
// keeps the list. A photo that could not be written whole (a full disk) is no photo: no file,
// no name, an error in the log.
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/device_api/draw_list.h"
#include "engine/tree/world.h"

namespace fc::engine {

class SpriteCatalogue;

class PhotoAlbum : public System {
public:
    // Draws `list` on a 1920 x 1080 picture and gives it as the bytes of a PNG file.
    using Writer = std::function<bool(const DrawList& list, std::string& png, std::string& error)>;

    // Removes the hidden files of photos that a killed run left half written in `folder`.
    PhotoAlbum(World& world, const SpriteCatalogue& sprites, std::filesystem::path folder);
    PhotoAlbum(const PhotoAlbum&) = delete;
    PhotoAlbum& operator=(const PhotoAlbum&) = delete;

    void set_writer(Writer writer) { writer_ = std::move(writer); }
    const std::filesystem::path& folder() const { return folder_; }

    // A photo of these objects and all under them; its path, or empty when none could be
    // written (the log says why).
    std::string take(const std::vector<ObjectId>& subjects);
    const std::vector<std::string>& photos() const { return photos_; }

    // The desktop's pictures folder where one is set, else "photos" in the preferences folder.
    static std::filesystem::path default_folder();
    // "Frostcup_2026-05-01_14-03-59.png", then "..._2.png", "..._3.png" for later attempts.
    static std::string file_name(const std::tm& local_time, int attempt);

private:
    bool write_new_file(const DrawList& picture, std::string& path, std::string& error);

    World& world_;
    const SpriteCatalogue& sprites_;
    std::filesystem::path folder_;
    Writer writer_;
    std::vector<std::string> photos_;
};

}  // namespace fc::engine
