#include "app/web/web_share_sheet.hpp"

#include <iostream>

#include "app/web/web_page.hpp"

namespace voskari {

void WebShareSheet::share(const eng::ShareRequest& request) {
  // The page reads the file from the game's file system; a name with no folder goes to the download.
  if (!web_page_share(request.file.string(), request.file.filename().string(), request.subject, request.text))
    std::cerr << "voskari: cannot share " << request.file << ": the page could not read it\n";
}

}  // namespace voskari
