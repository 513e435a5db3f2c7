/*
 * Wraps one SQLite connection per service. The constructor first creates the file itself, then
 * opens it and applies the schema; if the file is refused or fails, it falls back to an in-memory
 * database. run and rows both go through prepare, which binds every parameter, and both finalize
 * their statement.
 */
#include "platform/desktop/LocalDatabase.h"

#include "platform/desktop/SystemLog.h"

#include "engine/cocos2d.h"
#include "engine/platform/RegularFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

LocalDatabase::LocalDatabase(const std::string& fileName, const char* schema, const char* logTag) : _logTag(logTag)
{
    const std::string path = cocos2d::FileUtils::getInstance()->getWritablePath() + fileName;
    // A non-empty refusal means the path is left untouched and the in-memory database is used.
    const std::string refusal = cocos2d::whyNotRegularDatabase(path);
    // Made by us first, so that the file (and SQLite's journal after it) is the owner's alone.
    const int fd =
        refusal.empty() ? ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600) : -1;
    if (fd >= 0)
        ::close(fd);
    if (refusal.empty() && open(path, schema))
        return;
    systemLog(_logTag, "%s cannot be opened%s%s; kept in memory until exit", fileName.c_str(),
              refusal.empty() ? "" : ": ", refusal.c_str());
    open(":memory:", schema);
}

LocalDatabase::~LocalDatabase()
{
    // sqlite3_close accepts a null handle.
    sqlite3_close(_db);
}

bool LocalDatabase::open(const std::string& path, const char* schema)
{
    // Closes any earlier handle first, so falling back from the file to memory leaks nothing; a
    // handle left by a failed open is closed by the next open or by the destructor.
    sqlite3_close(_db);
    _db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return false;
    // Waits up to 2 s on a lock held elsewhere before a statement fails as busy.
    sqlite3_busy_timeout(_db, 2000);
    // The schema may hold several statements; exec runs them all.
    return sqlite3_exec(_db, schema, nullptr, nullptr, nullptr) == SQLITE_OK;
}

sqlite3_stmt* LocalDatabase::prepare(const char* sql, const std::vector<Value>& params)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        systemLog(_logTag, "statement refused: %s", sqlite3_errmsg(_db));
        return nullptr;
    }
    for (std::size_t i = 0; i < params.size(); ++i) {
        // SQLite numbers parameters from 1.
        const int index = static_cast<int>(i) + 1;
        if (const auto* number = std::get_if<int64_t>(&params[i]))
            sqlite3_bind_int64(statement, index, *number);
        else if (const auto* real = std::get_if<double>(&params[i]))
            sqlite3_bind_double(statement, index, *real);
        else
            sqlite3_bind_text(statement, index, std::get<std::string>(params[i]).c_str(), -1, SQLITE_TRANSIENT);
    }
    return statement;
}

bool LocalDatabase::run(const char* sql, const std::vector<Value>& params)
{
    sqlite3_stmt* statement = prepare(sql, params);
    // Only SQLITE_DONE counts as success, so a statement that returns a row answers false.
    const bool done = statement && sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    return done;
}

std::vector<LocalDatabase::Row> LocalDatabase::rows(const char* sql, const std::vector<Value>& params)
{
    std::vector<Row> result;
    sqlite3_stmt* statement = prepare(sql, params);
    // Collection stops at the first step that is not a row.
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        Row row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const unsigned char* text = sqlite3_column_text(statement, column);
            // A NULL column becomes an empty string.
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        result.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return result;
}
