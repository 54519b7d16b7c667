#pragma once
// The desktop share sheet's panel (template "SharePanel"): the shared picture, the line shared
// with it, and buttons bound to CopyPath, OpenFolder and Close. The file's path is for the
// clipboard; a panel shows it only when it is given a text for it.
#include <filesystem>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {

class Image;
class Text;

class SharePanel : public Component {
  ENG_COMPONENT(SharePanel)
 public:
  Ref<Image> Picture;
  Ref<Text> Message;   // the text shared with the picture (the subject when there is none)
  Ref<Text> PathText;  // optional
  Ref<Text> Status;  // says what the last button did

  void show(const std::filesystem::path& file, const std::string& subject, const std::string& text);
  const std::filesystem::path& file() const { return file_; }

  void CopyPath();    // the path onto the clipboard
  void OpenFolder();  // the folder in the desktop's file handler
  void Close();

 private:
  void say(const std::string& s);
  std::filesystem::path file_;
};

}  // namespace eng
