/*
 * Loads the preferences from an SQLite file and writes changed keys back in single transactions.
 * Load tries several ways of opening, closes the connection again and, if none works, moves the
 * save out of the way. Write opens its own connection at the first change and keeps it until an
 * error. The helpers pass SQLite's result codes up to these two, which do the logging and the
 * recovery. unread_ links them: while it is set, Write must not touch the file.
 */
#include "engine/platform/SaveFile.h"

#include <sqlite3.h>

#include <cmath>
#include <utility>

#include "engine/platform/Files.h"

namespace gr {
namespace {

namespace fs = std::filesystem;

/// How long to wait for a second copy of the game that is writing.
constexpr int kBusyMilliseconds = 50;

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // On an error statement stays null, which callers test for; finalizing null does nothing.
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

std::string FileUri(const fs::path& path) {
    std::string uri = "file:";
    // These characters have a meaning in a URI. An encoded slash also keeps a path that starts
    // with two of them from being read as a host name. The path /a#b becomes file:%2Fa%23b.
    for (const char c : path.string())
        uri += c == '%' || c == '?' || c == '#' || c == '/' ? fmt::format("%{:02X}", c) : std::string(1, c);
    return uri;
}

std::string TextOf(sqlite3_stmt* row, int column) {
    // The text is fetched before its length, since fetching may convert the value and change the
    // byte count. Taking the length from SQLite keeps zero bytes inside the text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// Empty for what Value cannot hold: an integer such as 3000000000, a number beyond float's range,
// a null or a blob.
std::optional<Preferences::Value> ValueOf(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            if (const int64_t number = sqlite3_column_int64(row, column); std::in_range<int>(number))
                return static_cast<int>(number);
            break;
        case SQLITE_FLOAT:
            if (const double number = sqlite3_column_double(row, column);
                std::abs(number) <= std::numeric_limits<float>::max())
                return static_cast<float>(number);
            break;
        case SQLITE_TEXT:
            return TextOf(row, column);
    }
    return std::nullopt;
}

void Bind(sqlite3_stmt* statement, int index, int value) {
    sqlite3_bind_int(statement, index, value);
}
// A float widens to double without loss, so it reads back as the same number.
void Bind(sqlite3_stmt* statement, int index, float value) {
    sqlite3_bind_double(statement, index, value);
}
void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    // SQLITE_STATIC means that SQLite does not copy the text. The string must stay unchanged until
    // the statement has run, which holds here because keys and values outlive WriteRows.
    sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

void SaveFile::Closer::operator()(sqlite3* database) const {
    // sqlite3_close refuses while statements are open. ReadAll and WriteRows keep theirs in
    // locals, which are finalized before database_ is reset.
    sqlite3_close(database);
}

Preferences::Values SaveFile::Load() {
    Preferences::Values values;
    // A missing save is a normal first start, with nothing to log or set aside.
    if (!Files::Exists(path_)) return values;

    int result = SQLITE_OK;
    // A full or read-only disk has no room for the log's shared index; the later ways of opening do without one.
    for (const char* options : {"mode=rw", "mode=ro&vfs=unix-excl", "mode=rw&vfs=unix-excl", "immutable=1"}) {
        // A try that failed halfway may have left rows behind.
        values.clear();
        result = ReadAll(options, values);
        database_.reset();
        if (result == SQLITE_OK) return values;
        // These results concern the content, so opening the file in another way would not help.
        // Others, such as a lock or a refused open, go on to the next way.
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) break;
    }
    Log::Error("The save {} cannot be read ({}); it is set aside and the game starts fresh", path_.string(),
               sqlite3_errstr(result));
    SetAside();
    return {};
}

bool SaveFile::Write(const Preferences::Values& values, const std::set<std::string, std::less<>>& keys) {
    // An earlier attempt to move the unread save failed. It is tried again here, and unless it
    // succeeds the write fails without opening the file.
    if (unread_) SetAside();
    const int result = unread_ ? SQLITE_CANTOPEN : WriteRows(values, keys);
    if (result != SQLITE_OK) {
        database_.reset();  // rolls back
        // Only the first of a row of failures is logged; a success arms the message again.
        if (!failing_) Log::Error("Cannot save to {} ({}); will try again", path_.string(), sqlite3_errstr(result));
    }
    failing_ = result != SQLITE_OK;
    return !failing_;
}

int SaveFile::Open(const std::string& options) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2((FileUri(path_) + '?' + options).c_str(), &database,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    // SQLite usually hands out a connection even when opening fails, and it has to be closed too,
    // so it is stored before the result is looked at.
    database_.reset(database);
    return result == SQLITE_OK ? sqlite3_busy_timeout(database, kBusyMilliseconds) : result;
}

int SaveFile::ReadAll(const std::string& options, Preferences::Values& values) {
    if (const int result = Open(options)) return result;
    // A kill during the very first write leaves a sound file without the table.
    const Statement tables = Prepare(database_.get(), "SELECT 1 FROM sqlite_schema");
    if (!tables) return sqlite3_errcode(database_.get());
    // No row means that the file has no tables yet, which counts as an empty save and not as a
    // damaged one.
    if (sqlite3_step(tables.get()) == SQLITE_DONE) return SQLITE_OK;

    const Statement rows = Prepare(database_.get(), "SELECT key, value FROM preferences");
    if (!rows) return sqlite3_errcode(database_.get());
    int result;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        if (auto value = ValueOf(rows.get(), 1))
            values.emplace(TextOf(rows.get(), 0), std::move(*value));
        else
            Log::Warning("The stored value {} is out of range and is ignored", TextOf(rows.get(), 0));
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

int SaveFile::WriteRows(const Preferences::Values& values, const std::set<std::string, std::less<>>& keys) {
    // An open connection implies that the table exists, because Write closes it after any error in
    // this block. The value column has no declared type, so SQLite keeps integers, reals and text
    // apart and ValueOf can restore the kind.
    if (!database_) {
        std::error_code ignored;
        fs::create_directories(path_.parent_path(), ignored);
        if (const int result = Open("mode=rwc")) return result;
        // NORMAL does not wait for the disk at each commit: a power cut may lose the last few, but never tears one.
        if (const int result = Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                                       "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) "
                                       "WITHOUT ROWID"))
            return result;
    }

    const Statement put = Prepare(database_.get(), "REPLACE INTO preferences VALUES (?1, ?2)");
    const Statement drop = Prepare(database_.get(), "DELETE FROM preferences WHERE key = ?1");
    if (!put || !drop) return SQLITE_ERROR;
    // Takes the write lock at the start, so a second copy that is writing shows up here, before
    // any row has changed.
    if (const int result = Execute("BEGIN IMMEDIATE")) return result;
    for (const std::string& key : keys) {
        const auto found = values.find(key);
        // A key without a value was deleted. If keys holds a and b but values only a, then a is
        // replaced and b is dropped.
        sqlite3_stmt* statement = found == values.end() ? drop.get() : put.get();
        Bind(statement, 1, key);
        if (found != values.end()) std::visit([&](const auto& value) { Bind(statement, 2, value); }, found->second);
        if (const int result = sqlite3_step(statement); result != SQLITE_DONE) return result;
        // A statement must be reset before it can take new bindings for the next key.
        sqlite3_reset(statement);
    }
    return Execute("COMMIT");
}

int SaveFile::Execute(const char* sql) {
    return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
}

void SaveFile::SetAside() {
    std::string aside;
    // Leaves the first free name in aside: if the one ending in 1 is taken, 2 is tried, so earlier
    // saves are not overwritten.
    for (int n = 1; Files::Exists(aside = fmt::format("{}.unreadable-{}", path_.string(), n));) ++n;
    std::error_code error;
    fs::rename(path_, aside, error);
    unread_ = bool(error);
    if (unread_) return;
    // The log belongs to the old save and must not lie beside a new one of the same name. Either
    // companion may be absent, so errors are ignored here.
    for (const char* companion : {"-wal", "-shm"}) fs::rename(path_.string() + companion, aside + companion, error);
}

}  // namespace gr
