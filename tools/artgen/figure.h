// The chibi people of the game (the hero and the nine companion jobs):
// one parametric figure with a look (colours, hair, headgear, weapon) and a
// pose (facing, stride, arm swing, expression).
#pragma once

#include "paint.h"

namespace art {

enum class Hair { Spiky, Bob, Ponytail, Long, Short };
enum class Headgear { None, HornHelmet, WizardHat, Headband, Hood, FeatherCap, Topknot, Mitre, Crown };
enum class Weapon { None, Sword, BigSword, Axe, Staff, Fists, Ribbon, Bow, Whip, Katana };
enum class Facing { Left, Front, Back };
enum class Expression { Normal, Determined, Angry, Dead, Shout };

struct Look {
    Color skin = rgb(0xffd9b8);
    Color hairColor = rgb(0x8a4b2a);
    Color outfit = rgb(0x3f8cff);
    Color trim = rgb(0xffd34e);
    Color pants = rgb(0x5a4a78);
    Color boots = rgb(0x7a4a2a);
    Hair hair = Hair::Spiky;
    Headgear gear = Headgear::None;
    Color gearColor = rgb(0xc0c8d8);
    Weapon weapon = Weapon::Sword;
    Color weaponColor = rgb(0xdfe8f5);  // blade, orb or ribbon
    bool cape = false;
    Color capeColor = rgb(0xe84a4a);
    bool scarf = false;
    Color scarfColor = rgb(0xff5a5a);
    bool beard = false;
    bool robe = false;        // long robe instead of tunic and trousers
    bool shadowFace = false;  // face hidden in shadow, only the eyes glow
};

struct Pose {
    Facing facing = Facing::Left;
    double stride = 0;     // -1 … 1: which leg is forward
    double bob = 0;        // body lift in pixels (up is positive)
    double armAngle = 20;  // front arm: 0 down, 90 forward, 180 up (degrees)
    double weaponAngle = 150;
    double backArmAngle = -20;
    double lean = 0;      // forward lean of the upper body in pixels
    double crouch = 0;    // 0 … 1, bends the legs
    bool armsUp = false;  // both arms raised (front and back views)
    Expression expression = Expression::Normal;
};

// Draws the figure standing on (baseX, baseY), about 104 px tall at scale 1.
void drawFigure(cairo_t* cr, const Look& look, const Pose& pose, double baseX, double baseY, double scale = 1.0);

// Draws the weapon with its grip at the origin, pointing along angle (degrees,
// same convention as Pose::armAngle).
void drawWeapon(cairo_t* cr, Weapon weapon, Color color, double gripX, double gripY, double angle);

}  // namespace art

namespace art {
// The hero (job 0) or a companion job (1-9) standing, for portraits and icons.
void drawJobPortrait(cairo_t* cr, int job, double cx, double baseY, double scale);
}  // namespace art
