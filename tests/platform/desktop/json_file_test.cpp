// The platform's small JSON files (the reminders' schedule, the rating
// counters, the conversion count): whatever a file holds that is not read is
// kept aside under a name no earlier one has before a fresh file is written,
// and a hand-edited count is neither overflowed nor taken at face value.
#include "platform/desktop/ConversionTracker.h"
#include "platform/desktop/RatingCounters.h"
#include "platform/reminders/ReminderStore.h"
#include "tests/support/RowName.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class JsonFileFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        folder = fs::temp_directory_path() / ("zg_json_files_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string contentOf(const fs::path& file)
    {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // What each file kept aside beside `file` holds, in any order.
    std::vector<std::string> keptAside(const std::string& file) const
    {
        std::vector<std::string> kept;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().rfind(file + ".damaged-", 0) == 0)
                kept.push_back(contentOf(entry.path()));
        std::sort(kept.begin(), kept.end());
        return kept;
    }

    fs::path folder;
};

// One launch's read and write of each file, as the game does them.
struct FileUse {
    std::string name;
    std::string file;
    void (*use)(const std::string& path);
    friend void PrintTo(const FileUse& row, std::ostream* out) { *out << row.name; }
};

void scheduleOne(const std::string& path)
{
    Reminder reminder;
    reminder.fireDate = 2000000000;
    reminder.body = "fresh";
    ReminderStore(path).add(reminder);
}

void countAUse(const std::string& path)
{
    writeRatingCounters(path, countedUse(readRatingCounters(path), 1797160427));
}

void sendAConversion(const std::string& path)
{
    ConversionTracker tracker(path);
    tracker.configure("120", "key");
    tracker.sendConversion();
}

class JsonFilesNotRead : public JsonFileFolder, public ::testing::WithParamInterface<FileUse>
{
protected:
    std::string path() const { return (folder / GetParam().file).string(); }
};

TEST_P(JsonFilesNotRead, OverAMegabyteIsKeptAsideBeforeAFreshFileIsWritten)
{
    const std::string big = "{\"padding\": \"" + std::string(1024 * 1024, 'x') + "\"}";
    std::ofstream(path()) << big;

    GetParam().use(path());

    EXPECT_EQ(keptAside(GetParam().file), std::vector<std::string>{big});
    const nlohmann::json fresh = nlohmann::json::parse(contentOf(path()), nullptr, false);
    EXPECT_TRUE(fresh.is_object() && !fresh.contains("padding")) << contentOf(path()).substr(0, 80);
}

TEST_P(JsonFilesNotRead, ThreeDamagedWithinASecondAreThreeCopies)
{
    std::vector<std::string> damaged;
    for (const char* text : {"{not json", "[1, 2]", "\"a text\""}) {
        std::ofstream(path()) << text;
        GetParam().use(path());
        damaged.push_back(text);
    }
    std::sort(damaged.begin(), damaged.end());
    EXPECT_EQ(keptAside(GetParam().file), damaged);
}

INSTANTIATE_TEST_SUITE_P(Files, JsonFilesNotRead,
                         ::testing::Values(FileUse{"Reminders", "reminders.json", scheduleOne},
                                           FileUse{"Rating", "rating.json", countAUse},
                                           FileUse{"Conversion", "conversion.json", sendAConversion}),
                         zgtest::RowName());

// A conversion counts the file's count on by one; one at the end of its range
// stays there, and one out of its range is damage, kept aside, counting anew.
struct CountCase {
    std::string name;
    std::string count;  // as the file holds it
    int after;          // the count once a conversion is sent
    bool keptAside;
    friend void PrintTo(const CountCase& row, std::ostream* out) { *out << row.name; }
};

class ConversionCounts : public JsonFileFolder, public ::testing::WithParamInterface<CountCase>
{};

TEST_P(ConversionCounts, SaturateOrAreDamage)
{
    const fs::path path = folder / "conversion.json";
    const std::string text = "{\"service\": \"120\", \"conversions\": " + GetParam().count + "}";
    std::ofstream(path) << text;

    sendAConversion(path.string());

    EXPECT_EQ(ConversionTracker(path.string()).recordedConversions(), GetParam().after);
    EXPECT_EQ(keptAside("conversion.json"),
              GetParam().keptAside ? std::vector<std::string>{text} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Counts, ConversionCounts,
                         ::testing::Values(CountCase{"Some", "41", 42, false}, CountCase{"None", "0", 1, false},
                                           CountCase{"AtTheEnd", "2147483647", INT_MAX, false},
                                           CountCase{"OneBelowTheEnd", "2147483646", INT_MAX, false},
                                           CountCase{"BelowZero", "-1", 1, true}, CountCase{"Huge", "1e20", 1, true},
                                           CountCase{"PastInt", "2147483648", 1, true},
                                           CountCase{"PastInt64", "18446744073709551616", 1, true},
                                           CountCase{"Fraction", "2.5", 1, true}, CountCase{"Text", "\"3\"", 1, true},
                                           CountCase{"Nothing", "null", 1, true}),
                         zgtest::RowName());

}  // namespace
