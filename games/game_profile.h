// What Ordwell knows of each game's console: one profile per engine, each
// holding that console's rules as data (which words it has, how it cuts a
// file into commands and commands into words, how it compares names, what
// it refuses, its limits), and families of engines that a config may belong
// to when its game is not certain. The reading and writing code asks the
// profile instead of knowing any engine; the console model of the tests
// reads the same table.
//
// The rules and their source lines are in the project's notes on the games'
// consoles (game-consoles.md); each profile's comment in game_profile.cc
// names the engine and version they were read from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "games/console_commands.h"

namespace ordwell {

enum class GameId : uint8_t {
  kQuake1,       // WinQuake / GLQuake
  kQuakeWorld,   // ezQuake
  kQuake2,       // id Quake 2 3.20
  kYamagi,       // Yamagi Quake II
  kQuake3,       // id Quake 3 1.32
  kIoquake3,     // ioquake3, OpenArena, Urban Terror
  kQuakeLive,    // no source: what its configs show
  kRtcw,         // Return to Castle Wolfenstein
  kEt,           // Enemy Territory 2.60
  kEtLegacy,     // ET: Legacy
  kJediAcademy,  // OpenJK
  kCallOfDuty,   // no source: what its configs show
  kHalfLife,     // GoldSrc / Counter-Strike, as Xash3D reads it
  kDarkPlaces,   // DarkPlaces, Xonotic
  kWarsow,
};
constexpr std::size_t kGameCount = 15;

// A set of games, one bit per GameId.
using GameSet = uint32_t;
constexpr GameSet game_bit(GameId id) { return GameSet{1} << static_cast<unsigned>(id); }
constexpr GameSet kAllGames = (GameSet{1} << kGameCount) - 1;

// Cvar flags a set word gives (or ORs into those the cvar has).
constexpr unsigned kCvarArchive = 1, kCvarUserInfo = 2, kCvarServerInfo = 4;

// How the words after the name make a cvar's value.
enum class ValueWords : uint8_t {
  kSecondWord,  // only the word after the name; the rest are ignored
  kAllWords,    // every word after the name, joined with one blank
};

// What a set line's word after the value means (beyond min/max words).
enum class TrailingWord : uint8_t {
  kNone,
  kQuake2Flag,   // `u` / `s` replace the cvar's flags (Quake 2)
  kYamagiFlag,   // `u` / `s` / `a` (Yamagi adds archive)
  kDescription,  // DarkPlaces: a description, not part of the value
  kUnsafe,       // Enemy Territory's seta: a last word `unsafe` is dropped
};

// One word of the set family.
struct SetWordRule {
  const char* word;     // lower case: "set", "seta", "setau", ...
  unsigned flags;       // kCvar* flags ORed into the cvar's
  uint8_t min_words;    // words on the line, the set word included; fewer: refused
  uint8_t max_words;    // more: refused; 0 means no upper bound
  ValueWords value;     // how the words from the third make the value
  TrailingWord trailing;
};

// A list of lower-case words, for the table's fixed lists.
struct WordList {
  const char* const* words = nullptr;
  std::size_t count = 0;
  const char* const* begin() const { return words; }
  const char* const* end() const { return words + count; }
  // word compared without ASCII case.
  bool has(std::string_view word) const;
};

enum class NameCase : uint8_t { kExact, kIgnored };

// How `bind X` names the key when X is one character.
enum class OneCharKey : uint8_t {
  kAsWritten,  // `a` and `A` are two keys
  kLowered,    // lower-cased: one key
  kFolded,     // one key through the key table (Jedi Academy's upper names)
};

// Bytes 0x80-0xFF outside quotes.
enum class HighBytes : uint8_t {
  kBlank,   // a signed char compared `<= ' '`: they separate words
  kLetter,  // part of the word
  kUtf8,    // part of the word, read as UTF-8 where a word is scanned
};

// Where `//` outside quotes starts a comment.
enum class SlashComment : uint8_t {
  kWordStart,   // only where a word would start (COM_Parse of Quake 1 and 2)
  kEndsWord,    // also inside a bare word, which ends there (Quake 3 family)
  kAfterBlank,  // only at the start of a line or after a blank
};

// Escapes inside quotes.
enum class QuoteEscapes : uint8_t {
  kNone,
  kQuote,               // `\"` is a quote inside the word (Xash3D)
  kQuoteAndBackslash,   // `\"` and `\\` (DarkPlaces)
  kQuoteWhenSplitting,  // no escape in words, but `\"` does not toggle the
                        // quotes that `;` splitting counts (Warsow)
};

// What happens to a command longer than the console's line.
enum class LongCommand : uint8_t {
  kNoLimit,
  kRestRunsAsNext,  // cut; the byte at the cut dropped; the rest is the next command
  kRestDropped,     // cut; the rest thrown away
  kDropped,         // the whole command is discarded
  kOverflow,        // copied unchecked past the line buffer: never let it happen
};

// `$name` expansion of cvar values.
enum class DollarExpansion : uint8_t {
  kNone,
  kOutsideQuotes,       // before the line is split into words (ezQuake, Quake 2)
  kAllButBindAndAlias,  // also inside quotes; not on alias/bind/in_bind lines (DarkPlaces)
};

// Word counts a command accepts (the command word included); outside them
// the command does nothing.
struct WordCount {
  uint8_t min = 0;
  uint8_t max = 0;  // 0: no upper bound
  bool accepts(std::size_t words) const { return words >= min && (max == 0 || words <= max); }
};

struct GameProfile {
  GameId id;
  const char* key;   // the name --game and the options file take ("ioq3")
  const char* name;  // for people ("ioquake3")

  // Words.
  const SetWordRule* set_words;
  std::size_t set_word_count;
  WordList alias_words;     // define an alias: "alias", Warsow's "aliasa"; none: no alias
  WordList clearing_words;  // of unbind, unbindall, unalias, unaliasall, cvar_restart that it has
  WordList other_words;     // other words the reading code handles: exec, execq, vstr, in_bind, ...
  const GameCommands* commands;  // every command name the engine registers
  ValueWords bare_value;    // `name value` on an existing cvar
  bool set_refuses_command_name;  // `set` on a command's name does nothing (ezQuake, DarkPlaces)
  bool quoted_name_is_bare;       // `"name" "value"` sets like `name value` (every engine's tokenizer)

  // Names.
  NameCase cvar_case;
  NameCase alias_case;  // as an alias is defined (calls are matched without case everywhere)
  OneCharKey one_char_key;
  bool utf8_keys;  // one UTF-8 character names the key of its code point (DarkPlaces)

  // Cutting a file into commands.
  bool cr_ends_line;                // a lone CR ends a line (else it is a blank)
  bool semicolon_splits_in_comment; // `;` after `//` still ends the command
  bool block_comments;              // `/* */` is a comment
  std::size_t longest_command;      // bytes kept whole; 0: no limit
  LongCommand long_command;
  std::size_t command_buffer;       // a file of this many bytes or more is not run; 0: no limit
  bool unmatched_quote_drops_line;  // Quake 2's macro expansion discards it

  // Cutting a command into words.
  HighBytes high_bytes;
  SlashComment slash_comment;
  bool protocol_slashes;  // `//` right after `:` is no comment ("http://", ET and ET: Legacy)
  QuoteEscapes escapes;
  const char* single_char_words;  // bytes that are words of their own outside quotes ("" none)
  std::size_t longest_word;       // a longer word is read as empty; 0: no limit
  std::size_t longest_set_value;  // `set` keeps values up to this; longer become ""; 0: no limit
  DollarExpansion dollar;

  // Word counts that make a command do nothing.
  WordCount bind_words;
  WordCount unbind_words;
  WordCount exec_words;

  // Where the rules come from (engine, repository and commit).
  const char* source;

  const SetWordRule* begin_set_words() const { return set_words; }
  const SetWordRule* end_set_words() const { return set_words + set_word_count; }
  // The set word (compared without case), or nullptr when the game has none.
  const SetWordRule* set_word(std::string_view word) const;
  bool has_alias() const { return alias_words.count != 0; }
};

// A family: the games a config may be for when the file does not tell one.
struct GameFamily {
  const char* key;   // "q3-family"
  const char* name;  // "Quake 3 family"
  GameSet members;
};

// The table, in GameId order.
const GameProfile& game_profile(GameId id);
const GameProfile* begin_profiles();
const GameProfile* end_profiles();

const GameFamily* begin_families();
const GameFamily* end_families();

// By key, without ASCII case; nullptr when none.
const GameProfile* find_profile(std::string_view key);
const GameFamily* find_family(std::string_view key);

// The games of set, in GameId order, one call each.
template <typename F>
void for_each_game(GameSet set, F&& f) {
  for (std::size_t i = 0; i < kGameCount; ++i) {
    if (set & (GameSet{1} << i)) f(game_profile(static_cast<GameId>(i)));
  }
}

}  // namespace ordwell
