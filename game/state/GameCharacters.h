#pragma once
// Every text the game can show, and the characters they are made of, so that
// the font can draw them all before any is needed.
#include <string>
#include <vector>

/** The texts of the game's tables and the units of huge numbers. */
std::vector<std::string> gameTableTexts();

/**
 * The distinct characters of the table texts, of both localisation files and
 * of printable ASCII (numbers and the texts formatted around them), in code-point order.
 */
std::u32string gameCharacters();
