/*
 * Tests ReminderStore, which keeps a schedule of reminders in a JSON file at a given path. Each
 * test gets a private temporary folder and builds reminders with tagged. Results are mostly read
 * back through a fresh store instance, so only what reached the file counts. The cases cover order
 * across instances, cancelling by predicate, taking due reminders while daily ones move on, badge
 * writes that change nothing, and damaged files or entries. For damage, the file is copied aside
 * under a "reminders.json.damaged-" name, and keptAside reads those copies back.
 */
#include "platform/reminders/ReminderStore.h"

#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;

class ReminderStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A parameterised case's name holds a '/', which would leave its parent folder behind.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        // The process id keeps two test processes from sharing a folder, and remove_all clears
        // anything left there before the folder is created afresh.
        folder = fs::temp_directory_path() / ("reminder_store_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string storePath() const { return (folder / "reminders.json").string(); }

    // What each file set aside beside the store holds.
    std::vector<std::string> keptAside() const
    {
        std::vector<std::string> kept;
        // rfind with position 0 is a prefix test, so only the set-aside copies count, not the
        // store file itself. Sorting makes the result independent of directory iteration order,
        // which is unspecified.
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().rfind("reminders.json.damaged-", 0) == 0) {
                std::ifstream in(entry.path());
                kept.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        std::sort(kept.begin(), kept.end());
        return kept;
    }

    // The fixed fireDate lies far above the times passed to takeDue in these tests, unless a test
    // sets its own. A null tag gives hasTag false with an empty tag, so two untagged reminders
    // built here compare equal.
    static Reminder tagged(const char* body, const char* tag)
    {
        Reminder reminder;
        reminder.fireDate = 2000000000;
        reminder.body = body;
        reminder.hasTag = tag != nullptr;
        reminder.tag = tag ? tag : "";
        return reminder;
    }

    fs::path folder;
};

// Each add goes through a new instance, so this passes only if one instance's file is read by the
// next. The file must also keep the daily flag, badge and timeZone, and hold the reminders in the
// order they were added.
TEST_F(ReminderStoreTest, KeepsRemindersAcrossInstancesInSchedulingOrder)
{
    Reminder daily = tagged("one", "DAILY_2100");
    daily.repeatsDaily = true;
    daily.badge = 1;
    daily.timeZone = "Asia/Tokyo";
    ReminderStore(storePath()).add(daily);
    ReminderStore(storePath()).add(tagged("two", nullptr));
    const std::vector<Reminder> kept = ReminderStore(storePath()).reminders();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], daily);
    EXPECT_EQ(kept[1], tagged("two", nullptr));
}

struct CancelCase {
    const char* name;
    bool nonAbsolute;  // the background clearing, else cancel by the tag below
    const char* tag;
    std::vector<std::string> left;
};

class ReminderCancelling : public ReminderStoreTest, public ::testing::WithParamInterface<CancelCase>
{};

// Five reminders: two copies of DAILY_2100, the exact tag ABSOLUTE, a tag containing ABSOLUTE, and
// an untagged one. The rows show that the background clearing keeps both ABSOLUTE tags and drops
// the untagged one. Cancelling by tag needs equality, so "DAILY" removes nothing, and the empty
// tag does not match an untagged reminder. The result is read through a fresh instance, so each
// cancel must be written to the file.
TEST_P(ReminderCancelling, LeavesExactlyTheRemindersThatDoNotMatch)
{
    ReminderStore store(storePath());
    store.add(tagged("daily", "DAILY_2100"));
    store.add(tagged("absolute", "ABSOLUTE"));
    store.add(tagged("has_absolute", "EVENT_ABSOLUTE_1"));
    store.add(tagged("untagged", nullptr));
    store.add(tagged("daily_again", "DAILY_2100"));
    // A null tag in a row becomes the empty string. It is used only when the row cancels by tag.
    const std::string tag = GetParam().tag ? GetParam().tag : "";
    if (GetParam().nonAbsolute)
        store.cancelWhere(reminderIsNonAbsolute);
    else
        store.cancelWhere([&tag](const Reminder& r) { return reminderTagEquals(r, tag); });
    std::vector<std::string> left;
    for (const Reminder& r : ReminderStore(storePath()).reminders())
        left.push_back(r.body);
    EXPECT_EQ(left, GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReminderCancelling,
    ::testing::Values(
        CancelCase{"background_keeps_absolute_ones", true, nullptr, {"absolute", "has_absolute"}},
        CancelCase{"exact_tag_cancels_every_copy", false, "DAILY_2100", {"absolute", "has_absolute", "untagged"}},
        CancelCase{"part_of_a_tag_cancels_nothing",
                   false,
                   "DAILY",
                   {"daily", "absolute", "has_absolute", "untagged", "daily_again"}},
        CancelCase{
            "empty_tag_spares_untagged", false, "", {"daily", "absolute", "has_absolute", "untagged", "daily_again"}}),
    [](const auto& info) { return std::string(info.param.name); });

// At 5000, "once" (1000) and "daily" (2000) are due and "later" (900000) is not. They come back in
// schedule order, and badge() then reads 2, the badge of "daily".
TEST_F(ReminderStoreTest, DueRemindersLeaveTheScheduleAndDailyOnesMoveOn)
{
    ReminderStore store(storePath());
    Reminder once = tagged("once", "A");
    once.fireDate = 1000;
    once.badge = 1;
    Reminder daily = tagged("daily", "B");
    daily.fireDate = 2000;
    daily.badge = 2;
    daily.repeatsDaily = true;
    Reminder later = tagged("later", "C");
    later.fireDate = 900000;
    store.add(once);
    store.add(daily);
    store.add(later);

    const std::vector<Reminder> due = store.takeDue(5000);
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].body, "once");
    EXPECT_EQ(due[1].body, "daily");
    EXPECT_EQ(store.badge(), 2);
    const std::vector<Reminder> left = store.reminders();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].body, "daily");
    EXPECT_GT(left[0].fireDate, 5000);
    EXPECT_EQ(left[1].body, "later");
    // A second call at the same time returns nothing: "once" is gone and "daily" now fires after
    // 5000, as checked just above.
    EXPECT_TRUE(store.takeDue(5000).empty());
}

// A clock at the end of its range once hung here, counting days forever.
TEST_F(ReminderStoreTest, AClockAtTheEndOfItsRangeDeliversADailyReminderOnce)
{
    ReminderStore store(storePath());
    Reminder daily = tagged("daily", "B");
    daily.fireDate = 2000;
    daily.repeatsDaily = true;
    store.add(daily);

    // At INT64_MAX the daily reminder is still delivered once. Because it has no next day in
    // range, it leaves the schedule instead of being moved on.
    const std::vector<Reminder> due = store.takeDue(INT64_MAX);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].body, "daily");
    EXPECT_TRUE(store.reminders().empty());
}

// Every launch sets the badge to 0: with nothing scheduled, no file is made for it.
TEST_F(ReminderStoreTest, ABadgeSetToWhatItIsWritesNoFile)
{
    ReminderStore store(storePath());
    // Setting 0 on a store that has no file leaves no file behind.
    store.setBadge(0);
    EXPECT_FALSE(fs::exists(storePath()));

    // Going to 3 and back to 0 must write the 0, since it differs from the stored 3; a new
    // instance then reads 0.
    store.setBadge(3);
    store.setBadge(0);
    EXPECT_EQ(ReminderStore(storePath()).badge(), 0);
}

TEST_F(ReminderStoreTest, DamagedFileIsKeptAsideAndTheScheduleStartsEmpty)
{
    // The three kinds of damage are: not JSON at all, JSON that is not an object, and an object
    // whose "reminders" is not an array.
    for (const char* damage : {"{not json", "[1,2]", "{\"reminders\": 5}"}) {
        std::ofstream(storePath()) << damage;
        ReminderStore store(storePath());
        EXPECT_TRUE(store.reminders().empty()) << damage;
        int asideCount = 0;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().find(".damaged-") != std::string::npos)
                ++asideCount;
        // At least one copy is expected, not exactly one, because copies from earlier passes of
        // this loop stay in the folder.
        EXPECT_GE(asideCount, 1) << damage;
        store.add(tagged("fresh", "T"));
        EXPECT_EQ(store.reminders().size(), 1u) << damage;
        // Removing the store file lets the next pass start from its own damaged text, not from the
        // "fresh" schedule written here.
        fs::remove(storePath());
    }
}

// A negative date, a date given as text, and a date beyond the range the store accepts are all
// dropped. "fine" stays, but its numeric tag is ignored, so hasTag is false.
TEST_F(ReminderStoreTest, EntriesWithImpossibleDatesAreDropped)
{
    std::ofstream(storePath()) << R"({"badge": 0, "reminders": [
        {"fireDate": -5, "body": "negative"}, {"fireDate": "soon", "body": "text"},
        {"fireDate": 99999999999999, "body": "far"}, {"fireDate": 100, "body": "fine", "tag": 7}]})";
    const std::vector<Reminder> kept = ReminderStore(storePath()).reminders();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].body, "fine");
    EXPECT_FALSE(kept[0].hasTag);
}

// An entry is dropped if its body is not text, if its repeatsDaily is not a boolean, or if it is a
// bare number or null. A text badge reads as 0. The store file itself still exists afterwards.
TEST_F(ReminderStoreTest, OneDamagedEntryCostsOnlyThatEntry)
{
    std::ofstream(storePath()) << R"({"badge": "x", "reminders": [
        {"fireDate": 100, "body": 5}, {"fireDate": 200, "body": "kept", "repeatsDaily": "often"},
        {"fireDate": 300, "body": "also kept", "tag": "T"}, 17, null]})";
    const std::vector<Reminder> kept = ReminderStore(storePath()).reminders();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].body, "also kept");
    EXPECT_EQ(ReminderStore(storePath()).badge(), 0);
    EXPECT_TRUE(fs::exists(storePath()));
}

// A hand-edited number out of its field's range is damage: the entry is
// skipped, the file kept aside as it was, and the sound entries stay scheduled.
struct OutOfRangeCase {
    std::string name;
    std::string badge;  // as the file holds it
    bool ofTheFile;     // the file's own badge, else an entry's
    // Gives failure messages and parameter listings the row's name instead of the raw bytes of the
    // struct.
    friend void PrintTo(const OutOfRangeCase& row, std::ostream* out) { *out << row.name; }
};

class ReminderNumbersOutOfRange : public ReminderStoreTest, public ::testing::WithParamInterface<OutOfRangeCase>
{};

TEST_P(ReminderNumbersOutOfRange, AreDamageKeptAsideAndSkipped)
{
    const std::string badge = GetParam().badge;
    // For the "Fraction" row the file reads {"badge": 0, "reminders": [{"fireDate": 100, "body":
    // "odd", "badge": 2.5}, {"fireDate": 200, "body": "sound", "badge": 2}]}. For a row of the
    // file's own badge, the odd value moves to the top-level badge and "odd" gets badge 1.
    const std::string text =
        "{\"badge\": " + (GetParam().ofTheFile ? badge : "0") +
        ", \"reminders\": [{\"fireDate\": 100, \"body\": \"odd\", \"badge\": " + (GetParam().ofTheFile ? "1" : badge) +
        "}, {\"fireDate\": 200, \"body\": \"sound\", \"badge\": 2}]}";
    std::ofstream(storePath()) << text;

    ReminderStore store(storePath());
    std::vector<std::string> bodies;
    for (const Reminder& reminder : store.reminders())
        bodies.push_back(reminder.body);
    const std::vector<std::string> sound =
        GetParam().ofTheFile ? std::vector<std::string>{"odd", "sound"} : std::vector<std::string>{"sound"};
    // A bad top-level badge costs no entry, so both stay. A bad entry badge drops only "odd".
    EXPECT_EQ(bodies, sound);
    EXPECT_EQ(store.badge(), 0);
    // Exactly one copy is set aside, and it holds the file's text byte for byte.
    EXPECT_EQ(keptAside(), std::vector<std::string>{text});
    // Read again, the rewritten schedule is sound: nothing more is set aside.
    EXPECT_EQ(store.takeDue(150).size(), GetParam().ofTheFile ? 1u : 0u);
    EXPECT_EQ(keptAside().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Badges, ReminderNumbersOutOfRange,
                         ::testing::Values(OutOfRangeCase{"Huge", "1e300", false},
                                           OutOfRangeCase{"HugeBelowZero", "-1e300", false},
                                           OutOfRangeCase{"Fraction", "2.5", false},
                                           OutOfRangeCase{"Text", "\"3\"", false},
                                           OutOfRangeCase{"PastInt", "2147483648", false},
                                           OutOfRangeCase{"PastInt64", "18446744073709551615", false},
                                           OutOfRangeCase{"BelowInt", "-2147483649", false},
                                           OutOfRangeCase{"TheFilesOwnHuge", "1e300", true},
                                           OutOfRangeCase{"TheFilesOwnPastInt", "2147483648", true}),
                         zgtest::RowName());

}  // namespace
