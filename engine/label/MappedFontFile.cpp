#include "engine/label/MappedFontFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <map>
#include <mutex>

namespace cocos2d {
namespace text {

namespace {

struct Mapping {
    const void* bytes = nullptr;
    size_t size = 0;
};

Mapping mapWholeFile(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat st;
    Mapping mapping;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && st.st_size <= INT_MAX) {
        void* bytes = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (bytes != MAP_FAILED)
            mapping = Mapping{bytes, static_cast<size_t>(st.st_size)};
    }
    close(fd);
    return mapping;
}

}  // namespace

SDL_RWops* openMappedFontFile(const std::string& path)
{
    // Never unmapped: a face opened over a mapping reads it until it closes,
    // which an engine thread may do while the program's statics go away.
    static std::mutex* mutex = new std::mutex();
    static auto* mappings = new std::map<std::string, Mapping>();
    std::lock_guard<std::mutex> lock(*mutex);
    auto found = mappings->find(path);
    if (found == mappings->end()) {
        const Mapping mapping = mapWholeFile(path);
        if (mapping.bytes == nullptr)
            return nullptr;
        found = mappings->emplace(path, mapping).first;
    }
    return SDL_RWFromConstMem(found->second.bytes, static_cast<int>(found->second.size));
}

}  // namespace text
}  // namespace cocos2d
