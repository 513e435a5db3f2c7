// The game's looping music tracks.
#pragma once

#include "music.h"

namespace soundgen {

Song playSceneSong();   // cheerful battle loop of the tower
Song gameWorldSong();   // gentle theme of the old game world (opening, tower clear)
Song outburstSong();    // the hero's agitated outburst in the opening
Song flightSong();      // short rising loop while the hero flies out of the game
Song mapSong();         // walking theme of the tower selection map
Song nameRevealSong();  // solemn little loop while the new name is given

}  // namespace soundgen
