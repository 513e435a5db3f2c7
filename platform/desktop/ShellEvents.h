#pragma once

// Desktop ways to move the game to the background and back besides minimising
// and restoring the window: F9 and F10, and the signals SIGUSR1 and SIGUSR2
// (for scripts and tests); closing the window, SIGTERM and SIGINT end the run
// through the background path (save, reminder), in a window or headless.
// Installed once by main, before any other thread starts.
void installShellEvents();
