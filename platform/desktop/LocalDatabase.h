#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

// A small SQLite file of a platform service in the data folder (the owner's
// alone), opened with its schema. Every value is bound as a parameter, never
// pasted into the statement. A file that cannot be opened leaves the service
// on a database in memory for the life of the process, with one log line.
class LocalDatabase
{
public:
    using Value = std::variant<int64_t, double, std::string>;
    using Row = std::vector<std::string>;  // every column as text

    LocalDatabase(const std::string& fileName, const char* schema, const char* logTag);
    ~LocalDatabase();
    LocalDatabase(const LocalDatabase&) = delete;
    LocalDatabase& operator=(const LocalDatabase&) = delete;

    // One statement; answers whether it ran.
    bool run(const char* sql, const std::vector<Value>& params = {});
    // The rows of one query; empty on an error.
    std::vector<Row> rows(const char* sql, const std::vector<Value>& params = {});

private:
    bool open(const std::string& path, const char* schema);
    struct sqlite3_stmt* prepare(const char* sql, const std::vector<Value>& params);

    sqlite3* _db = nullptr;
    const char* _logTag;
};
