#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// The game's persistent key-value store: every key holds an int or a float. Reads and writes hit an
// in-memory table at once; the table is written to one SQLite file in one transaction by flush().
//
// File: table prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;
// kind 0 = int (value INTEGER), kind 1 = float (value REAL, exact for every 32-bit float; NULL for
// NaN, which SQLite cannot store as REAL). Rollback journal with synchronous=FULL: a crash or power
// cut leaves either the previous or the new table, and the save is one file at rest.
class PrefStore {
 public:
  using Value = std::variant<int, float>;  // index 0 int, 1 float

  PrefStore();                                     // memory only, never touches disk (tests, tools)
  explicit PrefStore(std::filesystem::path file);  // opens or creates; never throws for a bad file
  ~PrefStore();                                    // flushes if dirty
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  float get_float(std::string_view key, float def) const;  // def when absent or stored as int
  int get_int(std::string_view key, int def) const;        // def when absent or stored as float
  void set_float(std::string_view key, float v);           // a set replaces the key's kind too
  void set_int(std::string_view key, int v);
  bool has(std::string_view key) const;
  void delete_all();
  const std::map<std::string, Value, std::less<>>& entries() const;  // sorted by key, for the state dump

  // Writes the whole table if dirty, in one transaction; no-op for memory stores. On failure the
  // file keeps its previous content, the table stays dirty (the next flush retries) and warning()
  // says so until a flush succeeds.
  void flush();
  // Flush if dirty and at least 1 s has passed since the last flush attempt. The first call only
  // starts the clock; a clock that goes backwards restarts it (now_s: any monotonic clock, seconds).
  void maybe_flush(double now_s);
  // Empty, or the message to show the player: the file was unreadable and moved aside, could not
  // be opened, or could not be written.
  const std::string& warning() const;
  const std::filesystem::path& file() const;

 private:
  void set_value(std::string_view key, Value v);
  void open();
  void prepare();
  void close();
  bool write_changes(std::string& error);
  void compose_warning();

  std::map<std::string, Value, std::less<>> table_;
  std::map<std::string, Value, std::less<>> stored_;  // what the file holds; flush writes the difference
  std::filesystem::path file_;
  std::string shown_;  // the file's absolute path, for messages
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  bool dirty_ = false;
  bool clock_started_ = false;
  double last_flush_s_ = 0.0;
  std::string open_warning_;
  std::string flush_error_;
  std::string warning_;
};

}  // namespace eng
