#pragma once
// What game code reaches besides the object tree: the developer log, the stored settings, the
// assets, the device, the addresses it was asked to open, quitting, the package identifier,
// the random numbers and the records of the run (the play state, class-wide fields). One set
// per game, made before the world and kept beside it; a new run in the same process starts
// with new records and keeps the rest.
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/device_api/device.h"
#include "engine/scene_data/asset_reader.h"
#include "engine/services/log_store.h"
#include "engine/services/run_records.h"

namespace fc::engine {

class SettingsStore;

class Services {
public:
    Services();  // settings in memory, no assets and the headless device, until others are set
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    LogStore& log() { return log_; }
    const LogStore& log() const { return log_; }
    SettingsStore& settings() { return *settings_; }
    const SettingsStore& settings() const { return *settings_; }
    void set_settings(SettingsStore& store) { settings_ = &store; }
    DeviceServices& device() { return *device_; }
    const DeviceServices& device() const { return *device_; }
    void set_device(DeviceServices& device) { device_ = &device; }
    const AssetReader& assets() const { return *assets_; }
    void set_assets(const AssetReader& assets) { assets_ = &assets; }

    void open_address(std::string address);  // logged, kept in order, handed to the device
    const std::vector<std::string>& opened() const { return opened_; }
    void quit() { quit_ = true; }  // the run ends after this frame
    bool quit_requested() const { return quit_; }
    void cancel_quit() { quit_ = false; }  // the game is started again in the same process (the monkey)
    const std::string& package_identifier() const { return package_id_; }
    void set_package_identifier(std::string id) { package_id_ = std::move(id); }
    void seed(std::uint32_t s) { rng_.seed(s); }
    float random_range(float low, float high);  // closed range
    RunRecords& run_records() { return *run_records_; }
    // The game launched again in this process (the monkey): records made afresh on first use.
    void start_new_run() { run_records_ = std::make_unique<RunRecords>(); }

private:
    LogStore log_;
    std::unique_ptr<SettingsStore> memory_settings_;
    SettingsStore* settings_;
    DeviceServices headless_;
    DeviceServices* device_ = &headless_;
    NoAssets no_assets_;
    const AssetReader* assets_ = &no_assets_;
    std::vector<std::string> opened_;
    bool quit_ = false;
    std::string package_id_;
    std::mt19937 rng_{0};
    std::unique_ptr<RunRecords> run_records_ = std::make_unique<RunRecords>();
};

}  // namespace fc::engine
