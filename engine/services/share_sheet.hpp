#pragma once
// The platform's share sheet: the game hands it one file by its path, a subject and a text.
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

class Engine;

struct ShareRequest {
  std::filesystem::path file;
  std::string subject;
  std::string text;
};

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual void share(const ShareRequest& request) = 0;
};

// The desktop's sheet: an in-game panel (the template "SharePanel") with the picture, its path,
// "copy path" (the clipboard) and "open folder" (the desktop's file handler through a file://
// URL). Nothing is ever run through a shell. Without a display (headless runs) it opens nothing.
class DesktopShareSheet final : public ShareSheet {
 public:
  explicit DesktopShareSheet(Engine& engine) : engine_(&engine) {}
  void share(const ShareRequest& request) override;
  int shown() const { return shown_; }

 private:
  Engine* engine_;
  int shown_ = 0;
};

// Keeps what it was asked to share (tests).
class RecordingShareSheet final : public ShareSheet {
 public:
  void share(const ShareRequest& request) override { requests.push_back(request); }
  std::vector<ShareRequest> requests;
};

// A file:// URL for an absolute path, with every byte outside the unreserved set and '/'
// percent-encoded ("/tmp/a b" → "file:///tmp/a%20b").
std::string file_url(const std::filesystem::path& absolute);
// Whether there is a display to show the sheet on (SDL's video is running with a real driver).
bool desktop_has_display();

}  // namespace eng
