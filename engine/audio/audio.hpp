#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

// Sound output: OpenAL Soft when there is a device, otherwise a silent backend that keeps the same
// state. The mixer's exposed parameters ("musicVolume", "soundVolume") are in decibels.
class Audio {
 public:
  Audio(bool use_device, std::filesystem::path sounds_dir);
  ~Audio();
  bool has_device() const;
  bool set_parameter(std::string_view name, float db);  // false if no such parameter
  bool get_parameter(std::string_view name, float& db) const;
  void update();  // once per frame

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
