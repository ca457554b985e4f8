#pragma once
// Where every asset is read from: scene files, pictures, sounds and the font. Paths are relative
// and use "/" ("scenes/Scene1.json", "art/glass_1.svg"), so the desktop reads them from a folder
// and a phone build from its package, behind the same calls.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fc::engine {

class AssetReader {
public:
    virtual ~AssetReader() = default;
    virtual std::optional<std::string> read(const std::string& path) const = 0;  // the whole file; nullopt when it cannot be read
    virtual std::vector<std::string> list(const std::string& folder) const = 0;  // names of the files directly in it, sorted
    virtual std::string where(const std::string& path) const = 0;                // the path as error lines name it
    virtual bool is_file(const std::string& path) const { return read(path).has_value(); }  // a file read() would read
};

// A relative path that stays inside the assets: not empty, not absolute, no "." or ".." part.
bool is_asset_path(std::string_view path);

// The assets folder of a desktop build.
class FolderAssets : public AssetReader {
public:
    explicit FolderAssets(std::filesystem::path root) : root_(std::move(root)) {}
    // NOTE: only regular files are read, so a FIFO under the folder cannot hang the game; and
    // only those that are inside the folder once links are followed.
    std::optional<std::string> read(const std::string& path) const override;
    std::vector<std::string> list(const std::string& folder) const override;  // the files read() would read
    std::string where(const std::string& path) const override { return (path.empty() ? root_ : root_ / path).string(); }
    bool is_file(const std::string& path) const override;
    const std::filesystem::path& root() const { return root_; }

private:
    std::optional<std::filesystem::path> resolve(const std::string& path) const;  // the real file, when inside
    std::filesystem::path root_;
};

// Assets that come with a list of their files, made when the game is built (one relative path a
// line, `kAssetList` at their root): folders are listed from it and never read as folders, as in
// a package that cannot list them (the web page's data, a phone's package).
inline constexpr const char* kAssetList = "assets.list";
class ListedAssets : public AssetReader {
public:
    // Reads the list through `files`; lines that are not asset paths are left out.
    explicit ListedAssets(std::unique_ptr<AssetReader> files);
    std::optional<std::string> read(const std::string& path) const override { return files_->read(path); }
    std::vector<std::string> list(const std::string& folder) const override;
    std::string where(const std::string& path) const override { return files_->where(path); }
    bool is_file(const std::string& path) const override { return files_->is_file(path); }

private:
    std::unique_ptr<AssetReader> files_;
    std::vector<std::string> listed_;  // sorted
};

// Reads nothing: for a scene layer that is given no assets.
class NoAssets : public AssetReader {
public:
    std::optional<std::string> read(const std::string&) const override { return std::nullopt; }
    std::vector<std::string> list(const std::string&) const override { return {}; }
    std::string where(const std::string& path) const override { return path; }
};

}  // namespace fc::engine
