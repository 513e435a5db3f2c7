// One picture of the game: where it goes, its fixed size and how to draw it.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace art {

struct Picture {
    std::string path;  // relative to the "hd" root, e.g. "Game/box_00.png"
    int width;
    int height;
    std::function<void(cairo_t*)> draw;  // draws onto a transparent width x height canvas
};

using PictureList = std::vector<Picture>;

// printf-style name with one number, e.g. numbered("Game/box_%02d.png", 3).
std::string numbered(const char* pattern, int n);
std::string numbered(const char* pattern, int a, int b);

// Each theme adds its pictures to the list.
void addTowerPictures(PictureList& out);      // Game/: tower, roof, rooms, chests, boards
void addSummonPictures(PictureList& out);     // Game/summon/
void addMonsterPictures(PictureList& out);    // Game/monster/
void addUnitPictures(PictureList& out);       // Game/char/, Opening/ hero poses
void addEffectPictures(PictureList& out);     // Game/effect/
void addInterfacePictures(PictureList& out);  // UI/
void addShopPictures(PictureList& out);       // UI/shop/
void addNumberPictures(PictureList& out);     // digit strips, signs, unit pictures
void addScenePictures(PictureList& out);
void addAdPictures(PictureList& out);     // Ads/ banners, rectangles and the interstitial
void addSharePictures(PictureList& out);  // the share sheet's Twitter and Facebook entries

}  // namespace art
