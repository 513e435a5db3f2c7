#include "platform/reminders/ReminderStore.h"

#include "platform/desktop/JsonFile.h"
#include "platform/desktop/SystemLog.h"

#include <limits>
#include <mutex>

using nlohmann::json;

namespace {

json toJson(const Reminder& r)
{
    json entry = {{"fireDate", r.fireDate}, {"timeZone", r.timeZone}, {"body", r.body},
                  {"action", r.action},     {"badge", r.badge},       {"repeatsDaily", r.repeatsDaily}};
    if (r.hasTag)
        entry["tag"] = r.tag;
    if (!r.timer.empty()) {
        entry["timer"] = r.timer;
        entry["timerBoot"] = r.timerBoot;
    }
    return entry;
}

const int kLowestBadge = std::numeric_limits<int>::min();

// A number out of its field's range (a badge of 1e300) is damage like any other.
bool fromJson(const json& entry, Reminder& r)
{
    if (!entry.is_object() || !entry.contains("fireDate") ||
        !readJsonInteger(entry, "fireDate", int64_t{0}, r.fireDate) || !isFireDateInRange(r.fireDate))
        return false;
    r.timeZone = entry.value("timeZone", std::string());
    r.body = entry.value("body", std::string());
    r.action = entry.value("action", std::string("Open"));
    if (!readJsonInteger(entry, "badge", kLowestBadge, r.badge))
        return false;
    r.repeatsDaily = entry.value("repeatsDaily", false);
    r.hasTag = entry.contains("tag") && entry["tag"].is_string();
    r.tag = r.hasTag ? entry["tag"].get<std::string>() : std::string();
    r.timer = entry.value("timer", std::string());
    r.timerBoot = entry.value("timerBoot", std::string());
    return true;
}

bool readEntry(const json& entry, Reminder& reminder)
{
    try {
        return fromJson(entry, reminder);
    } catch (const json::exception&) {
        return false;
    }
}

// The schedule is changed from the main thread and from the thread that hands
// reminders to the service manager: each change reads, changes and writes the
// file whole, one change at a time.
std::mutex& changes()
{
    static std::mutex changing;
    return changing;
}

}  // namespace

ReminderStore::ReminderStore(std::string path) : _path(std::move(path)) {}

ReminderStore::Contents ReminderStore::read() const
{
    Contents contents;
    const json document = readJsonFile(_path, "reminders");
    if (document.is_null())
        return contents;
    const json list = document.value("reminders", json::array());
    if (!list.is_array()) {
        setDamagedFileAside(_path, "reminders", "it holds no list of reminders");
        return contents;
    }
    // One damaged entry costs that entry only: the whole file is kept aside,
    // and the schedule goes on with the sound ones.
    int damaged = readJsonInteger(document, "badge", kLowestBadge, contents.badge) ? 0 : 1;
    for (const json& entry : list) {
        Reminder reminder;
        if (readEntry(entry, reminder))
            contents.reminders.push_back(reminder);
        else
            ++damaged;
    }
    if (damaged > 0 && setDamagedFileAside(_path, "reminders", "damaged values skipped: " + std::to_string(damaged)))
        write(contents);
    return contents;
}

void ReminderStore::write(const Contents& contents) const
{
    json list = json::array();
    for (const Reminder& reminder : contents.reminders)
        list.push_back(toJson(reminder));
    writeJsonFile(_path, json{{"badge", contents.badge}, {"reminders", list}}, "reminders");
}

std::vector<Reminder> ReminderStore::reminders() const
{
    // A read may set a damaged file aside and write a fresh one: a change too.
    const std::lock_guard<std::mutex> changing(changes());
    return read().reminders;
}

void ReminderStore::add(const Reminder& reminder)
{
    const std::lock_guard<std::mutex> changing(changes());
    Contents contents = read();
    contents.reminders.push_back(reminder);
    write(contents);
}

std::vector<Reminder> ReminderStore::cancelWhere(const std::function<bool(const Reminder&)>& matches)
{
    const std::lock_guard<std::mutex> changing(changes());
    Contents contents = read();
    std::vector<Reminder> kept;
    std::vector<Reminder> cancelled;
    for (const Reminder& reminder : contents.reminders)
        (matches(reminder) ? cancelled : kept).push_back(reminder);
    if (!cancelled.empty()) {
        contents.reminders = std::move(kept);
        write(contents);
    }
    return cancelled;
}

bool ReminderStore::changeFirst(const std::function<bool(const Reminder&)>& matches,
                                const std::function<void(Reminder&)>& change)
{
    const std::lock_guard<std::mutex> changing(changes());
    Contents contents = read();
    for (Reminder& reminder : contents.reminders) {
        if (matches(reminder)) {
            change(reminder);
            write(contents);
            return true;
        }
    }
    return false;
}

int ReminderStore::badge() const
{
    const std::lock_guard<std::mutex> changing(changes());
    return read().badge;
}

void ReminderStore::setBadge(int badge)
{
    const std::lock_guard<std::mutex> changing(changes());
    Contents contents = read();
    // Each launch sets 0: a file that says so already (or none, which means 0) is left as it is.
    if (contents.badge == badge)
        return;
    contents.badge = badge;
    write(contents);
}

std::vector<Reminder> ReminderStore::takeDue(int64_t now)
{
    const std::lock_guard<std::mutex> changing(changes());
    Contents contents = read();
    std::vector<Reminder> due;
    std::vector<Reminder> kept;
    for (Reminder& reminder : contents.reminders) {
        if (reminder.fireDate > now) {
            kept.push_back(reminder);
            continue;
        }
        due.push_back(reminder);
        contents.badge = reminder.badge;
        if (reminder.repeatsDaily && nextDailyFireDate(reminder.fireDate, now, reminder.fireDate))
            kept.push_back(reminder);
    }
    if (!due.empty()) {
        contents.reminders = std::move(kept);
        write(contents);
    }
    return due;
}
