#pragma once

// Desktop ways to move the game to the background and back besides minimising
// and restoring the window: F9 and F10, and the signals SIGUSR1 and SIGUSR2
// (for scripts and tests); closing the window, SIGTERM, SIGINT and SIGHUP end
// the run through the background path (save, reminder), in a window or headless.
// Installed once by main, after blockShellSignals.
void installShellEvents();

// Holds those signals back from every thread, for the one installShellEvents
// starts to take: called first thing in main, as every thread started later
// (the engine's, curl's, SDL's) inherits it and would otherwise meet a SIGTERM
// with its default action, ending the program unsaved.
void blockShellSignals();
