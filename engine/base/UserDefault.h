#pragma once

#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace cocos2d {

// The key-value store of the game: one SQLite table of key -> text in the
// writable folder. Every set is committed on its own (WAL journal), so a crash
// or kill at any moment keeps every completed write and never leaves a
// half-written store. A store that cannot be opened or is damaged is moved aside
// (kept for inspection), a fresh one is started, and one line is logged.
class UserDefault {
public:
    static UserDefault* getInstance();
    // Closes the store; the next getInstance opens it again.
    static void destroyInstance();

    // Puts the store in another file (closing the open one); an empty path goes
    // back to the file in the writable folder. Used by tests and the save tool.
    static void setFilePath(const std::string& path);
    static std::string getFilePath();

    bool getBoolForKey(const char* key);
    bool getBoolForKey(const char* key, bool defaultValue);
    int getIntegerForKey(const char* key);
    int getIntegerForKey(const char* key, int defaultValue);
    float getFloatForKey(const char* key);
    float getFloatForKey(const char* key, float defaultValue);
    double getDoubleForKey(const char* key);
    double getDoubleForKey(const char* key, double defaultValue);
    std::string getStringForKey(const char* key);
    std::string getStringForKey(const char* key, const std::string& defaultValue);

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);

    // Every set is already committed when it returns; kept for callers that
    // write a batch and then ask for it to be stored.
    void flush();

    // Every key in the store, sorted.
    std::vector<std::string> getAllKeys();

    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

private:
    explicit UserDefault(const std::string& path);
    ~UserDefault();

    bool open();
    void close();
    // Moves a damaged store aside and starts a fresh one.
    void recover(const char* reason);
    // True when the text was found.
    bool readText(const char* key, std::string& text);
    void writeText(const char* key, const std::string& text);

    std::string _path;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _upsert = nullptr;
};

}  // namespace cocos2d
