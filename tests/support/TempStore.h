#pragma once

#include <string>

// Points the key-value store at a fresh file in a temporary folder for the life
// of the object, and back to the default afterwards.
class TempStore
{
public:
    TempStore();
    ~TempStore();
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    const std::string& folder() const { return _folder; }
    const std::string& file() const { return _file; }
    // Closes the store so that the next access opens the file again.
    void reopen() const;

private:
    std::string _folder;
    std::string _file;
};
