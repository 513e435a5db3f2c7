// The driver shared by the fuzz targets of whole texts: each target defines
// fuzzText, which reads one input as its parser would, and checks what it got.
#pragma once

#include <string>

/** One input, the whole of it as text. */
void fuzzText(const std::string& text);

/** A broken invariant is a fault like a crash: stop at once. */
inline void fuzzCheck(bool condition)
{
    if (!condition)
        __builtin_trap();
}

/**
 * Writes the text as a file in a folder of this process and answers the
 * file's path; the folder, with whatever the parser set aside in it, goes
 * after each input.
 */
std::string fuzzFileWith(const std::string& text);
