/*
 * Collapses repeated log lines per source: the first copy is written, later identical copies only
 * raise a counter, and repeatsEnded or allRepeatsEnded write each repeated line once with its
 * count and forget the source. One mutex guards the shared map, so the functions may be called
 * from any thread.
 */
#include "platform/desktop/RepeatedLog.h"

#include "platform/desktop/SystemLog.h"

#include "engine/base/Log.h"

#include <map>
#include <mutex>
#include <vector>

namespace {

// Per source, the lines written since its situation last changed, in the
// order written, with how often each came again since.
struct Written {
    // First-seen order, so the counts come out in the order their lines first appeared.
    std::vector<std::string> order;
    std::map<std::string, long> repeats;
};

std::mutex writtenMutex;
std::map<std::string, Written>& writtenBySource()
{
    static std::map<std::string, Written> written;
    return written;
}

void writeCounts(const Written& written)
{
    for (const std::string& line : written.order) {
        // A line seen only once has 0 repeats and is not written a second time.
        const long repeats = written.repeats.at(line);
        if (repeats > 0)
            writeLogLine(cocos2d::withRepeatCount(line, repeats));
    }
}

}  // namespace

void systemLogRepeating(const std::string& source, const char* tag, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    systemLogRepeatingList(source, tag, format, args);
    va_end(args);
}

void systemLogRepeatingList(const std::string& source, const char* tag, const char* format, va_list args)
{
    // Formatted before the lock is taken, so only the map work runs under it.
    const std::string line = systemLogLine(tag, format, args);
    std::lock_guard<std::mutex> lock(writtenMutex);
    Written& written = writtenBySource()[source];
    const auto known = written.repeats.find(line);
    if (known != written.repeats.end()) {
        ++known->second;
        return;
    }
    written.order.push_back(line);
    // Only a new line is written; its count starts at 0 further copies.
    written.repeats[line] = 0;
    writeLogLine(line);
}

void repeatsEnded(const std::string& source)
{
    std::lock_guard<std::mutex> lock(writtenMutex);
    const auto found = writtenBySource().find(source);
    if (found == writtenBySource().end())
        return;
    writeCounts(found->second);
    writtenBySource().erase(found);
}

void allRepeatsEnded()
{
    std::lock_guard<std::mutex> lock(writtenMutex);
    // Every source's counts are written before the map is cleared, so any line logged afterwards
    // is written again as new.
    for (const auto& [source, written] : writtenBySource())
        writeCounts(written);
    writtenBySource().clear();
}
