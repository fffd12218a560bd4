// Which configs the console model of the tests (Quake Live's reading:
// ioquake3 with alias) reads as Ordwell does, and the model's run of a
// config in that game.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "tests/support/console_model.h"

namespace fuzz {

// Lines the console model reads as the games do: the games cut longer
// commands (and Ordwell reads longer lines in pieces).
constexpr std::size_t kMaxModelLine = 1000;

// Outside these inputs the two readings part on purpose or by the model's
// limits: a NUL byte (the games stop there), "/*" comments that span lines,
// a "//" inside a word (ioquake3 ends the word there), a quote opening
// inside a word (kept as written and run after the settings, since engines
// read it two ways), upper-case letter keys, Warsow's set words, aliases
// named after a word Ordwell reads itself, very long lines, and a variable,
// alias or bind whose name is an empty or blank quoted word (Ordwell drops
// the line). Also outside, until Ordwell keeps them: a variable given two
// different flags by seta, sets and setu (the later word wins), a
// variable's third word holding a comment mark (written unquoted), and a
// call of an alias that a later unalias or unaliasall removes (the call is
// dropped). text is the decoded config.
bool within_the_model(const std::string& text);

// What exec'ing text leaves behind in Quake Live.
ordwell_test::ConsoleState quake_live_state(std::string_view text);

}  // namespace fuzz
