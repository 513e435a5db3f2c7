#pragma once
// Every text the game can show, and the characters they are made of, so that
// the font can draw them all before any is needed.
#include <string>
#include <vector>

/**
 * The texts compiled into the program: the tables, the units of huge numbers
 * and the texts the screens form in code.
 */
std::vector<std::string> compiledInTexts();

/**
 * The distinct characters of those texts, of both localisation files and
 * of printable ASCII (numbers and the texts formatted around them), in code-point order.
 */
std::u32string gameCharacters();
