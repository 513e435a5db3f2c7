// Start-up to the first frame, a fresh process each run: the dynamic loader,
// the font file, the pictures and the store all start cold in the process, as
// they do for a player, which an in-process start cannot show. The real program
// runs headless for one frame with a screenshot (which draws that frame), in
// three launches: a returning player's, from a store past the opening and the
// tutorial, and a first launch, from an empty data folder (the opening's first
// frame, the store made). A returning player's launch is timed twice: as most
// launches are, and as from the tenth launch on, when the game asks for a
// rating over the first frame (the prompt's counters set past their threshold,
// and the run's log checked for the question: the benchmark fails when that
// launch did not ask, or another one did). A run's time is taken when the
// program's "first frame drawn" line arrives, and again when the process has
// ended (its screenshot written, the store saved). The minimal program writes
// its frame too, with the game's screenshot encoder, so every run does the same
// kind of work to its end. The launches of a round take turns at going first, round by round, so
// that none always meets the machine as the one before left it. The processor
// time each run used, all its threads together, is less disturbed by a busy
// machine. Each run is followed by one with a command line the program
// refuses, which times what loading the program and its libraries costs (and
// leaving) apart from everything else: that part stands out even on a machine
// too busy for the rest to show a library's weight.
//
//   startup_bench [--runs N] [--program PATH]...
//
// --program measures another build of the game (one without the line gives the
// end of its run only); given more than once, the builds take turns run by run,
// each beside the minimal program, and each launch is also compared with the
// first build's same launch.
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/app/GameEngineConfig.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int runs = 11;
    std::vector<std::string> programs;  // the build's own program when none is named
};

struct RunTimes {
    double firstFrameMs = -1;            // below 0: the program did not say
    double firstFrameMainThreadMs = -1;  // the main thread's processor time by then, which load disturbs far less
    double endedMs = 0;
    double refusedMs = 0;               // a run the program refuses at once: loading and leaving
    double processorMs = 0;             // every thread's, to the end: steadier than the wall time on a busy machine
    double firstFrameResidentMb = -1;   // below 0: the process was gone before it could be read
    double firstFrameAnonymousMb = -1;  // of which not backed by a file (mapped font files are)
    bool ratingAsked = false;           // the rating question was up by the first frame
};

struct Series {
    std::vector<double> firstFrames;
    std::vector<double> mainThread;
    std::vector<double> ends;
    std::vector<double> refused;
    std::vector<double> processor;
    std::vector<double> resident;
    std::vector<double> anonymous;
    int ratingAsked = 0;

    void add(const RunTimes& times)
    {
        ratingAsked += times.ratingAsked ? 1 : 0;
        firstFrames.push_back(times.firstFrameMs);
        mainThread.push_back(times.firstFrameMainThreadMs);
        ends.push_back(times.endedMs);
        refused.push_back(times.refusedMs);
        processor.push_back(times.processorMs);
        resident.push_back(times.firstFrameResidentMb);
        anonymous.push_back(times.firstFrameAnonymousMb);
    }
};

bool parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            options.runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--program" && i + 1 < argc) {
            options.programs.push_back(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: startup_bench [--runs N] [--program PATH]...\n");
            return false;
        }
    }
    if (options.programs.empty())
        options.programs.push_back(std::string(ZG_BENCH_BINARY_DIR) + "/game/zephyrgap");
    return true;
}

/**
 * Runs a program with its output on a pipe; calls `line` with each line, the time it came and the process id.
 * Its input is a pipe that ends when `line` answers true (the minimal program waits for that before it exits).
 * `processorMs`, when given, receives the processor time the program used.
 */
template <class OnLine>
int runProgram(const std::vector<std::string>& args, OnLine line, double* processorMs = nullptr)
{
    int out[2];
    int in[2];
    if (pipe(out) != 0)
        return -1;
    if (pipe(in) != 0) {
        close(out[0]);
        close(out[1]);
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(in[0]);
    if (spawned != 0) {
        close(out[0]);
        close(in[1]);
        return -1;
    }
    std::string pending;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(out[0], buffer, sizeof buffer)) > 0) {
        const Clock::time_point when = Clock::now();
        pending.append(buffer, static_cast<size_t>(got));
        size_t end = 0;
        while ((end = pending.find('\n')) != std::string::npos) {
            if (line(pending.substr(0, end), when, child) && in[1] >= 0) {
                close(in[1]);
                in[1] = -1;
            }
            pending.erase(0, end + 1);
        }
    }
    close(out[0]);
    if (in[1] >= 0)
        close(in[1]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (processorMs != nullptr)
        *processorMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

/** A player past the opening and the tutorial, some way up the first tower. */
bool prepareStore(const std::string& savetool)
{
    const char* values[][2] = {{"OP_FINISHED_KEY", "1"},    {"TU_FINISHED_KEY", "1"},      {"TU_INDEX_KEY", "10"},
                               {"HERO_LV_KEY", "45"},       {"SOLDIER_LV_KEY_[0]", "5"},   {"SOLDIER_LV_KEY_[1]", "3"},
                               {"CURR_TOP_FLOOR_KEY", "3"}, {"CURR_COIN_KEY", "123456789"}};
    for (const auto& value : values) {
        if (runProgram({savetool, "set", value[0], value[1]},
                       [](const std::string&, Clock::time_point, pid_t) { return true; }) != 0)
            return false;
    }
    return true;
}

/** The rating prompt's use counter: past its threshold when due, else a first use. */
void setRatingPrompt(const std::string& dataFolder, bool due)
{
    const std::string path = dataFolder + "/zephyrgap/rating.json";
    if (!due) {
        std::remove(path.c_str());
        return;
    }
    std::ofstream(path) << "{\"firstUse\": 1, \"uses\": 20}\n";
}

/** The CJK collection the game's labels fall back to, as the game finds it; empty when none is installed. */
std::string gameCjkFont()
{
    for (const auto& alias : gameEngineConfig().fontAliases) {
        for (const std::string& candidate : alias.candidates) {
            if (access(candidate.c_str(), R_OK) == 0)
                return candidate;
        }
    }
    return {};
}

/** A line of the process's memory status ("VmRSS:", "RssAnon:") in megabytes, below 0 when it cannot be read. */
double residentMegabytes(pid_t process, const std::string& field)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::atof(line.c_str() + field.size()) / 1024.0;
    }
    return -1;
}

RunTimes timeOneRun(const std::vector<std::string>& command)
{
    RunTimes times;
    const Clock::time_point start = Clock::now();
    const int status = runProgram(
        command,
        [&](const std::string& line, Clock::time_point when, pid_t process) {
            if (times.firstFrameMs < 0 && line.find("[zephyrgap:rating] the question") != std::string::npos)
                times.ratingAsked = true;
            if (times.firstFrameMs < 0 && line.find("first frame drawn") != std::string::npos) {
                times.firstFrameResidentMb = residentMegabytes(process, "VmRSS:");
                times.firstFrameAnonymousMb = residentMegabytes(process, "RssAnon:");
                times.firstFrameMs = millisecondsBetween(start, when);
                const size_t processor = line.find("(main thread: ");
                if (processor != std::string::npos)
                    times.firstFrameMainThreadMs = std::atof(line.c_str() + processor + 14);
                return true;
            }
            return false;
        },
        &times.processorMs);
    times.endedMs = millisecondsBetween(start, Clock::now());
    if (status != 0)
        std::fprintf(stderr, "startup_bench: %s ended with status %d\n", command[0].c_str(), status);
    const Clock::time_point refusedStart = Clock::now();
    runProgram({command[0], "--no-such-option"}, [](const std::string&, Clock::time_point, pid_t) { return true; });
    times.refusedMs = millisecondsBetween(refusedStart, Clock::now());
    return times;
}

/** The values a run reported, sorted; empty when none did. */
std::vector<double> reported(std::vector<double> values)
{
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return v < 0; }), values.end());
    std::sort(values.begin(), values.end());
    return values;
}

double median(const std::vector<double>& sorted)
{
    return sorted[sorted.size() / 2];
}

struct Row {
    std::string label;
    std::vector<double> sorted;
};

void printRatio(const char* what, const std::string& label, const Row& over, const Row& under)
{
    if (over.sorted.empty() || under.sorted.empty())
        return;
    std::printf("%-22s %-36s min %5.2fx   median %5.2fx\n", what, label.c_str(),
                over.sorted.front() / under.sorted.front(), median(over.sorted) / median(under.sorted));
}

enum class LaunchKind {
    Returning,  // a returning player's store
    RatingDue,  // the same, from the tenth launch on: the rating question over the first frame
    First,      // an empty data folder
};

/** One launch of one build of the game, and its runs. */
struct Launch {
    std::string label;
    size_t program = 0;
    LaunchKind kind = LaunchKind::Returning;
    Series runs;
};

/**
 * One line per launch and one for the minimal program, then each launch's minimum and median over the minimal
 * program's and, with several builds, over the first build's same launch.
 */
void report(const char* what, const char* unit, const std::vector<Launch>& launches,
            std::vector<double> Series::*values, const Series& minimal)
{
    std::vector<Row> rows;
    for (const Launch& launch : launches)
        rows.push_back({launch.label, reported(launch.runs.*values)});
    const Row least{"minimal SDL", reported(minimal.*values)};
    rows.push_back(least);
    for (const Row& row : rows) {
        if (row.sorted.empty()) {
            std::printf("%-22s %-36s (not reported)\n", what, row.label.c_str());
            continue;
        }
        std::printf("%-22s %-36s min %6.1f   median %6.1f   max %6.1f %s\n", what, row.label.c_str(),
                    row.sorted.front(), median(row.sorted), row.sorted.back(), unit);
    }
    rows.pop_back();
    for (const Row& row : rows)
        printRatio(what, row.label + " / minimal", row, least);
    for (size_t i = 0; i < launches.size(); ++i) {
        if (launches[i].program == 0)
            continue;
        for (size_t first = 0; first < launches.size(); ++first) {
            if (launches[first].program == 0 && launches[first].kind == launches[i].kind)
                printRatio(what, rows[i].label + " / " + rows[first].label, rows[i], rows[first]);
        }
    }
}

/** The launches of every build: a returning player's, the same with the rating question, and a first one. */
std::vector<Launch> launchesOf(const std::vector<std::string>& programs)
{
    std::vector<Launch> launches;
    for (size_t i = 0; i < programs.size(); ++i) {
        const std::string game = programs.size() == 1 ? "game" : "game " + std::to_string(i + 1);
        launches.push_back({game + ", returning", i, LaunchKind::Returning, {}});
        launches.push_back({game + ", rating asked", i, LaunchKind::RatingDue, {}});
        launches.push_back({game + ", first launch", i, LaunchKind::First, {}});
    }
    return launches;
}

/** An empty folder at the path, made afresh. */
bool emptyFolder(const std::string& path)
{
    std::error_code failed;
    std::filesystem::remove_all(path, failed);
    return std::filesystem::create_directories(path, failed);
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, options))
        return 2;
    char folder[] = "/tmp/zephyrgap-startup-XXXXXX";
    if (mkdtemp(folder) == nullptr)
        return 1;
    const std::string returningData = std::string(folder) + "/returning";
    const std::string freshData = std::string(folder) + "/fresh";
    setenv("XDG_DATA_HOME", returningData.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    if (!emptyFolder(returningData) || !prepareStore(std::string(ZG_BENCH_BINARY_DIR) + "/tools/savetool/savetool")) {
        std::fprintf(stderr, "startup_bench: cannot prepare the store\n");
        return 1;
    }
    const std::string screenshot = std::string(folder) + "/first-frame.png";
    const std::vector<std::string> minimal = {std::string(ZG_BENCH_BINARY_DIR) + "/bench/minimal_sdl_startup",
                                              gameEngineConfig().resourceRoot + "/hd/Game/bg_game.png", gameCjkFont(),
                                              std::string(folder) + "/minimal-frame.png"};
    std::vector<Launch> launches = launchesOf(options.programs);
    Series least;
    // Every launch of a round, then the minimal program; round by round a
    // different one goes first.
    const size_t turns = launches.size() + 1;
    for (int run = 0; run < options.runs; ++run) {
        for (size_t turn = 0; turn < turns; ++turn) {
            const size_t which = (turn + static_cast<size_t>(run)) % turns;
            if (which == launches.size()) {
                least.add(timeOneRun(minimal));
                continue;
            }
            Launch& launch = launches[which];
            const bool fresh = launch.kind == LaunchKind::First;
            const std::string& data = fresh ? freshData : returningData;
            if (fresh && !emptyFolder(freshData)) {
                std::fprintf(stderr, "startup_bench: cannot empty %s\n", freshData.c_str());
                return 1;
            }
            setenv("XDG_DATA_HOME", data.c_str(), 1);
            if (!fresh)
                setRatingPrompt(data, launch.kind == LaunchKind::RatingDue);
            launch.runs.add(timeOneRun(
                {options.programs[launch.program], "--headless", "--frames", "1", "--screenshot", screenshot}));
        }
    }
    std::printf("start-up beside a minimal SDL program, %d runs each, the launches taking turns at going first\n",
                options.runs);
    for (size_t i = 0; i < options.programs.size(); ++i) {
        std::printf("%s%s\n",
                    options.programs.size() == 1 ? "game: " : ("game " + std::to_string(i + 1) + ": ").c_str(),
                    options.programs[i].c_str());
    }
    report("first frame drawn", "ms", launches, &Series::firstFrames, least);
    report("main thread by then", "ms", launches, &Series::mainThread, least);
    report("one-frame run ended", "ms", launches, &Series::ends, least);
    report("processor to the end", "ms", launches, &Series::processor, least);
    report("refused run ended", "ms", launches, &Series::refused, least);
    report("resident at 1st frame", "MB", launches, &Series::resident, least);
    report("of which anonymous", "MB", launches, &Series::anonymous, least);
    // Only the rating launch may ask, and it must ask every time, or its
    // figures are not those of the launch they are named for.
    bool asksAsExpected = true;
    for (const Launch& launch : launches) {
        std::printf("%-59s rating question up by the first frame in %d of %d runs\n", launch.label.c_str(),
                    launch.runs.ratingAsked, options.runs);
        const int expected = launch.kind == LaunchKind::RatingDue ? options.runs : 0;
        if (launch.runs.ratingAsked != expected) {
            std::fprintf(stderr, "startup_bench: %s: the rating question was up in %d runs, expected %d\n",
                         launch.label.c_str(), launch.runs.ratingAsked, expected);
            asksAsExpected = false;
        }
    }
    std::filesystem::remove_all(folder);
    return asksAsExpected ? 0 : 1;
}
