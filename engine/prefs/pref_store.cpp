#include "engine/prefs/pref_store.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/prefs/pref_file.hpp"

namespace eng {
namespace {

using Table = std::map<std::string, PrefStore::Value, std::less<>>;

constexpr int kind_int = 0;
constexpr int kind_float = 1;
constexpr double flush_interval_s = 1.0;
// Another process holding the file for a moment (a second game instance flushing, a maintainer's
// sqlite3 shell) is not damage: the open is tried again after each of these waits, 1.55 s in all.
constexpr int open_backoff_ms[] = {50, 100, 200, 400, 800};
// A flush runs inside a frame: it waits a little for a busy file, then retries on the next flush.
constexpr int flush_busy_ms = 100;
// Unreadable rows named in a message; the rest are counted.
constexpr size_t bad_rows_named = 5;
constexpr size_t shown_key_bytes = 40;

constexpr const char* create_sql =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* upsert_sql =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* erase_sql = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* not_saved = "; the game runs, but progress is not saved.";

struct Column {
  const char* name;
  const char* type;
  int pk;
};
constexpr Column expected_columns[] = {{"key", "TEXT", 1}, {"kind", "INTEGER", 0}, {"value", "", 0}};

enum class Outcome { ok, unreadable, unavailable, read_only, busy };
struct OpenResult {
  Outcome outcome = Outcome::ok;
  std::string reason;
};

// Rows left out of an otherwise readable file.
struct BadRows {
  size_t count = 0;
  std::vector<std::string> reasons;  // the first few

  void add(std::string reason) {
    if (count++ < bad_rows_named) reasons.push_back(std::move(reason));
  }
  std::string describe() const {
    std::string out = std::to_string(count) + (count == 1 ? " entry" : " entries") + " that could not be read (";
    for (size_t i = 0; i < reasons.size(); ++i) out += (i == 0 ? "" : "; ") + reasons[i];
    if (count > reasons.size()) out += "; and " + std::to_string(count - reasons.size()) + " more";
    return out + ")";
  }
};

// The file's own fault (moved aside), another program's lock (retried) or the machine's (left alone).
Outcome classify(int rc) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return Outcome::unreadable;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Outcome::busy;
    default:
      return Outcome::unavailable;
  }
}

OpenResult failure(sqlite3* db, int rc) {
  return {classify(rc), db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}
OpenResult unreadable(std::string reason) { return {Outcome::unreadable, std::move(reason)}; }

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : rc_(sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr)) {}
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  int prepare_rc() const { return rc_; }
  sqlite3_stmt* get() const { return stmt_; }
  std::string text(int col) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
    return p != nullptr ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, col))) : "";
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_;
};

bool same(const PrefStore::Value& a, const PrefStore::Value& b) {
  if (a.index() != b.index()) return false;
  if (a.index() == 0) return std::get<0>(a) == std::get<0>(b);
  // Bitwise, so that -0 differs from 0 and a NaN equals itself.
  return std::bit_cast<std::uint32_t>(std::get<1>(a)) == std::bit_cast<std::uint32_t>(std::get<1>(b));
}

// Text from the file, fit for a one-line message: control characters (a newline would split the
// message) become '?', and long text is cut at a character boundary.
std::string printable(std::string_view text) {
  std::string out;
  size_t n = text.size();
  if (n > shown_key_bytes) {
    n = shown_key_bytes;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xc0) == 0x80) --n;  // inside a UTF-8 sequence
  }
  for (size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    out += c < 0x20 || c == 0x7f ? '?' : static_cast<char>(c);
  }
  if (n < text.size()) out += "...";
  return out;
}

std::string in_quotes(std::string_view key) { return "'" + printable(key) + "'"; }

// Reads one row's value for its kind. Numbers are converted when they fit the kind (a value edited
// by hand in a sqlite3 shell); anything else makes the row unreadable.
bool read_value(const Statement& rows, int kind, const std::string& key, PrefStore::Value& out, std::string& reason) {
  sqlite3_stmt* s = rows.get();
  const int type = sqlite3_column_type(s, 2);
  if (kind == kind_int) {
    if (type == SQLITE_INTEGER) {
      const sqlite3_int64 v = sqlite3_column_int64(s, 2);
      if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
        out = static_cast<int>(v);
        return true;
      }
    } else if (type == SQLITE_FLOAT) {
      const double d = sqlite3_column_double(s, 2);
      if (d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max() && d == std::trunc(d)) {
        out = static_cast<int>(d);
        return true;
      }
    }
    const std::string held = type == SQLITE_NULL   ? "nothing"
                             : type == SQLITE_BLOB ? "binary data"
                                                   : printable(rows.text(2));
    reason = "the integer key " + in_quotes(key) + " holds " + held + ", which is not a 32-bit integer";
    return false;
  }
  if (type == SQLITE_NULL) {  // SQLite stores NaN as NULL
    out = std::numeric_limits<float>::quiet_NaN();
    return true;
  }
  if (type == SQLITE_INTEGER) {
    out = static_cast<float>(sqlite3_column_int64(s, 2));
    return true;
  }
  if (type == SQLITE_FLOAT) {
    const double d = sqlite3_column_double(s, 2);
    if (!std::isfinite(d) || std::fabs(d) <= std::numeric_limits<float>::max()) {
      out = static_cast<float>(d);
      return true;
    }
    reason = "the float key " + in_quotes(key) + " holds " + printable(rows.text(2)) + ", which is out of range";
    return false;
  }
  reason =
      "the float key " + in_quotes(key) + " holds " + (type == SQLITE_TEXT ? "text" : "binary data") + ", not a number";
  return false;
}

OpenResult check_integrity(sqlite3* db) {
  // The full check: quick_check does not see rows out of key order, and in such a file the game's
  // own writes miss the rows they update, so what it saves is not what it reads back.
  Statement check(db, "PRAGMA integrity_check");
  if (check.prepare_rc() != SQLITE_OK) return failure(db, check.prepare_rc());
  const int rc = sqlite3_step(check.get());
  if (rc != SQLITE_ROW) return failure(db, rc);
  const std::string first = check.text(0);
  if (first != "ok") return unreadable("integrity check failed: " + first);
  return {};
}

OpenResult check_schema(sqlite3* db, bool& fresh) {
  {
    Statement count(db,
                    "SELECT count(*), coalesce(sum(type = 'table' AND name = 'prefs' COLLATE NOCASE), 0) "
                    "FROM sqlite_master");
    if (count.prepare_rc() != SQLITE_OK) return failure(db, count.prepare_rc());
    const int rc = sqlite3_step(count.get());
    if (rc != SQLITE_ROW) return failure(db, rc);
    const int objects = sqlite3_column_int(count.get(), 0);
    const int prefs_tables = sqlite3_column_int(count.get(), 1);
    fresh = objects == 0;
    if (fresh) return {};
    if (prefs_tables == 0) return unreadable("it is a database without a prefs table");
  }
  Statement columns(db, "SELECT name, type, pk FROM pragma_table_info('prefs') ORDER BY cid");
  if (columns.prepare_rc() != SQLITE_OK) return failure(db, columns.prepare_rc());
  std::string found;
  bool match = true;
  size_t n = 0;
  int rc;
  while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
    const std::string name = columns.text(0), type = columns.text(1);
    const int pk = sqlite3_column_int(columns.get(), 2);
    found += (found.empty() ? "" : ", ") + name + (type.empty() ? "" : " " + type);
    match = match && n < std::size(expected_columns) && sqlite3_stricmp(name.c_str(), expected_columns[n].name) == 0 &&
            sqlite3_stricmp(type.c_str(), expected_columns[n].type) == 0 && pk == expected_columns[n].pk;
    ++n;
  }
  if (rc != SQLITE_DONE) return failure(db, rc);
  if (!match || n != std::size(expected_columns))
    return unreadable("its prefs table has the columns " + found + " instead of key TEXT, kind INTEGER, value");
  return {};
}

// Reads every row it can into table; a row it cannot read is counted in bad and skipped. Only a
// file SQLite itself cannot read fails the whole load.
OpenResult load_rows(sqlite3* db, Table& table, BadRows& bad) {
  Statement rows(db, "SELECT key, kind, value FROM prefs");
  if (rows.prepare_rc() != SQLITE_OK) return failure(db, rows.prepare_rc());
  int rc;
  std::string reason;
  while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
    if (sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT) {
      bad.add("a key is " + std::to_string(sqlite3_column_bytes(rows.get(), 0)) + " bytes of binary data, not text");
      continue;
    }
    std::string key = rows.text(0);
    const bool kind_ok = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
    const sqlite3_int64 kind = sqlite3_column_int64(rows.get(), 1);
    if (!kind_ok || (kind != kind_int && kind != kind_float)) {
      bad.add("the key " + in_quotes(key) + " has the unknown kind " + printable(rows.text(1)));
      continue;
    }
    PrefStore::Value value;
    if (!read_value(rows, static_cast<int>(kind), key, value, reason)) {
      bad.add(std::move(reason));
      continue;
    }
    table.emplace(std::move(key), value);
  }
  if (rc != SQLITE_DONE) return failure(db, rc);
  return {};
}

// A trigger in the file would run with the game's own writes (one that empties the table loses
// all progress at the next flush). The game never makes one, so each counts as damage: the file is
// moved aside and its rows go on in a new file without it.
void count_triggers(sqlite3* db, BadRows& bad) {
  Statement triggers(db, "SELECT name FROM sqlite_master WHERE type = 'trigger'");
  if (triggers.prepare_rc() != SQLITE_OK) return;
  while (sqlite3_step(triggers.get()) == SQLITE_ROW)
    bad.add("the trigger " + in_quotes(triggers.text(0)) + ", which the game never writes");
}

OpenResult exec(sqlite3* db, const char* sql) {
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  return rc == SQLITE_OK ? OpenResult{} : failure(db, rc);
}

// Opens the file once, without waiting for a lock, and reads it into table (bad: rows left out).
// On anything but ok the caller closes db.
OpenResult open_file(const std::filesystem::path& path, sqlite3*& db, Table& table, BadRows& bad) {
  table.clear();
  bad = {};
  const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return failure(db, rc);
  sqlite3_busy_timeout(db, 0);  // the caller decides how long to wait for another program
  OpenResult r = check_integrity(db);
  // Rollback journal, fully synced: one file at rest, and a crash leaves the old or the new table.
  if (r.outcome == Outcome::ok) r = exec(db, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL");
  bool fresh = false;
  if (r.outcome == Outcome::ok) r = check_schema(db, fresh);
  if (r.outcome == Outcome::ok) r = fresh ? exec(db, create_sql) : load_rows(db, table, bad);
  if (r.outcome == Outcome::ok && !fresh) count_triggers(db, bad);
  if (r.outcome == Outcome::ok && sqlite3_db_readonly(db, "main") == 1)
    r = {Outcome::read_only, "the file can only be read"};
  sqlite3_busy_timeout(db, flush_busy_ms);
  return r;
}

std::tm local_now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

bool make_folder(const std::filesystem::path& path, std::string& error) {
  if (!path.has_parent_path()) return true;
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) error = ec.message();
  return !ec;
}

bool name_taken(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found;
}

// An exclusive lock on the file, without waiting: its descriptor, or -1 (other: another holds it).
// Non-blocking open, so that a FIFO put in the file's place cannot hang the start.
int lock_exclusively(const std::filesystem::path& p, bool create, bool& other) {
  const int fd = create ? ::open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644)
                        : ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    other = errno == EWOULDBLOCK;
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

PrefStore::PrefStore() = default;

PrefStore::PrefStore(std::filesystem::path file) : file_(std::move(file)) { open(); }

PrefStore::~PrefStore() {
  try {
    flush();
  } catch (...) {
    // Nothing sensible is left to do while the game shuts down; never throw from here.
  }
  close();
  // The locks go with it, the save file's once SQLite has closed it.
  if (file_lock_ >= 0) ::close(file_lock_);
  if (instance_lock_ >= 0) ::close(instance_lock_);
}

// Two copies of the game on one save would each write their own balance over the other's. The
// first copy holds exclusive locks for as long as it runs (the system drops them when the process
// ends, however it ends): one on the save file itself, which every path to it shares (a symlink, a
// hard link, another spelling of the folder), and one on a side file beside the file's real path
// (links resolved), which keeps the name taken while the file is deleted or replaced. A second copy
// finds one of them taken. False only when another copy holds one: a folder where no lock file can be
// made, or a file that cannot be opened, gives no protection, but no false alarm either.
bool PrefStore::take_instance_lock() {
  std::error_code ec;
  std::filesystem::path real = std::filesystem::weakly_canonical(path_, ec);
  if (ec || real.empty()) real = path_;
  std::filesystem::path lock = real;
  lock += ".lock";
  bool other = false;
  instance_lock_ = lock_exclusively(lock, true, other);
  if (!other) lock_save_file(other);
  if (other) {
    // Held elsewhere: this copy keeps nothing taken, so it never stands in the way of a later one.
    if (instance_lock_ >= 0) ::close(instance_lock_);
    instance_lock_ = -1;
  }
  return !other;
}

// The lock on the save file itself, taken (again) whenever the file at the path is a new one. Opened
// for reading only and kept open to the end: closing a descriptor of the file would drop SQLite's own
// locks on it, so the one of a replaced file is closed only once SQLite has let go of that file.
void PrefStore::lock_save_file(bool& other) {
  struct stat st {};
  if (::stat(path_.c_str(), &st) != 0) return;  // not made yet: locked once it is
  if (file_lock_ >= 0 && st.st_dev == file_lock_dev_ && st.st_ino == file_lock_ino_) return;
  const int fd = lock_exclusively(path_, false, other);
  if (fd < 0) return;
  if (file_lock_ >= 0) ::close(file_lock_);
  file_lock_ = fd;
  struct stat locked {};
  if (::fstat(fd, &locked) == 0) {
    file_lock_dev_ = locked.st_dev;
    file_lock_ino_ = locked.st_ino;
  }
}

void PrefStore::open() {
  std::error_code ec;
  path_ = std::filesystem::absolute(file_, ec);
  if (ec) path_ = file_;
  shown_ = path_.string();

  std::string folder_error;
  if (!make_folder(path_, folder_error)) {
    open_warning_ =
        "The save folder " + path_.parent_path().string() + " could not be created (" + folder_error + ")" + not_saved;
    compose_warning();
    return;
  }

  const bool first_copy = take_instance_lock();
  Table loaded;
  BadRows bad;
  OpenResult r = open_file(path_, db_, loaded, bad);
  for (const int wait_ms : open_backoff_ms) {
    if (r.outcome != Outcome::busy) break;
    close();
    std::this_thread::sleep_for(std::chrono::milliseconds(wait_ms));
    r = open_file(path_, db_, loaded, bad);
  }

  if (!first_copy) {
    // Play with the saved progress, but never write over what the other copy saves, nor move its
    // file aside.
    close();
    const bool read = r.outcome == Outcome::ok || r.outcome == Outcome::read_only;
    if (read) table_ = stored_ = std::move(loaded);
    open_warning_ = "Another copy of the game is running with the save file " + shown_ +
                    (read ? "; this copy plays with the saved progress but saves nothing"
                          : "; this copy could not read it (" + r.reason + "), plays without the saved progress and "
                                                                            "saves nothing") +
                    ", so the other copy's progress is never overwritten. Close this copy and play in the other one.";
    compose_warning();
    return;
  }
  if (r.outcome == Outcome::ok && bad.count == 0) {
    table_ = stored_ = std::move(loaded);
    if (prepare()) remember_identity();
    return;
  }
  if (r.outcome == Outcome::read_only) {
    // Keep what was read so the game plays with the player's progress; it just cannot be saved.
    close();
    table_ = stored_ = std::move(loaded);
    open_warning_ = "The save file " + shown_ + " can only be read" +
                    (bad.count > 0 ? " and has " + bad.describe() + ", which were left out" : "") + not_saved;
    compose_warning();
    return;
  }
  close();
  if (r.outcome == Outcome::busy) {
    held_ = true;
    open_warning_ = "The save file " + shown_ + " could not be opened because another program holds it (" + r.reason +
                    "); the game runs without the saved progress and saves nothing while the file is held. Close "
                    "the other program and restart the game to play with the saved progress.";
    compose_warning();
    return;
  }
  if (r.outcome == Outcome::unavailable) {
    open_warning_ = "The save file " + shown_ + " could not be opened (" + r.reason + ")" + not_saved;
    compose_warning();
    return;
  }

  // Unreadable, whole or in part. The file is moved aside as it is, so nothing in it is lost; the
  // readable rows (if any) go on in a new file.
  const bool partly = r.outcome == Outcome::ok;
  Table keep = partly ? std::move(loaded) : Table{};
  const std::string what = partly ? "The save file " + shown_ + " has " + bad.describe()
                                  : "The save file " + shown_ + " could not be read (" + r.reason + ")";
  const std::string plays =
      partly ? "; the game runs with the rest of the progress, but progress is not saved." : not_saved;
  const std::filesystem::path target = unreadable_name(path_, local_now());
  std::string move_error;
  if (!move_save_aside(path_, target, move_error)) {
    table_ = std::move(keep);
    open_warning_ = what + " and could not be moved aside (" + move_error + "); it was left as it is" + plays;
    compose_warning();
    return;
  }
  Table fresh_rows;
  OpenResult fresh = open_file(path_, db_, fresh_rows, bad);
  if (fresh.outcome != Outcome::ok || bad.count != 0 || !fresh_rows.empty()) {
    close();
    table_ = std::move(keep);
    open_warning_ = what + "; it was moved to " + target.string() + ", but a new save file could not be created (" +
                    (fresh.reason.empty() ? "another file took its place" : fresh.reason) + ")" + plays;
    compose_warning();
    return;
  }
  table_ = std::move(keep);
  stored_.clear();
  open_warning_ = partly ? what +
                               "; they were left out, the rest of the progress was kept, and the damaged file was "
                               "moved to " +
                               target.string() + "."
                         : what + "; it was moved to " + target.string() + " and the game starts with an empty save.";
  compose_warning();
  if (!prepare()) return;
  remember_identity();
  if (!table_.empty()) {
    dirty_ = true;
    flush();  // the kept rows are in the new file at once, not only at the next flush
  }
}

bool PrefStore::prepare() {
  if (sqlite3_prepare_v3(db_, upsert_sql, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v3(db_, erase_sql, -1, SQLITE_PREPARE_PERSISTENT, &erase_, nullptr) != SQLITE_OK) {
    open_warning_ =
        "The save file " + shown_ + " could not be prepared for writing (" + sqlite3_errmsg(db_) + ")" + not_saved;
    compose_warning();
    close();
    return false;
  }
  return true;
}

void PrefStore::close() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  upsert_ = erase_ = nullptr;
  if (db_ != nullptr) sqlite3_close(db_);
  db_ = nullptr;
  identity_known_ = false;
}

void PrefStore::remember_identity() {
  struct stat st {};
  identity_known_ = ::stat(path_.c_str(), &st) == 0;
  dev_ = st.st_dev;
  ino_ = st.st_ino;
  // The file written from now on is the one locked. A new file that another copy took first is
  // left to it: the side lock beside its name is still this copy's.
  bool other = false;
  lock_save_file(other);
}

// The open connection writes to the file it opened, even after that file is deleted or another
// one takes its name; such writes would vanish. Checked by path and file identity.
bool PrefStore::file_is_still_ours() {
  if (!identity_known_) return true;
  struct stat st {};
  if (::stat(path_.c_str(), &st) == 0) return st.st_dev == dev_ && st.st_ino == ino_;
  return errno != ENOENT && errno != ENOTDIR;  // anything else (a permission): trust the open file
}

// Writes the whole table to a new file at the path. A file that took the name is moved aside
// first, so nothing the player put there is lost. On failure the next flush tries again.
void PrefStore::reopen_lost_file() {
  close();
  dirty_ = true;
  lost_ = true;
  const bool replaced = name_taken(path_);
  std::string aside;
  if (replaced) {
    const std::filesystem::path target = aside_name(path_, "replaced", local_now());
    std::string move_error;
    if (!move_save_aside(path_, target, move_error)) {
      flush_error_ = "The save file " + shown_ +
                     " was replaced by another file while the game ran, and that file "
                     "could not be moved aside (" +
                     move_error + "); progress is not saved until it can be.";
      compose_warning();
      return;
    }
    aside = target.string();
  }
  std::string error;
  Table rows;
  BadRows bad;
  if (make_folder(path_, error)) {
    const OpenResult r = open_file(path_, db_, rows, bad);
    if (r.outcome == Outcome::ok && bad.count == 0 && rows.empty()) {
      stored_.clear();
      lost_ = false;
      if (prepare()) {
        remember_identity();
        pending_note_ = replaced ? "The save file " + shown_ +
                                       " was replaced by another file while the game ran; that file was moved to " +
                                       aside + " and the save was written again with the current progress."
                                 : "The save file " + shown_ +
                                       " was deleted while the game ran; it was written again with the current "
                                       "progress.";
      }
      return;
    }
    error = r.reason.empty() ? "another file took its place" : r.reason;
  }
  close();
  flush_error_ = "The save file " + shown_ + " was " + (replaced ? "replaced" : "deleted") +
                 " while the game ran and could not be created again (" + error + "); it will try again.";
  compose_warning();
}

// The file was held by another program at open, so this session started without it. Once it is
// free, the session is saved into it only if it holds no progress: a session that started empty
// must not overwrite the player's real save.
void PrefStore::retry_held_file() {
  Table rows;
  BadRows bad;
  const OpenResult r = open_file(path_, db_, rows, bad);
  if (r.outcome == Outcome::busy) {
    close();
    return;
  }
  held_ = false;
  if (r.outcome == Outcome::ok && bad.count == 0 && rows.empty()) {
    stored_.clear();
    if (prepare()) {
      remember_identity();
      open_warning_ = "The save file " + shown_ + " is free again; the progress of this session is saved in it.";
      compose_warning();
    }
    return;
  }
  close();
  open_warning_ = "The save file " + shown_ + " is free again, but " +
                  (r.outcome == Outcome::ok ? std::string("it holds progress this session started without")
                                            : "it could not be used (" + r.reason + ")") +
                  "; it was left as it is and this session's progress is not saved. Restart the game to play on "
                  "with the saved progress.";
  compose_warning();
}

void PrefStore::declare(std::string_view name, PrefKind kind) {
  const auto [it, added] = declared_.try_emplace(std::string(name), kind);
  if (!added && it->second != kind)
    throw std::invalid_argument("save key " + in_quotes(name) + " is declared both as an int and as a float");
}

std::optional<PrefKind> PrefStore::declared_kind(std::string_view name) const {
  const auto it = declared_.find(name);
  if (it == declared_.end()) return std::nullopt;
  return it->second;
}

bool PrefStore::set_named(std::string_view name, Value value) {
  const std::optional<PrefKind> kind = declared_kind(name);
  if (kind && (*kind == PrefKind::Int) != std::holds_alternative<int>(value)) return false;
  set_value(name, value);
  return true;
}

const PrefStore::Value* PrefStore::find(std::string_view key) const {
  const auto it = table_.find(key);
  return it == table_.end() ? nullptr : &it->second;
}

void PrefStore::set_value(std::string_view key, Value v) {
  // find then assign: the run counter writes every frame, and an existing key must not allocate.
  const auto it = table_.find(key);
  if (it == table_.end()) {
    table_.emplace(std::string(key), v);
    dirty_ = true;
  } else if (!same(it->second, v)) {
    it->second = v;
    dirty_ = true;
  }
}

void PrefStore::delete_all() {
  if (table_.empty()) return;
  table_.clear();
  dirty_ = true;
}

const std::map<std::string, PrefStore::Value, std::less<>>& PrefStore::entries() const { return table_; }

bool PrefStore::write_changes(std::string& error) {
  const auto step = [&](sqlite3_stmt* s) {
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db_);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc == SQLITE_DONE;
  };
  const auto upsert = [&](const std::string& key, const Value& v) {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (v.index() == 0) {
      sqlite3_bind_int(upsert_, 2, kind_int);
      sqlite3_bind_int(upsert_, 3, std::get<0>(v));
    } else {
      sqlite3_bind_int(upsert_, 2, kind_float);
      const float f = std::get<1>(v);
      // A float widens to a double exactly, so the REAL reads back to the same float.
      if (std::isnan(f)) {
        sqlite3_bind_null(upsert_, 3);
      } else {
        sqlite3_bind_double(upsert_, 3, static_cast<double>(f));
      }
    }
    return step(upsert_);
  };
  const auto erase = [&](const std::string& key) {
    sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return step(erase_);
  };

  // Both tables are sorted by key: one merge walk finds what to insert, change and delete.
  auto a = table_.begin();
  auto b = stored_.begin();
  while (a != table_.end() || b != stored_.end()) {
    bool ok = true;
    if (b == stored_.end() || (a != table_.end() && a->first < b->first)) {
      ok = upsert(a->first, a->second);
      ++a;
    } else if (a == table_.end() || b->first < a->first) {
      ok = erase(b->first);
      ++b;
    } else {
      if (!same(a->second, b->second)) ok = upsert(a->first, a->second);
      ++a;
      ++b;
    }
    if (!ok) return false;
  }
  return true;
}

void PrefStore::flush() {
  if (file_.empty()) return;  // memory only
  if (db_ != nullptr && !file_is_still_ours()) {
    reopen_lost_file();
  } else if (db_ == nullptr && dirty_) {
    if (held_) retry_held_file();
    if (lost_) reopen_lost_file();
  }
  if (!dirty_ || db_ == nullptr) return;
  const bool in_sync = table_.size() == stored_.size() &&
                       std::equal(table_.begin(), table_.end(), stored_.begin(), [](const auto& x, const auto& y) {
                         return x.first == y.first && same(x.second, y.second);
                       });
  if (in_sync) {
    dirty_ = false;
    return;
  }

  std::string error;
  const auto exec_sql = [&](const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    error = sqlite3_errmsg(db_);
    return false;
  };
  if (!(exec_sql("BEGIN IMMEDIATE") && write_changes(error) && exec_sql("COMMIT"))) {
    // SQLite may already have rolled back (disk full, I/O error); otherwise undo the partial write.
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    flush_error_ = "The game could not write the save file " + shown_ + " (" + error + "); it will try again.";
    compose_warning();
    return;  // still dirty: the next flush retries
  }
  stored_ = table_;
  dirty_ = false;
  if (!flush_error_.empty() || !pending_note_.empty()) {
    flush_error_.clear();
    if (!pending_note_.empty()) note_ = std::move(pending_note_);
    pending_note_.clear();
    compose_warning();
  }
}

void PrefStore::maybe_flush(double now_s) {
  if (!clock_started_ || now_s < last_flush_s_) {
    clock_started_ = true;
    last_flush_s_ = now_s;
    return;
  }
  if (now_s - last_flush_s_ < flush_interval_s) return;
  last_flush_s_ = now_s;
  flush();  // also when nothing changed: a deleted file is noticed within a second
}

void PrefStore::maybe_flush(double game_s, double wall_s) {
  if (!clock_started_ || game_s < last_flush_s_ || wall_s < last_flush_wall_s_) {
    clock_started_ = true;
    last_flush_s_ = game_s;
    last_flush_wall_s_ = wall_s;
    return;
  }
  if (game_s - last_flush_s_ < flush_interval_s || wall_s - last_flush_wall_s_ < flush_interval_s) return;
  last_flush_s_ = game_s;
  last_flush_wall_s_ = wall_s;
  flush();
}

void PrefStore::compose_warning() {
  warning_.clear();
  for (const std::string* part : {&open_warning_, &note_, &flush_error_}) {
    if (part->empty()) continue;
    if (!warning_.empty()) warning_ += '\n';
    warning_ += *part;
  }
}

const std::string& PrefStore::warning() const { return warning_; }

const std::filesystem::path& PrefStore::file() const { return file_; }

}  // namespace eng
