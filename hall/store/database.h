#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace hall {

/// A world that cannot be opened, read or written. Its text names the file.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One SQLite database, used from one thread at a time. Every value goes in through a parameter of
/// a prepared statement; no text of SQL is ever made of one. Each failure throws `StoreError`.
class Database {
 public:
  /// A statement prepared once and used again. Valid while its database lives.
  class Statement {
   public:
    /// Parameters count from 1, in the order of the statement's question marks.
    Statement& Bind(int parameter, int64_t number);
    Statement& Bind(int parameter, std::string_view text);
    Statement& BindBytes(int parameter, std::string_view bytes);
    Statement& BindNull(int parameter);
    /// True while there is a row to read; false once the statement has run to its end.
    bool Step();
    /// Runs a statement that gives no rows.
    void Run();

    /// Columns count from 0.
    int64_t Number(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

   private:
    friend class Database;
    Statement(Database& database, sqlite3_stmt* statement)
        : database_(&database), statement_(statement) {}

    Database* database_;
    sqlite3_stmt* statement_;
  };

  /// Opens or makes the file; `:memory:` holds the database in memory alone.
  explicit Database(const std::string& path);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  const std::string& path() const { return path_; }

  /// The statement, reset and with its parameters cleared.
  Statement Prepare(std::string_view sql);
  /// Runs fixed statements, such as the schema, which take no parameters.
  void Execute(const char* sql);
  /// Runs the task between BEGIN IMMEDIATE and COMMIT, or rolls everything back when it throws.
  template <typename Task>
  void InTransaction(Task task) {
    Execute("BEGIN IMMEDIATE");
    try {
      task();
    } catch (...) {
      Rollback();
      throw;
    }
    Execute("COMMIT");
  }

  /// Throws, with what SQLite says and the file's name, unless the code is a success.
  void Check(int code, std::string_view doing) const;

 private:
  void Rollback() noexcept;

  std::string path_;
  sqlite3* connection_ = nullptr;
  std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

}  // namespace hall
