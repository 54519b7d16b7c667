#pragma once
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// The range a key's values must fall in. The save file is outside input (hand-edited, damaged,
// written by an older or newer build), so every read of a declared key is brought into it.
struct PrefRange {
  double min = 0.0;
  double max = 0.0;
  // Amounts and levels take the nearest bound. A flag or switch is only ever compared with a
  // value, and "1 = on, anything else = off": a value outside its range reads as min, so that a 2
  // stays off instead of being clamped on.
  bool outside_reads_min = false;
};

// The game's persistent key-value store: every key holds an int or a float. Reads and writes hit an
// in-memory table at once; the table is written to one SQLite file in one transaction by flush().
//
// File: table prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;
// kind 0 = int (value INTEGER), kind 1 = float (value REAL, exact for every 32-bit float; NULL for
// NaN, which SQLite cannot store as REAL). Rollback journal with synchronous=FULL: a crash or power
// cut leaves either the previous or the new table, and the save is one file at rest.
//
// Damage is handled without losing what can be kept:
// - a file SQLite cannot read, or that is not a save, is moved aside and the game starts empty;
// - rows that cannot be read (an unknown kind, a value that fits no kind) are left out, the file is
//   moved aside whole and the readable rows are written to a new file at once;
// - a file another program holds is retried for about 1.5 s, then the game runs in memory and
//   retries at each later flush (saving the session only into a file that holds no progress);
// - a file deleted or replaced while the game runs is written anew at the next flush (a file put
//   in its place is moved aside first).
// Each of these is said in warning().
class PrefStore {
 public:
  using Value = std::variant<int, float>;  // index 0 int, 1 float

  PrefStore();                                     // memory only, never touches disk (tests, tools)
  explicit PrefStore(std::filesystem::path file);  // opens or creates; never throws for a bad file
  ~PrefStore();                                    // flushes if dirty
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // Every later read of key is brought into range (see PrefRange); NaN floats read as the default.
  // The stored value is left as it is. Throws std::invalid_argument for min > max or a NaN bound.
  void declare_range(std::string_view key, PrefRange range);

  float get_float(std::string_view key, float def) const;  // def when absent or stored as int
  int get_int(std::string_view key, int def) const;        // def when absent or stored as float
  void set_float(std::string_view key, float v);           // a set replaces the key's kind too
  void set_int(std::string_view key, int v);
  bool has(std::string_view key) const;
  void delete_all();
  const std::map<std::string, Value, std::less<>>& entries() const;  // sorted by key, for the state dump

  // Writes the whole table if dirty, in one transaction; no-op for memory stores. On failure the
  // file keeps its previous content, the table stays dirty (the next flush retries) and warning()
  // says so until a flush succeeds. Every call first checks that the file is still the one opened.
  void flush();
  // Flush when at least 1 s has passed since the last flush attempt. The first call only starts
  // the clock; a clock that goes backwards restarts it (now_s: any monotonic clock, seconds).
  void maybe_flush(double now_s);
  // Empty, or the message to show the player, one line per matter: what happened to the save file
  // at open or since, and whether progress is being saved.
  const std::string& warning() const;
  const std::filesystem::path& file() const;

 private:
  struct Bounds {
    int int_min, int_max;
    float float_min, float_max;
    bool outside_reads_min;
  };

  void set_value(std::string_view key, Value v);
  void open();
  bool prepare();
  void close();
  void remember_identity();
  bool file_is_still_ours();
  void reopen_lost_file();
  void retry_held_file();
  bool take_instance_lock();
  void lock_save_file(bool& other);
  bool write_changes(std::string& error);
  void compose_warning();

  std::map<std::string, Value, std::less<>> table_;
  std::map<std::string, Value, std::less<>> stored_;  // what the file holds; flush writes the difference
  std::map<std::string, Bounds, std::less<>> ranges_;
  std::filesystem::path file_;
  std::filesystem::path path_;  // absolute
  std::string shown_;           // the file's absolute path, for messages
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  bool dirty_ = false;
  bool clock_started_ = false;
  bool held_ = false;       // another program held the file at open: retry at later flushes
  int instance_lock_ = -1;  // this copy of the game has the save to itself while it holds this
  int file_lock_ = -1;      // and this, on the save file itself (whatever path reaches it)
  dev_t file_lock_dev_ = 0;
  ino_t file_lock_ino_ = 0;
  bool lost_ = false;       // the file was deleted or replaced and could not be written anew yet
  bool identity_known_ = false;
  dev_t dev_ = 0;
  ino_t ino_ = 0;
  double last_flush_s_ = 0.0;
  std::string open_warning_;
  std::string note_;          // the file was deleted or replaced while the game ran
  std::string pending_note_;  // the same, until the new file holds the progress
  std::string flush_error_;
  std::string warning_;
};

}  // namespace eng
