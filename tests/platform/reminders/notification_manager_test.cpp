/*
 * Checks that NotificationManager always clears the non-absolute reminders through the bridge, and
 * passes the schedule call on only when the stored reminders setting is not off. The setting is
 * tried missing, on and off. A recording bridge captures each call as a string, so the expected
 * list pins both the calls and their order.
 */
#include "platform/reminders/NotificationManager.h"

#include "tests/support/AppFixture.h"
#include "tests/support/RecordingBridge.h"

#include "engine/base/UserDefault.h"
#include "engine/cocos2d.h"

#include <gtest/gtest.h>

namespace {

struct SettingCase {
    const char* name;
    int stored;  // -1: never written
    bool schedules;
};

class NotificationSetting : public ::testing::TestWithParam<SettingCase>
{};

TEST_P(NotificationSetting, CancelsAlwaysAndSchedulesOnlyWhenOn)
{
    zgtest::TempGameFolder folder;
    // A negative stored value skips the write, so the "missing" row leaves the key absent and
    // shows that an unset setting schedules just as "on" does.
    if (GetParam().stored >= 0)
        cocos2d::UserDefault::getInstance()->setBoolForKey("KEY_NOTIF", GetParam().stored == 1);
    zgtest::ScopedRecordingBridge recording;

    NotificationManager reminders(cocos2d::UserDefault::getInstance());
    reminders.cancelNotifications();
    reminders.schedule("text", "DAILY_2100", 60, 0, true, 1440);

    std::vector<std::string> expected{"cancelNonAbsoluteNotifications()"};
    if (GetParam().schedules)
        expected.push_back("scheduleLocalNotification(\"text\", \"DAILY_2100\", 60, 0, true, 1440)");
    EXPECT_EQ(recording.bridge.calls, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NotificationSetting,
                         ::testing::Values(SettingCase{"missing", -1, true}, SettingCase{"on", 1, true},
                                           SettingCase{"off", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
