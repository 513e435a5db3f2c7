#include "base/UserDefault.h"

#include "base/Log.h"
#include "platform/FileUtils.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cocos2d {
namespace {

const char* const memoryStore = ":memory:";
UserDefault* instance = nullptr;
std::string chosenPath;

bool execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool isDamage(int code) {
    code &= 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

std::string formatNumber(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    if (instance == nullptr) {
        instance = new UserDefault(getFilePath());
        // Closing at exit folds the journal back into the store file.
        static const bool closesAtExit = std::atexit(destroyInstance) == 0;
        (void)closesAtExit;
    }
    return instance;
}

void UserDefault::destroyInstance() {
    delete instance;
    instance = nullptr;
}

void UserDefault::setFilePath(const std::string& path) {
    destroyInstance();
    chosenPath = path;
}

std::string UserDefault::getFilePath() {
    return chosenPath.empty() ? FileUtils::getInstance()->getWritablePath() + "UserDefault.sqlite" : chosenPath;
}

UserDefault::UserDefault(const std::string& path) : _path(path) {
    if (open()) return;
    recover("cannot be opened");
}

UserDefault::~UserDefault() { close(); }

bool UserDefault::open() {
    if (_path != memoryStore) {
        // Create the file ourselves so that it is the owner's alone from the start;
        // SQLite gives its journal files the same permissions.
        const int fd = ::open(_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0) {
            fchmod(fd, 0600);
            ::close(fd);
        }
    }
    if (sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        close();
        return false;
    }
    sqlite3_busy_timeout(_db, 2000);
    // WAL with NORMAL sync: a commit survives the process being killed at any moment.
    // Frequent small checkpoints keep the journal short, so that opening after a
    // kill has little to replay.
    bool ok = execute(_db, "PRAGMA journal_mode=WAL") && execute(_db, "PRAGMA synchronous=NORMAL") &&
              execute(_db, "PRAGMA wal_autocheckpoint=64") && execute(_db, "PRAGMA journal_size_limit=1048576") &&
              execute(_db, "CREATE TABLE IF NOT EXISTS data(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
    if (ok) {
        sqlite3_stmt* check = nullptr;
        ok = sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
             sqlite3_step(check) == SQLITE_ROW &&
             std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok") == 0;
        sqlite3_finalize(check);
    }
    ok = ok && sqlite3_prepare_v2(_db, "SELECT value FROM data WHERE key = ?1", -1, &_select, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(_db, "INSERT OR REPLACE INTO data(key, value) VALUES(?1, ?2)", -1, &_upsert, nullptr) ==
             SQLITE_OK;
    if (!ok) close();
    return ok;
}

void UserDefault::close() {
    sqlite3_finalize(_select);
    sqlite3_finalize(_upsert);
    _select = nullptr;
    _upsert = nullptr;
    if (_db != nullptr) sqlite3_close(_db);
    _db = nullptr;
}

void UserDefault::recover(const char* reason) {
    close();
    const std::string stamp = _path + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string aside = stamp;
    // Never overwrite an earlier damaged store.
    for (int n = 1; access(aside.c_str(), F_OK) == 0; ++n) aside = stamp + "." + std::to_string(n);
    const bool moved = std::rename(_path.c_str(), aside.c_str()) == 0;
    // The journal belongs to the damaged store: keep it beside it.
    for (const char* suffix : {"-wal", "-shm"}) std::rename((_path + suffix).c_str(), (aside + suffix).c_str());
    if (open()) {
        log("UserDefault: store %s %s%s%s; started a fresh store", _path.c_str(), reason, moved ? "; kept as " : "",
            moved ? aside.c_str() : "");
        return;
    }
    // Nowhere to write: keep the game running on a store in memory.
    _path = memoryStore;
    open();
    log("UserDefault: store %s and no fresh store can be made; values last until exit", reason);
}

bool UserDefault::readText(const char* key, std::string& text) {
    if (_select == nullptr || key == nullptr) return false;
    sqlite3_bind_text(_select, 1, key, -1, SQLITE_TRANSIENT);
    const int code = sqlite3_step(_select);
    const bool found = code == SQLITE_ROW;
    if (found) {
        const unsigned char* value = sqlite3_column_text(_select, 0);
        text.assign(value != nullptr ? reinterpret_cast<const char*>(value) : "",
                    static_cast<size_t>(sqlite3_column_bytes(_select, 0)));
    }
    sqlite3_reset(_select);
    sqlite3_clear_bindings(_select);
    if (isDamage(code)) recover("is damaged");
    return found;
}

void UserDefault::writeText(const char* key, const std::string& text) {
    if (_upsert == nullptr || key == nullptr) return;
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3_bind_text(_upsert, 1, key, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(_upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        const int code = sqlite3_step(_upsert);
        sqlite3_reset(_upsert);
        sqlite3_clear_bindings(_upsert);
        if (code == SQLITE_DONE) return;
        if (!isDamage(code) || attempt > 0) {
            log("UserDefault: a value could not be stored: %s", sqlite3_errstr(code));
            return;
        }
        recover("is damaged");
    }
}

bool UserDefault::getBoolForKey(const char* key) { return getBoolForKey(key, false); }

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) {
    std::string text;
    return readText(key, text) ? text == "true" : defaultValue;
}

int UserDefault::getIntegerForKey(const char* key) { return getIntegerForKey(key, 0); }

int UserDefault::getIntegerForKey(const char* key, int defaultValue) {
    std::string text;
    if (!readText(key, text)) return defaultValue;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > 2147483647LL) return 2147483647;
    if (value < -2147483648LL) return -2147483647 - 1;
    return static_cast<int>(value);
}

float UserDefault::getFloatForKey(const char* key) { return getFloatForKey(key, 0.0f); }

float UserDefault::getFloatForKey(const char* key, float defaultValue) {
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

double UserDefault::getDoubleForKey(const char* key) { return getDoubleForKey(key, 0.0); }

double UserDefault::getDoubleForKey(const char* key, double defaultValue) {
    std::string text;
    return readText(key, text) ? std::strtod(text.c_str(), nullptr) : defaultValue;
}

std::string UserDefault::getStringForKey(const char* key) { return getStringForKey(key, std::string()); }

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) {
    std::string text;
    return readText(key, text) ? text : defaultValue;
}

void UserDefault::setBoolForKey(const char* key, bool value) { writeText(key, value ? "true" : "false"); }

void UserDefault::setIntegerForKey(const char* key, int value) { writeText(key, std::to_string(value)); }

void UserDefault::setFloatForKey(const char* key, float value) { writeText(key, formatNumber("%.9g", value)); }

void UserDefault::setDoubleForKey(const char* key, double value) { writeText(key, formatNumber("%.17g", value)); }

void UserDefault::setStringForKey(const char* key, const std::string& value) { writeText(key, value); }

void UserDefault::flush() {}

std::vector<std::string> UserDefault::getAllKeys() {
    std::vector<std::string> keys;
    sqlite3_stmt* list = nullptr;
    if (_db != nullptr && sqlite3_prepare_v2(_db, "SELECT key FROM data ORDER BY key", -1, &list, nullptr) == SQLITE_OK) {
        while (sqlite3_step(list) == SQLITE_ROW) keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
    }
    sqlite3_finalize(list);
    return keys;
}

}  // namespace cocos2d
