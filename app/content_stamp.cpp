#include "app/content_stamp.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "engine/services/cache_folder.hpp"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <elf.h>
#include <link.h>
#define VOSKARI_HAS_BUILD_ID 1
#endif

namespace voskari {

namespace fs = std::filesystem;

namespace {

// Stamps of other builds and contents (other checkouts share the folder) are dropped beyond these.
constexpr size_t stamps_kept = 32;

#ifdef VOSKARI_HAS_BUILD_ID
int read_build_id(dl_phdr_info* info, size_t, void* out) {
  std::string& id = *static_cast<std::string*>(out);
  for (int i = 0; i < info->dlpi_phnum && id.empty(); ++i) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_NOTE) continue;
    const char* p = reinterpret_cast<const char*>(info->dlpi_addr + ph.p_vaddr);
    const char* const end = p + ph.p_memsz;
    while (static_cast<size_t>(end - p) >= sizeof(ElfW(Nhdr))) {
      const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(p);
      const char* name = p + sizeof(ElfW(Nhdr));
      const char* desc = name + ((note->n_namesz + 3) & ~3u);
      const char* next = desc + ((note->n_descsz + 3) & ~3u);
      if (next > end) break;
      if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
        static const char digits[] = "0123456789abcdef";
        for (size_t b = 0; b < note->n_descsz; ++b) {
          const auto byte = static_cast<unsigned char>(desc[b]);
          id += digits[byte >> 4];
          id += digits[byte & 15];
        }
        break;
      }
      p = next;
    }
  }
  return 1;  // the first entry is the program itself: no need to look at its libraries
}
#endif

}  // namespace

std::string program_build_id() {
  std::string id;
#ifdef VOSKARI_HAS_BUILD_ID
  dl_iterate_phdr(read_build_id, &id);
#endif
  return id;
}

std::string content_fingerprint(const fs::path& content_dir) {
  std::vector<std::pair<std::string, std::string>> files;  // path, then size and time of change
  std::error_code ec;
  for (fs::recursive_directory_iterator it(content_dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const uintmax_t size = it->file_size(ec);
    // The clock's count may be wider than 64 bits (128 in the web build's C++ library); in
    // nanoseconds, 64 bits hold it until the year 2262.
    const auto changed = static_cast<long long>(it->last_write_time(ec).time_since_epoch().count());
    if (ec) return {};
    files.emplace_back(fs::relative(it->path(), content_dir, ec).generic_string(),
                       std::to_string(size) + ' ' + std::to_string(changed));
  }
  if (ec || files.empty()) return {};
  std::sort(files.begin(), files.end());
  // FNV-1a, 64 bits, over the sorted list.
  uint64_t h = 14695981039346656037ull;
  const auto add = [&h](const std::string& s) {
    for (const char c : s) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    h = (h ^ 0xffu) * 1099511628211ull;  // ends the field: "ab" "c" is not "a" "bc"
  };
  for (const auto& [path, stat] : files) {
    add(path);
    add(stat);
  }
  static const char digits[] = "0123456789abcdef";
  std::string hex(16, '0');
  for (int i = 15; i >= 0; --i, h >>= 4) hex[static_cast<size_t>(i)] = digits[h & 15];
  return hex;
}

fs::path content_check_stamp(const fs::path& content_dir) {
  static const std::string build = program_build_id();
  const fs::path cache = eng::cache_folder();
  if (build.empty() || cache.empty()) return {};
  const std::string content = content_fingerprint(content_dir);
  if (content.empty()) return {};
  return cache / "checked-content" / (content + "-" + build);
}

bool content_check_passed_before(const fs::path& stamp) {
  std::error_code ec;
  return !stamp.empty() && fs::is_regular_file(stamp, ec);
}

void remember_content_check_passed(const fs::path& stamp) {
  if (stamp.empty()) return;
  std::error_code ec;
  const fs::path dir = stamp.parent_path();
  fs::create_directories(dir, ec);
  // Written aside and renamed: a start running beside this one sees the stamp whole or not at all.
  const fs::path temp = dir / (stamp.filename().string() + "." + std::to_string(getpid()) + ".new");
  {
    std::ofstream out(temp, std::ios::trunc);
    out << "the content of this fingerprint passed the check of the program of this build id\n";
    if (!out.flush()) {
      fs::remove(temp, ec);
      return;
    }
  }
  fs::rename(temp, stamp, ec);
  if (ec) {
    fs::remove(temp, ec);
    return;
  }
  std::vector<std::pair<fs::file_time_type, fs::path>> all;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) all.emplace_back(it->last_write_time(ec), it->path());
  if (all.size() <= stamps_kept) return;
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (size_t i = stamps_kept; i < all.size(); ++i)
    if (all[i].second != stamp) fs::remove(all[i].second, ec);
}

}  // namespace voskari
