// Every sound file of the game with the generator that makes it.
#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace soundgen {

enum class SoundKind { Effect, Music };

struct SoundEntry {
    std::string path;  // below the resource root, e.g. "sounds/S282-39.mp3"
    SoundKind kind;
    Samples (*render)();
};

const std::vector<SoundEntry>& soundCatalogue();

const char* kindName(SoundKind kind);

}  // namespace soundgen
