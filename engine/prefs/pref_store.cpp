#include "engine/prefs/pref_store.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/prefs/pref_file.hpp"

namespace eng {
namespace {

using Table = std::map<std::string, PrefStore::Value, std::less<>>;

constexpr int kind_int = 0;
constexpr int kind_float = 1;
constexpr double flush_interval_s = 1.0;
// Another process holding the file for a moment (a second game instance, a maintainer's sqlite3
// shell) is not corruption: wait a little at open. A flush runs inside a frame, so it waits less
// and simply retries on the next flush.
constexpr int open_busy_ms = 1000;
constexpr int flush_busy_ms = 100;

constexpr const char* create_sql =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* upsert_sql =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* erase_sql = "DELETE FROM prefs WHERE key = ?1";

struct Column {
  const char* name;
  const char* type;
  int pk;
};
constexpr Column expected_columns[] = {{"key", "TEXT", 1}, {"kind", "INTEGER", 0}, {"value", "", 0}};

enum class Outcome { ok, unreadable, unavailable, read_only };
struct OpenResult {
  Outcome outcome = Outcome::ok;
  std::string reason;
};

// The file's own fault (moved aside) versus the machine's (file left alone).
Outcome classify(int rc) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return Outcome::unreadable;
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

std::string in_quotes(std::string_view key) { return "'" + std::string(key) + "'"; }

// Reads one row's value for its kind. Numbers are converted when they fit the kind (a value edited
// by hand in a sqlite3 shell); anything else makes the file unreadable.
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
    reason = "the integer key " + in_quotes(key) + " holds " + (type == SQLITE_NULL ? "nothing" : rows.text(2)) +
             ", which is not a 32-bit integer";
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
    reason = "the float key " + in_quotes(key) + " holds " + rows.text(2) + ", which is out of range";
    return false;
  }
  reason =
      "the float key " + in_quotes(key) + " holds " + (type == SQLITE_TEXT ? "text" : "binary data") + ", not a number";
  return false;
}

OpenResult check_integrity(sqlite3* db) {
  Statement check(db, "PRAGMA quick_check");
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

OpenResult load_rows(sqlite3* db, Table& table) {
  Statement rows(db, "SELECT key, kind, value FROM prefs");
  if (rows.prepare_rc() != SQLITE_OK) return failure(db, rows.prepare_rc());
  int rc;
  std::string reason;
  while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
    if (sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT) return unreadable("a key is not text");
    std::string key = rows.text(0);
    const bool kind_ok = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
    const sqlite3_int64 kind = sqlite3_column_int64(rows.get(), 1);
    if (!kind_ok || (kind != kind_int && kind != kind_float))
      return unreadable("the key " + in_quotes(key) + " has the unknown kind " + rows.text(1));
    PrefStore::Value value;
    if (!read_value(rows, static_cast<int>(kind), key, value, reason)) return unreadable(reason);
    table.emplace(std::move(key), value);
  }
  if (rc != SQLITE_DONE) return failure(db, rc);
  return {};
}

OpenResult exec(sqlite3* db, const char* sql) {
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  return rc == SQLITE_OK ? OpenResult{} : failure(db, rc);
}

// Opens the file and reads it whole into table. On anything but ok the caller closes db.
OpenResult open_file(const std::filesystem::path& path, sqlite3*& db, Table& table) {
  table.clear();
  const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return failure(db, rc);
  sqlite3_busy_timeout(db, open_busy_ms);
  OpenResult r = check_integrity(db);
  // Rollback journal, fully synced: one file at rest, and a crash leaves the old or the new table.
  if (r.outcome == Outcome::ok) r = exec(db, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL");
  bool fresh = false;
  if (r.outcome == Outcome::ok) r = check_schema(db, fresh);
  if (r.outcome == Outcome::ok) r = fresh ? exec(db, create_sql) : load_rows(db, table);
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
}

void PrefStore::open() {
  std::error_code ec;
  std::filesystem::path path = std::filesystem::absolute(file_, ec);
  if (ec) path = file_;
  shown_ = path.string();
  const std::string not_saved = "; the game runs, but progress is not saved.";

  if (path.has_parent_path()) {
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
      open_warning_ =
          "The save folder " + path.parent_path().string() + " could not be created (" + ec.message() + ")" + not_saved;
      compose_warning();
      return;
    }
  }

  OpenResult r = open_file(path, db_, table_);
  if (r.outcome == Outcome::ok) {
    prepare();
    return;
  }
  if (r.outcome == Outcome::read_only) {
    // Keep what was read so the game plays with the player's progress; it just cannot be saved.
    close();
    stored_ = table_;
    open_warning_ = "The save file " + shown_ + " can only be read" + not_saved;
    compose_warning();
    return;
  }
  close();
  table_.clear();
  if (r.outcome == Outcome::unavailable) {
    open_warning_ = "The save file " + shown_ + " could not be opened (" + r.reason + ")" + not_saved;
    compose_warning();
    return;
  }

  const std::filesystem::path target = unreadable_name(path, local_now());
  std::string move_error;
  if (!move_save_aside(path, target, move_error)) {
    open_warning_ = "The save file " + shown_ + " could not be read (" + r.reason + ") and could not be moved aside (" +
                    move_error + "); it was left as it is" + not_saved;
    compose_warning();
    return;
  }
  const std::string moved =
      "The save file " + shown_ + " could not be read (" + r.reason + "); it was moved to " + target.string();
  OpenResult fresh = open_file(path, db_, table_);
  if (fresh.outcome != Outcome::ok) {
    close();
    table_.clear();
    open_warning_ = moved + ", but a new save file could not be created (" + fresh.reason + ")" + not_saved;
  } else {
    prepare();
    open_warning_ = moved + " and the game starts with an empty save.";
  }
  compose_warning();
}

void PrefStore::prepare() {
  if (sqlite3_prepare_v3(db_, upsert_sql, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v3(db_, erase_sql, -1, SQLITE_PREPARE_PERSISTENT, &erase_, nullptr) != SQLITE_OK) {
    open_warning_ = "The save file " + shown_ + " could not be prepared for writing (" + sqlite3_errmsg(db_) +
                    "); the game runs, but progress is not saved.";
    compose_warning();
    close();
  }
  stored_ = table_;
}

void PrefStore::close() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  upsert_ = erase_ = nullptr;
  if (db_ != nullptr) sqlite3_close(db_);
  db_ = nullptr;
}

float PrefStore::get_float(std::string_view key, float def) const {
  const auto it = table_.find(key);
  return it != table_.end() && it->second.index() == 1 ? std::get<1>(it->second) : def;
}

int PrefStore::get_int(std::string_view key, int def) const {
  const auto it = table_.find(key);
  return it != table_.end() && it->second.index() == 0 ? std::get<0>(it->second) : def;
}

void PrefStore::set_float(std::string_view key, float v) { set_value(key, Value(std::in_place_index<1>, v)); }
void PrefStore::set_int(std::string_view key, int v) { set_value(key, Value(std::in_place_index<0>, v)); }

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

bool PrefStore::has(std::string_view key) const { return table_.find(key) != table_.end(); }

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
  const auto run = [&](const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    error = sqlite3_errmsg(db_);
    return false;
  };
  if (!(run("BEGIN IMMEDIATE") && write_changes(error) && run("COMMIT"))) {
    // SQLite may already have rolled back (disk full, I/O error); otherwise undo the partial write.
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    flush_error_ = "The game could not write the save file " + shown_ + " (" + error + "); it will try again.";
    compose_warning();
    return;  // still dirty: the next flush retries
  }
  stored_ = table_;
  dirty_ = false;
  if (!flush_error_.empty()) {
    flush_error_.clear();
    compose_warning();
  }
}

void PrefStore::maybe_flush(double now_s) {
  if (!clock_started_ || now_s < last_flush_s_) {
    clock_started_ = true;
    last_flush_s_ = now_s;
    return;
  }
  if (!dirty_ || now_s - last_flush_s_ < flush_interval_s) return;
  last_flush_s_ = now_s;
  flush();
}

void PrefStore::compose_warning() {
  warning_ = open_warning_;
  if (!warning_.empty() && !flush_error_.empty()) warning_ += '\n';
  warning_ += flush_error_;
}

const std::string& PrefStore::warning() const { return warning_; }

const std::filesystem::path& PrefStore::file() const { return file_; }

}  // namespace eng
