#pragma once
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/prefs/pref_key.hpp"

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

  // A read gives the key's value brought into the key's range (see PrefKey::read), or `def` (the
  // key's own default when not given) when the key is absent or holds the other kind.
  template <class T>
  T get(const PrefKey<T>& key) const {
    return get(key, key.def());
  }
  template <class T>
  T get(const PrefKey<T>& key, std::type_identity_t<T> def) const {
    const Value* v = find(key.name());
    if (v == nullptr || !std::holds_alternative<T>(*v)) return def;
    return key.read(std::get<T>(*v), def);
  }
  // A set replaces whatever the key held, of either kind.
  template <class T>
  void set(const PrefKey<T>& key, std::type_identity_t<T> value) {
    set_value(key.name(), Value(value));
  }
  // Whether the key holds a value, of either kind.
  template <class T>
  bool has(const PrefKey<T>& key) const {
    return has(key.name());
  }
  bool has(std::string_view name) const { return find(name) != nullptr; }

  // Keys named at run time (a script's pref line, a tool) are looked up among the declared keys,
  // so that such a write takes the kind the game reads. Declaring a name again with the other
  // kind throws std::invalid_argument.
  template <class T>
  void declare(const PrefKey<T>& key) {
    declare(key.name(), PrefKey<T>::kind);
  }
  void declare(std::string_view name, PrefKind kind);
  std::optional<PrefKind> declared_kind(std::string_view name) const;  // nullopt: not declared
  // Writes a value under a name read at run time: a declared key takes only its own kind (false,
  // and nothing written, for the other), a key nobody declared takes either.
  bool set_named(std::string_view name, Value value);

  void delete_all();
  const std::map<std::string, Value, std::less<>>& entries() const;  // sorted by key, for the state dump

  // Writes the whole table if dirty, in one transaction; no-op for memory stores. On failure the
  // file keeps its previous content, the table stays dirty (the next flush retries) and warning()
  // says so until a flush succeeds. Every call first checks that the file is still the one opened.
  void flush();
  // Flush when at least 1 s has passed since the last flush attempt. The first call only starts
  // the clock; a clock that goes backwards restarts it (now_s: any monotonic clock, seconds).
  void maybe_flush(double now_s);
  // The same on two clocks: flush when at least 1 s has passed on each since the last attempt.
  // Headless runs go many times faster than real time: paced by the wall clock as well, they
  // flush about once a real second instead of once a game second, and never more often than once
  // a game second, so a run at or below real time (--realtime) loses at most a second of play.
  void maybe_flush(double game_s, double wall_s);
  // Empty, or the message to show the player, one line per matter: what happened to the save file
  // at open or since, and whether progress is being saved.
  const std::string& warning() const;
  const std::filesystem::path& file() const;

 private:
  const Value* find(std::string_view key) const;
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
  std::map<std::string, PrefKind, std::less<>> declared_;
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
  double last_flush_wall_s_ = 0.0;
  std::string open_warning_;
  std::string note_;          // the file was deleted or replaced while the game ran
  std::string pending_note_;  // the same, until the new file holds the progress
  std::string flush_error_;
  std::string warning_;
};

}  // namespace eng
