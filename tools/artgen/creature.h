// The monsters: one parametric creature (body shape, colours, eyes, horns,
// ears, wings, mouth, pattern, topper) facing right, towards the heroes.
#pragma once

#include "paint.h"

namespace art {

enum class Body { Blob, Round, Tall, Boxy, Pear, Spiky, Caterpillar, Bird, Cupcake, Ghost };
enum class Horns { None, Pair, Single, Antennae, Ears, CatEars };
enum class Mouth { Smile, Fangs, Open, Zigzag, Beak };
enum class Pattern { Plain, Spots, Stripes, Belly, Sprinkles };
enum class Topper { None, Sprout, Cherry, Cream, Cap, Pencil, Bow, Flame };

struct CreatureLook {
    Body body = Body::Blob;
    Color color = rgb(0x7ed957);
    Color accent = rgb(0xfff6e0);
    int eyes = 2;  // 1, 2 or 3
    Horns horns = Horns::None;
    Mouth mouth = Mouth::Smile;
    Pattern pattern = Pattern::Plain;
    Topper topper = Topper::None;
    bool wings = false;
    bool feet = true;
    bool arms = false;
    bool angryBrows = false;
};

// Draws the creature standing on the bottom edge of the box (x, y, w, h);
// squash < 1 flattens it (appearing), > 1 stretches it.
void drawCreature(cairo_t* cr, const CreatureLook& look, double x, double y, double w, double h, double squash = 1.0);

}  // namespace art
