/*
 * Resolves resource names against an ordered list of search folders rooted at a resource root, and
 * reads whole files through readRegularFile with a size cap. The singleton's constructor takes the
 * root from the environment variable named in the engine configuration, or else the configured
 * root, so configureEngine must run before the first getInstance. Every search folder ends with
 * '/', so a lookup is plain concatenation of folder and name. The writable path is an explicitly
 * set folder, or one built from XDG_DATA_HOME or HOME.
 */
#include "engine/platform/FileUtils.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/EngineConfig.h"
#include "engine/platform/RegularFile.h"

namespace cocos2d {

namespace {

// Far above any resource the game reads whole (the largest are pictures and sounds of a few megabytes).
const size_t kLargestReadFile = 256 * 1024 * 1024;

// An empty path stays empty rather than becoming "/".
std::string withSlash(std::string path)
{
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

bool isRegularFile(const std::string& path)
{
    struct stat info;
    // stat follows symbolic links, so a link to a regular file counts; folders and missing paths
    // do not.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

FileUtils* FileUtils::getInstance()
{
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils()
{
    const EngineConfig& config = engineConfig();
    // An unset or empty variable falls back to config.resourceRoot.
    const char* fromEnvironment =
        config.resourceRootVariable.empty() ? nullptr : std::getenv(config.resourceRootVariable.c_str());
    setResourceRoot(fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : config.resourceRoot);
}

void FileUtils::setResourceRoot(const std::string& root)
{
    _resourceRoot = withSlash(root);
    // Any search paths set before are dropped.
    _searchPaths = {_resourceRoot};
}

void FileUtils::setSearchPaths(const std::vector<std::string>& searchPaths)
{
    _searchPaths.clear();
    for (const std::string& path : searchPaths)
        addSearchPath(path);
    // The root itself is always searched last.
    bool hasRoot = false;
    // Compares with the slashed root, so an entry of "" counts as the root; it then stays where it
    // was listed instead of moving last.
    for (const std::string& path : _searchPaths)
        hasRoot = hasRoot || path == _resourceRoot;
    if (!hasRoot)
        _searchPaths.push_back(_resourceRoot);
}

void FileUtils::addSearchPath(const std::string& path)
{
    // Relative entries join the root current at this call: root "resources/" and "hd" give
    // "resources/hd/".
    _searchPaths.push_back(isAbsolutePath(path) ? withSlash(path) : withSlash(_resourceRoot + path));
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const
{
    if (filename.empty())
        return std::string();
    // Absolute names skip the search paths entirely.
    if (isAbsolutePath(filename))
        return isRegularFile(filename) ? filename : std::string();
    // The first folder holding a regular file wins, so list order is priority.
    for (const std::string& folder : _searchPaths) {
        const std::string candidate = folder + filename;
        if (isRegularFile(candidate))
            return candidate;
    }
    return std::string();
}

std::string FileUtils::fullPathFromRelativeFile(const std::string& filename, const std::string& relativeFile) const
{
    // With no '/' in relativeFile, rfind gives npos and npos + 1 wraps to 0: ("b.png",
    // "ui/a.plist") gives "ui/b.png", ("b.png", "a.plist") gives "b.png".
    return relativeFile.substr(0, relativeFile.rfind('/') + 1) + filename;
}

bool FileUtils::isFileExist(const std::string& filename) const
{
    return !fullPathForFilename(filename).empty();
}

bool FileUtils::readAll(const std::string& filename, std::string& out) const
{
    const std::string path = fullPathForFilename(filename);
    if (path.empty())
        return false;
    std::string problem;
    if (readRegularFile(path, LinkRule::Follow, kLargestReadFile, out, problem))
        return true;
    // Only failures that come with a reason are logged here.
    if (!problem.empty())
        log("FileUtils: '%s' is not read: %s", path.c_str(), problem.c_str());
    return false;
}

unsigned char* FileUtils::getFileData(const std::string& filename, const char*, ssize_t* size) const
{
    // Zeroed first so every failure path below leaves *size at 0.
    if (size != nullptr)
        *size = 0;
    std::string bytes;
    if (!readAll(filename, bytes)) {
        log("FileUtils: cannot read '%s'", filename.c_str());
        return nullptr;
    }
    // One extra byte holds a terminating zero so the data can be read as a C string; *size leaves
    // it out, and an empty file still gets a one-byte buffer.
    unsigned char* data = static_cast<unsigned char*>(std::malloc(bytes.size() + 1));
    if (data == nullptr)
        return nullptr;
    std::memcpy(data, bytes.data(), bytes.size());
    data[bytes.size()] = 0;
    if (size != nullptr)
        *size = static_cast<ssize_t>(bytes.size());
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const
{
    std::string text;
    if (!readAll(filename, text))
        return std::string();
    return text;
}

std::string FileUtils::getWritablePath() const
{
    if (!_writableFolder.empty())
        return withSlash(_writableFolder);
    std::string base;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // XDG_DATA_HOME counts only when it is absolute; otherwise HOME/.local/share, or
    // /tmp/.local/share without a HOME.
    if (dataHome != nullptr && dataHome[0] == '/') {
        base = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home != nullptr && *home != '\0' ? home : "/tmp") + "/.local/share";
    }
    const std::string path = withSlash(base) + engineConfig().applicationName + "/";
    // A failed creation is only logged; the path is returned anyway.
    if (!makeFolders(path))
        log("FileUtils: cannot create the save folder %s", path.c_str());
    return path;
}

}  // namespace cocos2d
