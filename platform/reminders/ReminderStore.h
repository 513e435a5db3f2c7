#pragma once

#include "platform/reminders/Reminder.h"

#include <functional>
#include <string>
#include <vector>

// The desktop's schedule of reminders: a small JSON file in the game's
// writable folder, so the schedule outlives the process as the system's
// would. Every change is written at once (to a new file, then renamed). A
// damaged file is moved aside, never deleted, and the schedule starts empty;
// one with damaged entries or values (a badge of 1e300) is moved aside too,
// and the schedule goes on with the sound entries.
// Changes from several threads of one process are made one at a time.
class ReminderStore
{
public:
    explicit ReminderStore(std::string path);

    const std::string& path() const { return _path; }

    // In scheduling order.
    std::vector<Reminder> reminders() const;
    void add(const Reminder& reminder);
    // Cancels every reminder the test matches, each once; answers them.
    std::vector<Reminder> cancelWhere(const std::function<bool(const Reminder&)>& matches);
    // Changes the first reminder the test matches, where it stands; false when none does.
    bool changeFirst(const std::function<bool(const Reminder&)>& matches, const std::function<void(Reminder&)>& change);

    // The application's badge number.
    int badge() const;
    void setBadge(int badge);

    // Takes the reminders due at `now` out of the schedule (a daily one moves
    // on to its next day instead) and answers them; the badge becomes that of
    // the last one delivered.
    std::vector<Reminder> takeDue(int64_t now);

private:
    struct Contents {
        std::vector<Reminder> reminders;
        int badge = 0;
    };
    Contents read() const;
    void write(const Contents& contents) const;

    std::string _path;
};
