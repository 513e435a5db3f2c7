#pragma once

#include <string>
#include <vector>

// Runs another program with an argument list, never through a shell, so no
// text in an argument can become a command. The program is looked up on PATH;
// its output is dropped (the caller logs what matters) and it is waited for.
// Answers its exit status, or -1 when it could not be started or did not end
// by itself.
int runChildProgram(const std::vector<std::string>& arguments);
