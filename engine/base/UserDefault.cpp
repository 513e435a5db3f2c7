/*
 * Runs one process-wide UserDefault over a StoreFile: sets gather in _pending and reach the file
 * through StoreFile::write, at once outside a transaction or when the outermost one ends. Reads
 * look in _pending before the file, so values not yet written stay visible. The first failure to
 * write is logged and told to the problem listener once; later failures stay silent until a commit
 * succeeds, which clears the told problem and calls the saved-again listener.
 */
#include "engine/base/UserDefault.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace cocos2d {
namespace {

UserDefault* instance = nullptr;
std::string chosenPath;
std::function<void(const std::string&)> problemListener;
std::function<void()> savedAgainListener;
// The reason already told; empty means the next problem is told afresh. Cleared by a successful
// commit or by removing the listener.
std::string firstProblem;
unsigned storesOpened = 0;

std::string formatNumber(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

UserDefault* UserDefault::getInstance()
{
    if (instance == nullptr) {
        // The path is read only here, at first use; a later setFilePath closes this instance so
        // that the next call reopens at the new path.
        instance = new UserDefault(getFilePath());
        // Closing at exit folds the journal back into the store file.
        static const bool closesAtExit = std::atexit(destroyInstance) == 0;
        (void)closesAtExit;
    }
    return instance;
}

void UserDefault::destroyInstance()
{
    delete instance;
    instance = nullptr;
}

void UserDefault::setFilePath(const std::string& path)
{
    // Closing first commits pending values to the old path; the new path takes effect at the next
    // getInstance.
    destroyInstance();
    chosenPath = path;
}

std::string UserDefault::getFilePath()
{
    return chosenPath.empty() ? FileUtils::getInstance()->getWritablePath() + "UserDefault.sqlite" : chosenPath;
}

void UserDefault::setProblemListener(std::function<void(const std::string& reason)> listener)
{
    problemListener = std::move(listener);
    // Without a listener the slate is clean: the next problem is told afresh.
    if (!problemListener)
        firstProblem.clear();
    // A listener set after a problem was reported hears it at once.
    if (problemListener && !firstProblem.empty())
        problemListener(firstProblem);
}

void UserDefault::setSavedAgainListener(std::function<void()> listener)
{
    savedAgainListener = std::move(listener);
}

unsigned UserDefault::openCount()
{
    return storesOpened;
}

UserDefault::UserDefault(const std::string& path) : _file(path)
{
    ++storesOpened;
    if (_file.open() == StoreAccess::Writable)
        return;
    _failing = true;
    log("UserDefault: progress cannot be saved to %s (%s); the game plays on with what could be read",
        _file.path().c_str(), _file.problem().c_str());
    reportProblem();
}

UserDefault::~UserDefault()
{
    // A file taken away since the last commit still gets every value. Only a
    // store this process wrote looks: a reader (the save tool beside a running
    // game) would take the game's own writes for another program's.
    if (_committed && _pending.empty() && _memoryOnlyReason.empty() && _file.access() == StoreAccess::Writable)
        _file.write({});
    // Values still pending, whether or not the write above ran, get one last commit attempt.
    commitPending();
}

void UserDefault::keepInMemory(const std::string& reason)
{
    // Only the first reason is kept and logged; later calls change nothing.
    if (!_memoryOnlyReason.empty())
        return;
    _memoryOnlyReason = reason;
    _failing = true;
    log("UserDefault: progress cannot be saved to %s (%s); values are kept in memory only", _file.path().c_str(),
        reason.c_str());
    reportProblem();
}

void UserDefault::reportProblem()
{
    // Only one problem is told until tellSavedAgain or a listener removal clears firstProblem.
    if (!firstProblem.empty())
        return;
    firstProblem = _memoryOnlyReason.empty() ? _file.problem() : _memoryOnlyReason;
    if (problemListener)
        problemListener(firstProblem);
}

void UserDefault::tellSavedAgain()
{
    _failing = false;
    log("UserDefault: progress is saved again");
    firstProblem.clear();
    if (savedAgainListener)
        savedAgainListener();
}

bool UserDefault::readText(const char* key, std::string& text)
{
    if (key == nullptr)
        return false;
    // Pending values are newer than the file's, so they are checked first, by a linear scan.
    for (const auto& entry : _pending) {
        if (entry.first == key) {
            text = entry.second;
            return true;
        }
    }
    return _file.read(key, text);
}

void UserDefault::writeText(const char* key, const std::string& text)
{
    if (key == nullptr)
        return;
    // A key set again keeps its place and only takes the new text, so each key appears once in
    // _pending.
    auto entry = std::find_if(_pending.begin(), _pending.end(), [key](const auto& e) { return e.first == key; });
    if (entry != _pending.end()) {
        entry->second = text;
    } else {
        _pending.emplace_back(key, text);
    }
    if (_transactionDepth == 0)
        commitPending();
}

void UserDefault::beginTransaction()
{
    ++_transactionDepth;
}

void UserDefault::commitTransaction()
{
    // A commit without a matching begin is ignored, so the depth never goes below zero.
    if (_transactionDepth == 0)
        return;
    if (--_transactionDepth == 0)
        commitPending();
}

void UserDefault::commitPending()
{
    // In memory-only mode pending values are never written but stay readable through readText.
    if (_pending.empty() || !_memoryOnlyReason.empty())
        return;
    if (_file.write(_pending)) {
        _pending.clear();
        _committed = true;
        if (_failing)
            tellSavedAgain();
        return;
    }
    // A commit failing again stays quiet; the values stay in _pending and the next commit retries
    // them all.
    if (_failing)
        return;
    _failing = true;
    log("UserDefault: progress cannot be saved to %s (%s); values are kept until it can", _file.path().c_str(),
        _file.problem().c_str());
    reportProblem();
}

bool UserDefault::getBoolForKey(const char* key)
{
    return getBoolForKey(key, false);
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue)
{
    std::string text;
    // Only the exact text "true" reads as true; any other stored text reads as false, not as the
    // default.
    return readText(key, text) ? text == "true" : defaultValue;
}

int UserDefault::getIntegerForKey(const char* key)
{
    return getIntegerForKey(key, 0);
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue)
{
    std::string text;
    if (!readText(key, text))
        return defaultValue;
    // Out-of-range text is clamped: "3000000000" gives 2147483647; text with no leading number
    // gives 0.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > 2147483647LL)
        return 2147483647;
    if (value < -2147483648LL)
        return -2147483647 - 1;
    return static_cast<int>(value);
}

float UserDefault::getFloatForKey(const char* key)
{
    return getFloatForKey(key, 0.0f);
}

float UserDefault::getFloatForKey(const char* key, float defaultValue)
{
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

double UserDefault::getDoubleForKey(const char* key)
{
    return getDoubleForKey(key, 0.0);
}

double UserDefault::getDoubleForKey(const char* key, double defaultValue)
{
    std::string text;
    return readText(key, text) ? std::strtod(text.c_str(), nullptr) : defaultValue;
}

std::string UserDefault::getStringForKey(const char* key)
{
    return getStringForKey(key, std::string());
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue)
{
    std::string text;
    return readText(key, text) ? text : defaultValue;
}

void UserDefault::setBoolForKey(const char* key, bool value)
{
    writeText(key, value ? "true" : "false");
}

void UserDefault::setIntegerForKey(const char* key, int value)
{
    writeText(key, std::to_string(value));
}

void UserDefault::setFloatForKey(const char* key, float value)
{
    // Nine significant digits round-trip any float and seventeen any double, so a read gives back
    // the value that was set.
    writeText(key, formatNumber("%.9g", value));
}

void UserDefault::setDoubleForKey(const char* key, double value)
{
    writeText(key, formatNumber("%.17g", value));
}

void UserDefault::setStringForKey(const char* key, const std::string& value)
{
    writeText(key, value);
}

void UserDefault::flush() {}

std::vector<std::string> UserDefault::getAllKeys()
{
    std::vector<std::string> keys = _file.keys();
    for (const auto& entry : _pending)
        keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    // Keys both pending and in the file would appear twice; sorting then unique leaves one of
    // each.
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

}  // namespace cocos2d
