#pragma once
// The engine's part of a program's end: called once the frames are over and
// whatever the program kept of the engine's objects is let go, before main
// returns. Nothing of the engine is then left to static destruction, whose
// order no file controls and which runs after the libraries' own exit
// clean-up (OpenSSL's among them):
//  1. the HTTP worker: its transfer cut, pending answers dropped, joined;
//  2. the scenes, the overlay, cached animations and textures, and scheduled callbacks;
//  3. the plug-ins and the views they hold;
//  4. the sound engine and its opening thread;
//  5. the engine's background threads, joined once their running jobs end;
//  6. the store, after its last write, with its checkpoint thread.
// Called once, at the very end: later posted background jobs are dropped.
namespace cocos2d {

void shutDownEngine();

}  // namespace cocos2d
