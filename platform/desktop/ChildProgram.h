#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// Starts another program with an argument list, never through a shell, so no
// text in an argument can become a command. The program is looked up on PATH
// and starts with no signal blocked, whatever the game blocks for its own
// signal thread, so that it can be stopped as any program can. With `quiet`,
// its output is dropped (the caller logs what matters). Answers the child's
// process id, or -1 when it could not be started.
pid_t startChildProgram(const std::vector<std::string>& arguments, bool quiet);

// Starts a program as above, quietly, and waits for it, for a few seconds at
// most: a program stuck on a bus that does not answer must not hold the game.
// Answers its exit status, or -1 when it could not be started, did not end by
// itself, or was stopped for taking too long.
int runChildProgram(const std::vector<std::string>& arguments);
