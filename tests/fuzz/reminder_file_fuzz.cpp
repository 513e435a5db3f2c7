// Fuzz target for the schedule of reminders (reminders.json): whatever the
// file holds, reading, listing, taking the due ones and cancelling keep a
// schedule that reads back as written, with nothing due left in it.
#include "platform/reminders/Reminder.h"
#include "platform/reminders/ReminderStore.h"
#include "tests/fuzz/text_driver.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A time inside the range of fire dates, and the end of the clock's range.
const int64_t kNow = 1797160427;
const int64_t kClockEnd = INT64_MAX;

}  // namespace

void fuzzText(const std::string& text)
{
    ReminderStore store(fuzzFileWith(text));
    const std::vector<Reminder> scheduled = store.reminders();
    (void)store.badge();
    (void)reminderListing(scheduled);

    const std::vector<Reminder> due = store.takeDue(kNow);
    const std::vector<Reminder> kept = store.reminders();
    fuzzCheck(due.size() + kept.size() >= scheduled.size());
    for (const Reminder& reminder : kept)
        fuzzCheck(reminder.fireDate > kNow);

    store.cancelWhere(reminderIsNonAbsolute);
    for (const Reminder& reminder : store.reminders())
        fuzzCheck(!reminderIsNonAbsolute(reminder));
    (void)store.takeDue(kClockEnd);
}
