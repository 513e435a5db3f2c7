// The program itself with a notify-send that never answers and the due
// reminders of a long absence: the launch, the frames and the end on a signal
// wait on none of the programs it starts.
#include "tests/platform/desktop/BackgroundRun.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zgtest::BackgroundRun;

std::vector<pid_t> processesIn(const fs::path& file)
{
    std::vector<pid_t> started;
    std::ifstream in(file);
    for (pid_t process = 0; in >> process;)
        started.push_back(process);
    return started;
}

TEST_F(BackgroundRun, ANotifySendThatNeverAnswersHoldsNeitherTheLaunchNorTheEnd)
{
    const fs::path programs = folder / "programs";
    fs::create_directories(programs);
    const fs::path started = folder / "started";
    std::ofstream(programs / "notify-send") << "#!/bin/sh\n"
                                               "echo $$ >> '"
                                            << started.string()
                                            << "'\n"
                                               "while :; do sleep 0.05; done\n";
    ::chmod((programs / "notify-send").c_str(), 0755);
    // 200 reminders, due since 2001.
    std::ostringstream reminders;
    reminders << "{\"badge\": 0, \"reminders\": [";
    for (int i = 0; i < 200; ++i)
        reminders << (i ? ", " : "") << "{\"fireDate\": " << 1000000000 + i << ", \"body\": \"due " << i << "\"}";
    reminders << "]}";
    std::ofstream(folder / "zephyrgap" / "reminders.json") << reminders.str();

    const std::string errors = (folder / "errors.txt").string();
    // A desktop session as the reminders see one; the run itself opens no window.
    const pid_t run = start({"--headless", "--seconds", "100000"}, errors,
                            {"PATH=" + programs.string() + ":/usr/bin:/bin", "WAYLAND_DISPLAY=zephyrgap-test"});
    waitForLaunch(errors);
    EXPECT_NE(contentOf(errors).find("197 more due reminder(s) not shown"), std::string::npos) << contentOf(errors);
    EXPECT_LE(processesIn(started).size(), 3u) << "a few are shown, one after another";

    kill(run, SIGTERM);
    EXPECT_EQ(waitFor(run, std::chrono::seconds(30)), 0) << contentOf(errors);
    // None of them lives on without the game.
    for (pid_t process : processesIn(started))
        EXPECT_TRUE(eventually([process] { return kill(process, 0) != 0; })) << process;
}

}  // namespace
