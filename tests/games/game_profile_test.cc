// The profile table: every engine present once, families made of real
// profiles, the words each profile handles registered by its engine, and
// each rule giving the games the notes on the consoles name for it.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "games/console_commands.h"
#include "games/game_profile.h"

namespace ordwell {
namespace {

// Builds a GameSet by walking the whole table and OR-ing in game_bit of each profile whose rule
// holds. A rule that holds nowhere gives 0, which compares equal to an empty expected set.
GameSet games_where(const std::function<bool(const GameProfile&)>& rule) {
  GameSet set = 0;
  for (const GameProfile* p = begin_profiles(); p != end_profiles(); ++p) {
    if (rule(*p)) set |= game_bit(p->id);
  }
  return set;
}

// Joins the keys of the games in the set with ", " for failure messages. An empty set reads
// "(none)", so a message never shows a blank where a game list belongs.
std::string names(GameSet set) {
  std::string text;
  for_each_game(set, [&text](const GameProfile& p) { text += std::string(text.empty() ? "" : ", ") + p.key; });
  return text.empty() ? "(none)" : text;
}

// Being constexpr lets the expected sets in kRuleCases be written as lists of ids. A repeated id
// is harmless because bits are OR-ed: bits({kQuake3, kQuake3}) equals bits({kQuake3}).
constexpr GameSet bits(std::initializer_list<GameId> ids) {
  GameSet set = 0;
  for (GameId id : ids) set |= game_bit(id);
  return set;
}

using G = GameId;

TEST(GameProfileTable, EveryEngineOnceInItsPlace) {
  // The table must hold exactly kGameCount entries, and the loop below checks that entry i carries
  // id i. Together these let game_profile index the table directly by id.
  ASSERT_EQ(static_cast<std::size_t>(end_profiles() - begin_profiles()), kGameCount);
  std::set<std::string> keys, titles;
  for (std::size_t i = 0; i < kGameCount; ++i) {
    const GameProfile& p = game_profile(static_cast<GameId>(i));
    EXPECT_EQ(static_cast<std::size_t>(p.id), i) << p.key;
    // std::set::insert returns false for a value already present, so any repeated key or display
    // name fails here.
    EXPECT_TRUE(keys.insert(p.key).second) << "key twice: " << p.key;
    EXPECT_TRUE(titles.insert(p.name).second) << "name twice: " << p.name;
    EXPECT_NE(std::string(p.source), "") << p.key;
    // ASSERT rather than EXPECT because the next line dereferences commands.
    ASSERT_NE(p.commands, nullptr) << p.key;
    EXPECT_GT(p.commands->count, 0u) << p.key;
    // The lookup must return the table's own entry, compared by address.
    EXPECT_EQ(find_profile(p.key), &p);
  }
  // The fifteen engines the notes cover.
  for (const char* key : {"q1", "qw", "q2", "yq2", "q3", "ioq3", "ql", "rtcw", "et", "etl", "ja", "cod", "hl", "dp",
                          "wsw"}) {
    EXPECT_NE(find_profile(key), nullptr) << key;
  }
  // Key lookup ignores letter case: "IOQ3" finds the ioquake3 profile. A word that is not a key,
  // such as "quake", gives null.
  EXPECT_EQ(find_profile("IOQ3"), &game_profile(G::kIoquake3));
  EXPECT_EQ(find_profile("quake"), nullptr);
}

TEST(GameProfileTable, FamiliesHoldRealProfilesAndNamesDoNotClash) {
  for (const GameFamily* f = begin_families(); f != end_families(); ++f) {
    // A family must have members, and none outside kAllGames. Its key must not also be a profile
    // key, so find_profile and find_family never both answer for one name.
    EXPECT_NE(f->members, 0u) << f->key;
    EXPECT_EQ(f->members & ~kAllGames, 0u) << f->key;
    EXPECT_EQ(find_profile(f->key), nullptr) << f->key << " is a profile's name too";
    EXPECT_EQ(find_family(f->key), f);
  }
  const GameFamily* q3 = find_family("q3-family");
  ASSERT_NE(q3, nullptr);
  EXPECT_STREQ(q3->name, "Quake 3 family");
  // The Quake 3 family holds exactly these two games, not the other id Tech 3 engines.
  EXPECT_EQ(q3->members, bits({G::kQuake3, G::kIoquake3}));
  ASSERT_NE(find_family("any"), nullptr);
  EXPECT_EQ(find_family("any")->members, kAllGames);
  EXPECT_EQ(find_family("et-family")->members, bits({G::kEt, G::kEtLegacy}));
}

// The words a profile reads itself are commands its engine registers;
// Quake Live and Call of Duty borrow ioquake3's list, Quake Live adding
// alias and unaliasall.
TEST(GameProfileTable, HandledWordsAreTheEnginesOwn) {
  for (const GameProfile* p = begin_profiles(); p != end_profiles(); ++p) {
    auto registered = [p](const char* word) {
      // Only Quake Live gets this allowance; every other word and profile is judged by the
      // engine's own list.
      if (p->id == G::kQuakeLive && (std::string(word) == "alias" || std::string(word) == "unaliasall")) return true;
      return p->commands->has(word);
    };
    for (const SetWordRule* s = p->begin_set_words(); s != p->end_set_words(); ++s) {
      EXPECT_TRUE(registered(s->word)) << p->key << ": " << s->word;
      // A set word line needs at least the word itself, a name and a value, which is three words.
      EXPECT_GE(s->min_words, 3) << p->key << ": " << s->word;
    }
    for (const WordList& list : {p->alias_words, p->clearing_words, p->other_words}) {
      for (const char* word : list) EXPECT_TRUE(registered(word)) << p->key << ": " << word;
    }
    // The other way: what the engine registers of these words, the profile has.
    if (p->id == G::kQuakeLive || p->id == G::kCallOfDuty) continue;
    for (const char* word : {"set", "seta", "sets", "setu", "setau", "setas"}) {
      // Comparing two bools requires both directions: a registered word must be handled, and a
      // handled word must be registered.
      EXPECT_EQ(p->commands->has(word), p->set_word(word) != nullptr) << p->key << ": " << word;
    }
    for (const char* word : {"alias", "aliasa", "tempalias"}) {
      EXPECT_EQ(p->commands->has(word), p->alias_words.has(word)) << p->key << ": " << word;
    }
    for (const char* word : {"unbind", "unbindall", "unalias", "unaliasall", "cvar_restart"}) {
      EXPECT_EQ(p->commands->has(word), p->clearing_words.has(word)) << p->key << ": " << word;
    }
    for (const char* word : {"exec", "execq", "vstr", "in_bind", "set_tp"}) {
      EXPECT_EQ(p->commands->has(word), p->other_words.has(word)) << p->key << ": " << word;
    }
  }
}

// Each rule, and the games where the notes' example shows it.
struct RuleCase {
  // Printed when the case fails, so a reader sees the behaviour at stake.
  const char* example;
  // Receives each profile in turn from games_where.
  std::function<bool(const GameProfile&)> rule;
  // The exact set expected. A game missing from it, or an extra one, both fail.
  GameSet games;
};

// Gives null for a profile without seta, so every predicate below tests seta(p) before reading its
// fields.
const SetWordRule* seta(const GameProfile& p) { return p.set_word("seta"); }

// In the refusal case, max_words 0 counts as no cap. With max_words 4 a five-word line is refused;
// with 0 or with 5 and up it is accepted.
const RuleCase kRuleCases[] = {
    {"Quake 1 has no set word at all: only `name value` sets",
     [](const GameProfile& p) { return p.set_word_count == 0; }, bits({G::kQuake1})},
    {"`seta` exists", [](const GameProfile& p) { return seta(p) != nullptr; },
     bits({G::kQuake3, G::kIoquake3, G::kQuakeLive, G::kRtcw, G::kEt, G::kEtLegacy, G::kJediAcademy, G::kCallOfDuty,
           G::kDarkPlaces, G::kWarsow})},
    {"`seta r_filmtweaklighttint 1 1 0.8` (5 words) is refused",
     [](const GameProfile& p) { return seta(p) && !(seta(p)->max_words == 0 || seta(p)->max_words >= 5); },
     bits({G::kQuake3, G::kRtcw, G::kEt, G::kCallOfDuty, G::kDarkPlaces, G::kWarsow})},
    {"`seta col 1 0.5 0.5 1` joins every word into the value",
     [](const GameProfile& p) { return seta(p) && seta(p)->max_words == 0 && seta(p)->value == ValueWords::kAllWords; },
     bits({G::kIoquake3, G::kQuakeLive, G::kEtLegacy, G::kJediAcademy})},
    {"ET's `seta x v unsafe`",
     [](const GameProfile& p) { return seta(p) && seta(p)->trailing == TrailingWord::kUnsafe; }, bits({G::kEt})},
    {"`set skin male/grunt u`: a flag word", [](const GameProfile& p) {
       const SetWordRule* s = p.set_word("set");
       return s && (s->trailing == TrailingWord::kQuake2Flag || s->trailing == TrailingWord::kYamagiFlag);
     }, bits({G::kQuake2, G::kYamagi})},
    {"Warsow's setau gives archive and userinfo", [](const GameProfile& p) {
       // Written in capitals, so the case also fails if set_word cannot find the word regardless
       // of its case.
       const SetWordRule* s = p.set_word("SETAU");
       return s && s->flags == (kCvarArchive | kCvarUserInfo);
     }, bits({G::kWarsow})},
    {"a bare `name a b` takes every word", [](const GameProfile& p) { return p.bare_value == ValueWords::kAllWords; },
     bits({G::kQuakeWorld, G::kIoquake3, G::kQuakeLive, G::kEtLegacy, G::kJediAcademy})},
    {"`seta crosshair_size` and `seta Crosshair_Size` are two cvars",
     [](const GameProfile& p) { return p.cvar_case == NameCase::kExact; },
     bits({G::kQuake1, G::kQuake2, G::kYamagi, G::kDarkPlaces})},
    {"`bind a` and `bind A` are one key", [](const GameProfile& p) { return p.one_char_key != OneCharKey::kAsWritten; },
     bits({G::kIoquake3, G::kQuakeLive, G::kEt, G::kEtLegacy, G::kJediAcademy, G::kDarkPlaces})},
    {"`bind ö kill` binds the key of the code point", [](const GameProfile& p) { return p.utf8_keys; },
     bits({G::kDarkPlaces})},
    {"`bind ALT “+movedown”`: 0x80-0xFF are blanks", [](const GameProfile& p) { return p.high_bytes == HighBytes::kBlank; },
     bits({G::kQuake1, G::kQuakeWorld, G::kQuake2, G::kYamagi, G::kQuake3, G::kIoquake3, G::kQuakeLive, G::kRtcw,
           G::kEt, G::kCallOfDuty, G::kWarsow})},
    {"`seta cl_dlURL http://x`: `//` ends a bare word", [](const GameProfile& p) {
       // Engines with protocol_slashes are kept out here, so ET and ET: Legacy are counted only in
       // the next case.
       return p.slash_comment == SlashComment::kEndsWord && !p.protocol_slashes;
     }, bits({G::kQuake3, G::kIoquake3, G::kQuakeLive, G::kRtcw, G::kJediAcademy, G::kCallOfDuty})},
    {"... but not right after `:`", [](const GameProfile& p) { return p.protocol_slashes; },
     bits({G::kEt, G::kEtLegacy})},
    {"`x 4 /* note */`: a block comment", [](const GameProfile& p) { return p.block_comments; },
     bits({G::kQuake3, G::kIoquake3, G::kQuakeLive, G::kRtcw, G::kEt, G::kEtLegacy, G::kJediAcademy,
           G::kCallOfDuty})},
    {"`bind \\ toggleconsole` written quoted needs an escape",
     [](const GameProfile& p) { return p.escapes == QuoteEscapes::kQuote || p.escapes == QuoteEscapes::kQuoteAndBackslash; },
     bits({G::kHalfLife, G::kDarkPlaces})},
    {"`a 1 // x; b 2`: the `;` in the comment still splits",
     [](const GameProfile& p) { return p.semicolon_splits_in_comment; },
     bits({G::kQuake1, G::kQuake2, G::kYamagi, G::kQuake3, G::kRtcw, G::kEt, G::kWarsow})},
    {"a CR-only file is one long line", [](const GameProfile& p) { return !p.cr_ends_line; },
     bits({G::kQuake1, G::kQuakeWorld, G::kQuake2, G::kYamagi, G::kWarsow})},
    {"a command over 1023 bytes: the rest runs as a command of its own",
     [](const GameProfile& p) { return p.long_command == LongCommand::kRestRunsAsNext && p.longest_command == 1023; },
     bits({G::kQuake3, G::kIoquake3, G::kQuakeLive, G::kRtcw, G::kEt, G::kEtLegacy, G::kJediAcademy, G::kCallOfDuty,
           G::kWarsow})},
    {"a file of 8,192 bytes is not run", [](const GameProfile& p) { return p.command_buffer == 8192; },
     bits({G::kQuake1, G::kQuake2})},
    {"a file of 16,384 bytes is not run", [](const GameProfile& p) { return p.command_buffer == 16384; },
     bits({G::kQuake3, G::kRtcw, G::kCallOfDuty})},
    {"a file of 32,768 bytes is not run", [](const GameProfile& p) { return p.command_buffer == 32768; },
     bits({G::kYamagi, G::kHalfLife})},
    {"128 KiB", [](const GameProfile& p) { return p.command_buffer == 131072; },
     bits({G::kIoquake3, G::kQuakeLive, G::kEt, G::kEtLegacy, G::kJediAcademy})},
    {"`bind t say hello` (4 words) is refused", [](const GameProfile& p) { return !p.bind_words.accepts(4); },
     bits({G::kQuake1, G::kDarkPlaces})},
    {"`unbind x y` and `exec a.cfg b` are refused everywhere", [](const GameProfile& p) {
       // Requires exactly two words to be accepted and three refused, for unbind and exec alike,
       // in every game.
       return !p.unbind_words.accepts(3) && !p.exec_words.accepts(3) && p.unbind_words.accepts(2) && p.exec_words.accepts(2);
     }, kAllGames},
    {"aliases", [](const GameProfile& p) { return p.has_alias(); },
     bits({G::kQuake1, G::kQuakeWorld, G::kQuake2, G::kYamagi, G::kQuakeLive, G::kHalfLife, G::kDarkPlaces,
           G::kWarsow})},
    {"`$name` is expanded", [](const GameProfile& p) { return p.dollar != DollarExpansion::kNone; },
     bits({G::kQuakeWorld, G::kQuake2, G::kYamagi, G::kDarkPlaces})},
    {"a line with an unmatched quote is discarded", [](const GameProfile& p) { return p.unmatched_quote_drops_line; },
     bits({G::kQuake2, G::kYamagi})},
};

TEST(GameProfileRules, EachRuleHoldsInTheGamesTheNotesName) {
  for (const RuleCase& c : kRuleCases) {
    // The whole bitset is compared at once. On a mismatch the message names both sides by key, so
    // the odd game out can be read off.
    const GameSet found = games_where(c.rule);
    EXPECT_EQ(found, c.games) << c.example << "\n  table: " << names(found) << "\n  notes: " << names(c.games);
  }
}

TEST(GameCommandLists, EachEngineHasItsOwnNames) {
  // ezQuake registers `rate` and `fov` as cvars; some other engine has
  // commands of those names, so only the union lists them.
  EXPECT_FALSE(kEzQuakeCommands.has("fov"));
  EXPECT_FALSE(kEzQuakeCommands.has("rate"));
  // The DarkPlaces list answers for the capitalised spelling, while the ioquake3 list lacks the
  // word in any case tested here.
  EXPECT_TRUE(kDarkPlacesCommands.has("IN_BIND"));
  EXPECT_FALSE(kIoquake3Commands.has("in_bind"));
  // is_console_command asks the union of all lists, so a word one engine registers counts even
  // where ioquake3 lacks it.
  EXPECT_TRUE(is_console_command("in_bind"));
  // The union leaves out the words the conversion reads itself.
  EXPECT_FALSE(is_console_command("seta"));
  EXPECT_TRUE(kQuake3Commands.has("seta"));
  // The empty word matches no command.
  EXPECT_FALSE(kQuake3Commands.has(""));
}

}  // namespace
}  // namespace ordwell
