#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

// Starts another program with an argument list, never through a shell, so no
// text in an argument can become a command. The program is looked up on PATH
// and starts with no signal blocked, whatever the game blocks for its own
// signal thread, so that it can be stopped as any program can. It inherits no
// descriptor of the game's but its standard ones: its input is the game's, its
// output and errors go to `output` (-1: dropped; the caller logs what matters).
// Answers the child's process id, or -1 when it could not be started.
pid_t startChildProgram(const std::vector<std::string>& arguments, int output = -1);

// Starts a program as above, quietly, and waits for it, for a few seconds at
// most by the clock: a program stuck on a bus that does not answer must not
// hold what waits on it. Answers its exit status, or -1 when it could not be
// started, did not end by itself, or was stopped for taking too long or for
// the game's end (endChildPrograms). Never call it where a frame, the launch,
// a save or a signal would wait: hand it to runChildProgramsLater.
int runChildProgram(const std::vector<std::string>& arguments);

// Runs the job on the one thread that runs the game's programs, after the
// jobs handed over before it. Nothing the main thread does waits for it.
void runChildProgramsLater(std::function<void()> job);

// Waits until every job handed over so far has run (for tests and tools that
// look at what the programs did).
void waitForChildPrograms();

// At the program's end: the jobs handed over get a short time by the clock to
// finish; then the program running is stopped, the jobs left are dropped (and
// counted in the log), and the thread is joined. A job handed over later
// starts it again.
void endChildPrograms();
