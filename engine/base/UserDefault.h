#pragma once

#include "engine/base/StoreFile.h"

#include <functional>
#include <string>
#include <vector>

namespace cocos2d {

// The key-value store of the game: one SQLite table of key -> text in the
// writable folder (StoreFile). A set outside a transaction is committed on its
// own; the sets between beginTransaction and the matching commitTransaction
// reach the file together or not at all, so a kill at any moment keeps every
// completed action whole. Values that could not be written (full disk, a
// read-only or locked store) stay readable in memory and are written with the
// next commit that succeeds; the first such problem is logged and told to the
// problem listener, and so is the commit that saves progress again.
class UserDefault
{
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

    // Every set outside a transaction is already committed when it returns;
    // kept for callers that write a batch and then ask for it to be stored.
    void flush();

    // Transactions nest: only the outermost commit writes.
    void beginTransaction();
    void commitTransaction();
    // False while values wait in memory because the file could not take them.
    bool canSave() const
    {
        return _pending.empty() && _file.access() == StoreAccess::Writable && _memoryOnlyReason.empty();
    }

    // From now on values are kept in memory only, for the reason given: the
    // store is not for this run to write.
    void keepInMemory(const std::string& reason);
    // Counts the stores opened by this process, so that a check made on one
    // store can tell when another has taken its place.
    static unsigned openCount();

    // Called once, on the main thread, with the reason when progress first
    // cannot be saved; at once when that has already happened. Setting no
    // listener forgets a problem already told.
    static void setProblemListener(std::function<void(const std::string& reason)> listener);
    // Called on the main thread when progress that could not be saved is
    // saved again; a problem after that is told anew.
    static void setSavedAgainListener(std::function<void()> listener);

    // Every key in the store, sorted.
    std::vector<std::string> getAllKeys();

    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

private:
    explicit UserDefault(const std::string& path);
    ~UserDefault();

    // True when the text was found.
    bool readText(const char* key, std::string& text);
    void writeText(const char* key, const std::string& text);
    void commitPending();
    void reportProblem();
    void tellSavedAgain();

    StoreFile _file;
    // Written values not in the file yet, in the order they were set.
    StoreFile::Entries _pending;
    int _transactionDepth = 0;
    bool _committed = false;
    bool _failing = false;
    std::string _memoryOnlyReason;
};

}  // namespace cocos2d
