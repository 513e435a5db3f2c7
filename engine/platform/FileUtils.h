#pragma once
// Finds resource files through the search paths (each tried under the
// resource root, in order) and reads them; knows where the game may write.
// The resource root and the data folder's name come from the engine's configuration.
#include <sys/types.h>

#include <string>
#include <vector>

namespace cocos2d {

class FileUtils
{
public:
    static FileUtils* getInstance();

    /** Entries are folders under the resource root ("hd") or absolute folders; "" is the root itself. */
    void setSearchPaths(const std::vector<std::string>& searchPaths);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }
    void addSearchPath(const std::string& path);

    /** The full path of a resource, or "" when no search path holds it. Absolute paths pass through. */
    std::string fullPathForFilename(const std::string& filename) const;
    /** The folder part of relativeFile (up to its last '/') followed by filename. */
    std::string fullPathFromRelativeFile(const std::string& filename, const std::string& relativeFile) const;
    bool isFileExist(const std::string& filename) const;
    bool isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

    /**
     * The whole file, allocated with malloc (free it with free()), its length in
     * *size; null with *size 0 when it cannot be read. mode is accepted for
     * compatibility; files are always read as bytes.
     */
    unsigned char* getFileData(const std::string& filename, const char* mode, ssize_t* size) const;
    /** The whole file as text; "" when it cannot be read. */
    std::string getStringFromFile(const std::string& filename) const;

    /** $XDG_DATA_HOME/<application name>/ (default ~/.local/share/<application name>/), created on first use. */
    std::string getWritablePath() const;
    /** Puts the data folder elsewhere, for a run that must leave the player's alone; "" gives the usual one back. */
    void setWritablePath(const std::string& folder) { _writableFolder = folder; }

    const std::string& getResourceRoot() const { return _resourceRoot; }
    /** Points the search at another resource tree (tests, tools). */
    void setResourceRoot(const std::string& root);

private:
    FileUtils();
    bool readAll(const std::string& filename, std::string& out) const;

    std::string _resourceRoot;
    std::vector<std::string> _searchPaths;
    std::string _writableFolder;
};

}  // namespace cocos2d
