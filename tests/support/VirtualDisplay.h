// An X server of a test's or benchmark's own (Xvfb, drawn by Mesa in software,
// no window manager), so that a real window can be drawn and timed on a
// machine without a screen. Header-only: each *_bench.cpp is a program of its own.
#pragma once

#include <SDL2/SDL.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

class VirtualDisplay
{
public:
    // Starts Xvfb on a free display and points DISPLAY and SDL's drivers at it.
    VirtualDisplay()
    {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            _problem = "no pipe for Xvfb";
            return;
        }
        const std::string fd = std::to_string(pipeEnds[1]);
        const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                              "1280x2400x24", "-nolisten",  "tcp",      nullptr};
        if (posix_spawnp(&_server, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
            _problem = "Xvfb is not installed (scripts/setup installs it)";
            _server = 0;
        }
        close(pipeEnds[1]);
        if (_server != 0)
            readDisplay(pipeEnds[0]);
        close(pipeEnds[0]);
        if (_display.empty())
            return;
        setenv("DISPLAY", _display.c_str(), 1);
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
        // The frame's own work is timed, not a wait for a screen refresh.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_VSYNC, "0", SDL_HINT_OVERRIDE);
    }

    ~VirtualDisplay()
    {
        if (_server == 0)
            return;
        kill(_server, SIGTERM);
        int status = 0;
        waitpid(_server, &status, 0);
    }

    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool ready() const { return !_display.empty(); }
    // Why there is no display; empty when there is one.
    const std::string& problem() const { return _problem; }

private:
    // Xvfb writes its display number and a newline once it accepts clients.
    void readDisplay(int fd)
    {
        constexpr int startMilliseconds = 10000;
        std::string number;
        pollfd wait{fd, POLLIN, 0};
        char c = 0;
        while (poll(&wait, 1, startMilliseconds) == 1 && read(fd, &c, 1) == 1 && c != '\n')
            number += c;
        if (c == '\n' && !number.empty()) {
            _display = ":" + number;
            return;
        }
        _problem = "Xvfb did not start";
    }

    pid_t _server = 0;
    std::string _display;
    std::string _problem;
};
