#pragma once

// Desktop ways to move the game to the background and back besides minimising
// and restoring the window: F9 and F10, and the signals SIGUSR1 and SIGUSR2
// (for scripts and tests); closing the window takes the background path first.
// Installed once by main, before any other thread starts.
void installShellEvents();
