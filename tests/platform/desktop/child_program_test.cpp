// A program the game starts can be stopped as any other, and never holds the
// game for long, even when it would wait for ever.
#include "platform/desktop/ChildProgram.h"

#include <gtest/gtest.h>

#include <csignal>
#include <pthread.h>

namespace {

// The game blocks the shell's signals on every thread but its signal thread;
// a child started from such a thread must not inherit that mask (asked of
// grep itself: a shell would clear the mask it was given).
TEST(ChildProgram, StartsWithNoSignalBlockedWhateverTheGameBlocks)
{
    sigset_t shellSignals, before;
    sigemptyset(&shellSignals);
    sigaddset(&shellSignals, SIGTERM);
    sigaddset(&shellSignals, SIGINT);
    sigaddset(&shellSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &shellSignals, &before);
    const int status = runChildProgram({"grep", "-Eq", "^SigBlk:[[:space:]]*0+$", "/proc/self/status"});
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    EXPECT_EQ(status, 0) << "the child started with signals blocked";
}

TEST(ChildProgram, OneThatWouldWaitForEverIsStopped)
{
    EXPECT_EQ(runChildProgram({"sleep", "600"}), -1);
}

TEST(ChildProgram, AnswersTheExitStatusOrMinusOneWhenNothingStarts)
{
    EXPECT_EQ(runChildProgram({"sh", "-c", "exit 7"}), 7);
    EXPECT_EQ(runChildProgram({"no-such-program-zephyrgap"}), -1);
    EXPECT_EQ(runChildProgram({}), -1);
}

}  // namespace
