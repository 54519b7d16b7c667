#pragma once
// The platform services the game's behaviours reach: ads, the share sheet and screen capture. The
// engine holds one set (the Runtime makes it and lets it go with the engine). Each is made on first
// use with the desktop's implementation; tests put their own in its place before the scene uses it.
#include <memory>

namespace eng {

class AdProvider;
struct AdSettings;
class Engine;
class ScreenCapture;
class ShareSheet;

struct Services {
  std::unique_ptr<AdProvider> ads;
  std::unique_ptr<ShareSheet> share;
  std::unique_ptr<ScreenCapture> capture;
  std::unique_ptr<AdSettings> ad_settings;  // read once from the content folder
  Services();
  ~Services();
};

Services& services(Engine& engine);
AdProvider& ad_provider(Engine& engine);
ShareSheet& share_sheet(Engine& engine);
// content/settings/ads.json (defaults when the file is absent; DataError when it is bad), with
// VOSKARI_ADS=always|never|simulated over its availability.
const AdSettings& ad_settings(Engine& engine);
ScreenCapture& screen_capture(Engine& engine);

}  // namespace eng
