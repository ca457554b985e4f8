#pragma once
// What only a web page has, for the page's host: the browser runs the frames, settings are kept
// in IndexedDB, photos leave as downloads, and the page reads the game's state. The page's side
// of each call is in page/page.js.
#include <functional>
#include <optional>
#include <string>

namespace fc::device::page {

// Hands `frame` to the browser, once for each frame it draws, until it returns false; then the
// page is told the game is over. Returns at once.
void run_frames(std::function<bool()> frame);
void keep_settings();                                      // writes the settings folder through to IndexedDB
void offer_download(const std::string& file);              // the browser's download of a file, under its own name
void set_state_source(std::function<std::string()> dump);  // what frostcup_state() gives the page
// Where frostcup_point(NAME) finds a named object on the 1920 x 1080 screen (origin bottom left),
// as a script's `tap NAME` would press it.
using PointSource = std::function<std::optional<std::pair<float, float>>(const std::string& name)>;
void set_point_source(PointSource where);
void set_scene_source(std::function<int()> scene);  // what frostcup_scene() gives: the scene's index

}  // namespace fc::device::page
