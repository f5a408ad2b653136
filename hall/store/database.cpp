/*
 * Wraps an SQLite connection and keeps its prepared statements for reuse. Prepare looks a
 * statement up by its SQL text and hands out a light Statement, which is bound, stepped and read
 * in that order. Result codes go through Check, which turns failures into StoreError. Two
 * Statements of the same SQL share one sqlite3_stmt, so preparing it again resets a loop still
 * reading from the first.
 */
#include "hall/store/database.h"

#include <sqlite3.h>

namespace hall {
namespace {

/// The extended result codes carry the primary one in their low byte.
constexpr int kPrimaryCode = 0xff;

}  // namespace

Database::Statement& Database::Statement::Bind(int parameter, int64_t number) {
  database_->Check(sqlite3_bind_int64(statement_, parameter, number), "binding a number");
  return *this;
}

Database::Statement& Database::Statement::Bind(int parameter, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's text may vanish before the
  // statement runs.
  database_->Check(sqlite3_bind_text64(statement_, parameter, text.data(), text.size(),
                                       SQLITE_TRANSIENT, SQLITE_UTF8),
                   "binding a text");
  return *this;
}

Database::Statement& Database::Statement::BindBytes(int parameter, std::string_view bytes) {
  database_->Check(
      sqlite3_bind_blob64(statement_, parameter, bytes.data(), bytes.size(), SQLITE_TRANSIENT),
      "binding bytes");
  return *this;
}

Database::Statement& Database::Statement::BindNull(int parameter) {
  database_->Check(sqlite3_bind_null(statement_, parameter), "binding nothing");
  return *this;
}

bool Database::Statement::Step() {
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  // The statement stays in the cache, so it is reset before the throw and not left in the middle
  // of a run.
  sqlite3_reset(statement_);
  database_->Check(code, sqlite3_sql(statement_));
  return false;
}

void Database::Statement::Run() {
  while (Step()) {
  }
}

int64_t Database::Statement::Number(int column) const {
  // A NULL reads as 0 here; IsNull tells the two apart.
  return sqlite3_column_int64(statement_, column);
}

std::string Database::Statement::Text(int column) const {
  // The bytes first, then their count, as SQLite asks.
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
  const int size = sqlite3_column_bytes(statement_, column);
  // The explicit size keeps zero bytes inside a blob. SQLite gives a null pointer for NULL and for
  // an empty blob, and both become an empty string.
  return bytes ? std::string(bytes, size) : std::string();
}

bool Database::Statement::IsNull(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

Database::Database(const std::string& path) : path_(path) {
  const int code = sqlite3_open_v2(path.c_str(), &connection_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) {
    // The message belongs to the connection, so it is copied before the close. SQLite usually
    // hands out a connection even when opening fails, and the destructor does not run after a
    // throwing constructor.
    const std::string why = connection_ ? sqlite3_errmsg(connection_) : sqlite3_errstr(code);
    sqlite3_close(connection_);
    connection_ = nullptr;
    throw StoreError("cannot open " + path_ + ": " + why);
  }
  sqlite3_extended_result_codes(connection_, 1);
}

Database::~Database() {
  // Statements go first: sqlite3_close refuses to close a connection that still has any.
  for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  sqlite3_close(connection_);
}

Database::Statement Database::Prepare(std::string_view sql) {
  auto found = statements_.find(sql);
  if (found == statements_.end()) {
    sqlite3_stmt* statement = nullptr;
    // A failure throws here, before the null statement could enter the cache. Entries stay until
    // the database closes, so the SQL should come from a fixed set of texts.
    Check(sqlite3_prepare_v3(connection_, sql.data(), static_cast<int>(sql.size()),
                             SQLITE_PREPARE_PERSISTENT, &statement, nullptr),
          sql);
    found = statements_.emplace(std::string(sql), statement).first;
  }
  sqlite3_reset(found->second);
  // A reset alone keeps the old bindings, and a parameter left unbound would then carry the last
  // call's value.
  sqlite3_clear_bindings(found->second);
  return {*this, found->second};
}

void Database::Execute(const char* sql) {
  Check(sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr), sql);
}

void Database::Check(int code, std::string_view doing) const {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
  // This is the connection's latest error, so Check has to follow the failing call directly.
  std::string why = sqlite3_errmsg(connection_);
  // For example, the extended code 261 is 256 + 5, and its low byte 5 is SQLITE_BUSY.
  const int primary = code & kPrimaryCode;
  if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) {
    throw StoreError(path_ + " is damaged (" + why + ")");
  }
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
    throw StoreError(path_ + " is in use by another hall (" + why + ")");
  }
  throw StoreError(path_ + ": " + why + ", in " + std::string(doing.substr(0, 60)));
}

void Database::Rollback() noexcept {
  // The result is ignored because SQLite may have rolled back by itself after some errors, and
  // this then merely fails.
  sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace hall
