#pragma once
// Stand-ins for the programs the reminders run (systemd-run, systemctl,
// notify-send): small scripts on the front of PATH that record their argument
// lists and process ids and answer success, or failure where a test asks for
// it, at once or when the test releases them.
#include "tests/support/AppFixture.h"

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace zgtest {

class StandInPrograms
{
public:
    // Stands in for systemd-run, systemctl and notify-send, or for the programs named.
    explicit StandInPrograms(const std::vector<std::string>& programs = {"systemd-run", "systemctl", "notify-send"});
    ~StandInPrograms();
    StandInPrograms(const StandInPrograms&) = delete;
    StandInPrograms& operator=(const StandInPrograms&) = delete;

    // Every call so far, in order: the program's name, then its arguments.
    std::vector<std::vector<std::string>> calls() const;
    // The calls of one program, its name left off.
    std::vector<std::vector<std::string>> callsOf(const std::string& program) const;

    // From now on the program exits with status 1, as systemctl does when no manager answers.
    void makeFail(const std::string& program);
    // From now on the program, once called, waits until it is released, as one
    // stuck on a bus that does not answer would; release lets every one go on.
    void hold(const std::string& program);
    void release(const std::string& program);
    // The process ids of every call so far, in order.
    std::vector<pid_t> processes() const;

private:
    std::filesystem::path _folder;
    ScopedEnvironment _path;
};

}  // namespace zgtest
