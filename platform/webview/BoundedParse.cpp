#include "platform/webview/BoundedParse.h"

#include <algorithm>
#include <cctype>
#include <csetjmp>
#include <cstddef>
#include <ctime>
#include <memory>
#include <vector>

namespace {

std::size_t startTagsIn(const std::string& html)
{
    std::size_t tags = 0;
    for (std::size_t at = html.find('<'); at != std::string::npos && at + 1 < html.size(); at = html.find('<', at + 1))
        if (std::isalpha(static_cast<unsigned char>(html[at + 1])))
            ++tags;
    return tags;
}

std::chrono::nanoseconds threadTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace

// Gumbo offers no way to stop a parse, but it asks this arena for every node,
// text and list it makes: when the page is over its budget the arena jumps
// back out of the parse, past gumbo's own frames only, and everything gumbo
// had is freed with the arena. Gumbo frees nothing on its own here: what it
// gives back stays counted, which also bounds the work it may do.
class BoundedParse::Arena
{
public:
    explicit Arena(const PageBudget& budget)
        : _bytesLeft(budget.parserBytes), _deadline(threadTime() + budget.parserTime)
    {}

    std::jmp_buf escape;
    const char* overrun = nullptr;

    void* allocate(std::size_t size)
    {
        // Reading the thread's clock is a system call: every so many allocations is often enough,
        // as gumbo allocates for every tag and character run it reads.
        if (++_allocations % kClockEvery == 0 && threadTime() > _deadline)
            stop("took more than its processor time");
        if (size > _bytesLeft)
            stop("needed more than its memory");
        size = (std::max<std::size_t>(size, 1) + kAlign - 1) / kAlign * kAlign;
        if (size > _bytesLeft)
            stop("needed more than its memory");
        _bytesLeft -= size;
        if (size > kChunkBytes / 4)
            return newChunk(size);
        if (size > _chunkLeft) {
            _cursor = newChunk(kChunkBytes);
            _chunkLeft = kChunkBytes;
        }
        char* block = _cursor;
        _cursor += size;
        _chunkLeft -= size;
        return block;
    }

private:
    static constexpr std::size_t kAlign = alignof(std::max_align_t);
    static constexpr std::size_t kChunkBytes = 256 * 1024;
    static constexpr unsigned kClockEvery = 256;

    [[noreturn]] void stop(const char* why)
    {
        overrun = why;
        std::longjmp(escape, 1);
    }

    char* newChunk(std::size_t size)
    {
        _chunks.emplace_back(new char[size]);
        return _chunks.back().get();
    }

    std::vector<std::unique_ptr<char[]>> _chunks;
    char* _cursor = nullptr;
    std::size_t _chunkLeft = 0;
    std::size_t _bytesLeft;
    std::chrono::nanoseconds _deadline;
    unsigned _allocations = 0;
};

namespace {

void* allocateInArena(void* arena, std::size_t size)
{
    return static_cast<BoundedParse::Arena*>(arena)->allocate(size);
}

void leaveInArena(void*, void*) {}

}  // namespace

BoundedParse::BoundedParse(const PageBudget& budget) : _arena(std::make_unique<Arena>(budget)) {}

BoundedParse::~BoundedParse() = default;

std::unique_ptr<BoundedParse> BoundedParse::run(const std::string& html, const PageBudget& budget, std::string& refusal)
{
    const std::size_t tags = startTagsIn(html);
    if (tags > budget.startTags) {
        refusal = "has " + std::to_string(tags) + " tags, more than " + std::to_string(budget.startTags);
        return nullptr;
    }
    std::unique_ptr<BoundedParse> parse(new BoundedParse(budget));
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = allocateInArena;
    options.deallocator = leaveInArena;
    options.userdata = parse->_arena.get();
    // Each recorded error copies the stack of open elements: nested tags would cost the square of their depth.
    options.max_errors = 0;
    if (setjmp(parse->_arena->escape) != 0) {
        refusal = parse->_arena->overrun;
        return nullptr;
    }
    parse->_output = gumbo_parse_with_options(&options, html.data(), html.size());
    return parse;
}
