#include "games/game_profile.h"

#include <algorithm>

#include "common/text.h"

namespace ordwell {
namespace {

// The console's own line: 1023 bytes and the terminating NUL.
constexpr std::size_t kConsoleLine = 1023;
// Xash3D drops a command of 2047 bytes or more.
constexpr std::size_t kXashLine = 2046;
// Quake 2's COM_Parse: a word of MAX_TOKEN_CHARS (128) bytes becomes empty.
constexpr std::size_t kQuake2Word = 127;
// Xash3D's `set` joins into combined[MAX_CMD_TOKENS] (80 bytes).
constexpr std::size_t kXashSetValue = 78;

constexpr std::size_t kKiB = 1024;

constexpr WordCount kAnyWords{2, 0};
constexpr WordCount kBindJoins{3, 0};    // 2 words print the bind; more are joined
constexpr WordCount kBindOneWord{3, 3};  // Quake 1 and DarkPlaces: one command word
constexpr WordCount kExactlyTwo{2, 2};

template <std::size_t N>
constexpr WordList words(const char* const (&list)[N]) {
  return WordList{list, N};
}
constexpr WordList kNoWords{};

// Words.
const char* const kAlias[] = {"alias"};
const char* const kAliasTempalias[] = {"alias", "tempalias"};
const char* const kAliasAliasa[] = {"alias", "aliasa"};

const char* const kClearBinds[] = {"unbind", "unbindall"};
const char* const kClearQuake3[] = {"unbind", "unbindall", "cvar_restart"};
const char* const kClearQuakeLive[] = {"unbind", "unbindall", "cvar_restart", "unaliasall"};
const char* const kClearUnalias[] = {"unbind", "unbindall", "unalias"};
const char* const kClearAll[] = {"unbind", "unbindall", "unalias", "unaliasall"};

const char* const kExec[] = {"exec"};
const char* const kExecVstr[] = {"exec", "vstr"};
const char* const kExecqVstr[] = {"exec", "execq", "vstr"};
const char* const kEzQuakeOther[] = {"exec", "set_tp", "set_calc"};
const char* const kDarkPlacesOther[] = {"exec", "in_bind", "in_unbind"};

// Set words.
const SetWordRule kEzQuakeSet[] = {
    {"set", 0, 3, 3, ValueWords::kSecondWord, TrailingWord::kNone},
};
const SetWordRule kQuake2Set[] = {
    {"set", 0, 3, 4, ValueWords::kSecondWord, TrailingWord::kQuake2Flag},
};
const SetWordRule kYamagiSet[] = {
    {"set", 0, 3, 4, ValueWords::kSecondWord, TrailingWord::kYamagiFlag},
};
// id Quake 3, RTCW: set joins; the flag words take exactly three words.
const SetWordRule kQuake3Set[] = {
    {"set", 0, 3, 0, ValueWords::kAllWords, TrailingWord::kNone},
    {"seta", kCvarArchive, 3, 3, ValueWords::kAllWords, TrailingWord::kNone},
    {"sets", kCvarServerInfo, 3, 3, ValueWords::kAllWords, TrailingWord::kNone},
    {"setu", kCvarUserInfo, 3, 3, ValueWords::kAllWords, TrailingWord::kNone},
};
// Enemy Territory 2.60: seta also takes a fourth word, `unsafe`.
const SetWordRule kEtSet[] = {
    {"set", 0, 3, 0, ValueWords::kAllWords, TrailingWord::kNone},
    {"seta", kCvarArchive, 3, 4, ValueWords::kSecondWord, TrailingWord::kUnsafe},
    {"sets", kCvarServerInfo, 3, 3, ValueWords::kAllWords, TrailingWord::kNone},
    {"setu", kCvarUserInfo, 3, 3, ValueWords::kAllWords, TrailingWord::kNone},
};
// ioquake3 and its descendants: one Cvar_Set_f, every word joined.
const SetWordRule kIoquake3Set[] = {
    {"set", 0, 3, 0, ValueWords::kAllWords, TrailingWord::kNone},
    {"seta", kCvarArchive, 3, 0, ValueWords::kAllWords, TrailingWord::kNone},
    {"sets", kCvarServerInfo, 3, 0, ValueWords::kAllWords, TrailingWord::kNone},
    {"setu", kCvarUserInfo, 3, 0, ValueWords::kAllWords, TrailingWord::kNone},
};
const SetWordRule kXashSet[] = {
    {"set", 0, 3, 0, ValueWords::kAllWords, TrailingWord::kNone},
};
const SetWordRule kDarkPlacesSet[] = {
    {"set", 0, 3, 4, ValueWords::kSecondWord, TrailingWord::kDescription},
    {"seta", kCvarArchive, 3, 4, ValueWords::kSecondWord, TrailingWord::kDescription},
};
const SetWordRule kWarsowSet[] = {
    {"set", 0, 3, 3, ValueWords::kSecondWord, TrailingWord::kNone},
    {"seta", kCvarArchive, 3, 3, ValueWords::kSecondWord, TrailingWord::kNone},
    {"sets", kCvarServerInfo, 3, 3, ValueWords::kSecondWord, TrailingWord::kNone},
    {"setu", kCvarUserInfo, 3, 3, ValueWords::kSecondWord, TrailingWord::kNone},
    {"setau", kCvarArchive | kCvarUserInfo, 3, 3, ValueWords::kSecondWord, TrailingWord::kNone},
    {"setas", kCvarArchive | kCvarServerInfo, 3, 3, ValueWords::kSecondWord, TrailingWord::kNone},
};

#define ORDWELL_SET_WORDS(list) list, sizeof list / sizeof list[0]

const GameProfile kProfiles[kGameCount] = {
    // WinQuake/GLQuake: id-Software/Quake bf4ac424 WinQuake/ (cmd.c,
    // cvar.c, common.c COM_Parse, keys.c). No set word: the bare form is
    // the only way to set; a line is copied unchecked into line[1024].
    {GameId::kQuake1, "q1", "Quake 1",
     nullptr, 0, words(kAlias), words(kClearBinds), words(kExec), &kQuake1Commands,
     ValueWords::kSecondWord, false, true,
     NameCase::kExact, NameCase::kExact, OneCharKey::kAsWritten, false,
     false, true, false, kConsoleLine, LongCommand::kOverflow, 8 * kKiB, false,
     HighBytes::kBlank, SlashComment::kWordStart, false, QuoteEscapes::kNone, "{}()':", 0, 0,
     DollarExpansion::kNone,
     kBindOneWord, kExactlyTwo, kExactlyTwo,
     "WinQuake/GLQuake, id-Software/Quake bf4ac424"},
    // QuakeWorld as ezQuake reads it: ezQuake/ezquake-source 3212f81e
    // (cmd.c Cbuf_ExecuteEx, Cmd_ExpandString; cvar.c; keys.c). exec
    // forces con_bindphysical 1, so one character is its own key.
    {GameId::kQuakeWorld, "qw", "QuakeWorld (ezQuake)",
     ORDWELL_SET_WORDS(kEzQuakeSet), words(kAliasTempalias), words(kClearAll), words(kEzQuakeOther),
     &kEzQuakeCommands,
     ValueWords::kAllWords, true, true,
     NameCase::kIgnored, NameCase::kIgnored, OneCharKey::kAsWritten, false,
     false, false, false, kConsoleLine, LongCommand::kRestDropped, 256 * kKiB, false,
     HighBytes::kBlank, SlashComment::kWordStart, false, QuoteEscapes::kNone, "", 0, 0,
     DollarExpansion::kOutsideQuotes,
     kBindJoins, kExactlyTwo, kExactlyTwo,
     "ezQuake, ezQuake/ezquake-source 3212f81e"},
    // id Quake 2 3.20: id-Software/Quake-2 372afde4 (cmd.c Cbuf_Execute,
    // Cmd_MacroExpandString; cvar.c Cvar_Set_f: a fourth word `u`/`s`
    // replaces the flags; q_shared.c COM_Parse).
    {GameId::kQuake2, "q2", "Quake 2",
     ORDWELL_SET_WORDS(kQuake2Set), words(kAlias), words(kClearBinds), words(kExec), &kQuake2Commands,
     ValueWords::kSecondWord, false, true,
     NameCase::kExact, NameCase::kExact, OneCharKey::kAsWritten, false,
     false, true, false, kConsoleLine, LongCommand::kDropped, 8 * kKiB, true,
     HighBytes::kBlank, SlashComment::kWordStart, false, QuoteEscapes::kNone, "", kQuake2Word, 0,
     DollarExpansion::kOutsideQuotes,
     kBindJoins, kExactlyTwo, kExactlyTwo,
     "id Quake 2 3.20, id-Software/Quake-2 372afde4"},
    // Yamagi Quake II: yquake2/yquake2 69599f5a src/ (cmdparser.c, cvar.c:
    // `set x v a` archives; a command is cut at 1023 and the rest dropped).
    {GameId::kYamagi, "yq2", "Yamagi Quake II",
     ORDWELL_SET_WORDS(kYamagiSet), words(kAlias), words(kClearBinds), words(kExecVstr), &kYamagiCommands,
     ValueWords::kSecondWord, false, true,
     NameCase::kExact, NameCase::kExact, OneCharKey::kAsWritten, false,
     false, true, false, kConsoleLine, LongCommand::kRestDropped, 32 * kKiB, true,
     HighBytes::kBlank, SlashComment::kWordStart, false, QuoteEscapes::kNone, "", kQuake2Word, 0,
     DollarExpansion::kOutsideQuotes,
     kBindJoins, kExactlyTwo, kExactlyTwo,
     "Yamagi Quake II, yquake2/yquake2 69599f5a"},
    // id Quake 3 1.32: id-Software/Quake-III-Arena dbe4ddb1 code/ (cmd.c
    // Cbuf_Execute, Cmd_TokenizeString; cvar.c Cvar_Set_f/SetA_f; cl_keys.c).
    // No alias: an `alias` line goes to the server.
    {GameId::kQuake3, "q3", "Quake 3 1.32",
     ORDWELL_SET_WORDS(kQuake3Set), kNoWords, words(kClearQuake3), words(kExecVstr), &kQuake3Commands,
     ValueWords::kSecondWord, false, true,
     NameCase::kIgnored, NameCase::kIgnored, OneCharKey::kAsWritten, false,
     true, true, true, kConsoleLine, LongCommand::kRestRunsAsNext, 16 * kKiB, false,
     HighBytes::kBlank, SlashComment::kEndsWord, false, QuoteEscapes::kNone, "", 0, 0,
     DollarExpansion::kNone,
     kBindJoins, kExactlyTwo, kExactlyTwo,
     "id Quake 3 1.32, id-Software/Quake-III-Arena dbe4ddb1"},
    // ioquake3 (OpenArena, Urban Terror): ioquake/ioq3 5956299e code/
    // (cmd.c: `;` in a comment does not split; cvar.c one Cvar_Set_f for
    // the four words; cl_keys.c tolower).
    {GameId::kIoquake3, "ioq3", "ioquake3",
     ORDWELL_SET_WORDS(kIoquake3Set), kNoWords, words(kClearQuake3), words(kExecqVstr), &kIoquake3Commands,
     ValueWords::kAllWords, false, true,
     NameCase::kIgnored, NameCase::kIgnored, OneCharKey::kLowered, false,
     true, false, true, kConsoleLine, LongCommand::kRestRunsAsNext, 128 * kKiB, false,
     HighBytes::kBlank, SlashComment::kEndsWord, false, QuoteEscapes::kNone, "", 0, 0,
     DollarExpansion::kNone,
     kBindJoins, kExactlyTwo, kExactlyTwo,
     "ioquake3, ioquake/ioq3 5956299e"},
    // Quake Live: no public source. Its configs show ioquake3's reading plus
    // alias and unaliasall; a game-written config of 34 KB runs, so the
    // buffer is taken as ioquake3's.
    {GameId::kQuakeLive, "ql", "Quake Live",
     ORDWELL_SET_WORDS(kIoquake3Set), words(kAlias), words(kClearQuakeLive), words(kExecqVstr),
     &kIoquake3Commands,
     ValueWords::kAllWords, false, true,
     NameCase::kIgnored, NameCase::kIgnored, OneCharKey::kLowered, false,
     true, false, true, kConsoleLine, LongCommand::kRestRunsAsNext, 128 * kKiB, false,
     HighBytes::kBlank, SlashComment::kEndsWord, false, QuoteEscapes::kNone, "", 0, 0,
     DollarExpansion::kNone,
     kBindJoins, kExactlyTwo, kExactlyTwo,
     "Quake Live: no source; its configs (ioquake3 plus alias, unaliasall)"},
    // Return to Castle Wolfenstein: id-Software/RTCW-MP 937b209a src/ (and
    // RTCW-SP 70951bc7: the same buffer, set words and key names).
    {GameId::kRtcw, "rtcw", "Return to Castle Wolfenstein",
     ORDWELL_SET_WORDS(kQuake3Set), kNoWords, words(kClearQuake3), words(kExecVstr), &kRtcwCommands,
     ValueWords::kSecondWord, false, true,
     NameCase::kIgnored, NameCase::kIgnored, OneCharKey::kAsWritten, false,
     true, true, true, kConsoleLine, LongCommand::kRestRunsAsNext, 16 * kKiB, false,
     HighBytes::kBlank, SlashComment::kEndsWord, false, QuoteEscapes::kNone, "", 0, 0,
     DollarExpansion::kNone,
     kBindJoins, kExactlyTwo, kExactlyTwo,
     "RTCW, id-Software/RTCW-MP 937b209a and RTCW-SP 70951bc7"},
    // Enemy Territory 2.60: id-Software/Enemy-Territory 40342a9e src/
    // (cmd.c: no comment after `:`, "http://"; cvar.c seta with `unsafe`;
    // cl_keys.c Q_strlwr).
    {GameId::kEt, "et", "Enemy Territory 2.60",
     ORDWELL_SET_WORDS(kEtSet), kNoWords, words(kClearQuake3), words(kExecVstr), &kEtCommands,
     ValueWords::kSecondWord, false, true,
     NameCase::kIgnored, NameCase::kIgnored, OneCharKey::kLowered, false,
     true, true, true, kConsoleLine, LongCommand::kRestRunsAsNext, 128 * kKiB, false,
     HighBytes::kBlank, SlashComment::kEndsWord, true, QuoteEscapes::kNone, "", 0, 0,
     DollarExpansion::kNone,
     kBindJoins, kExactlyTwo, kExactlyTwo,
     "Enemy Territory 2.60, id-Software/Enemy-Territory 40342a9e"},
    // ET: Legacy: etlegacy/etlegacy a8e5f856 src/ (as ioquake3, with the
    // "http://" rule; a bare word runs through UTF-8).
    {GameId::kEtLegacy, "etl", "ET: Legacy",
     ORDWELL_SET_WORDS(kIoquake3Set), kNoWords, words(kClearQuake3), words(kExecqVstr), &kEtLegacyCommands,
     ValueWords::kAllWords, false, true,
     NameCase::kIgnored, NameCase::kIgnored, OneCharKey::kLowered, false,
     true, false, true, kConsoleLine, LongCommand::kRestRunsAsNext, 128 * kKiB, false,
     HighBytes::kUtf8, SlashComment::kEndsWord, true, QuoteEscapes::kNone, "", 0, 0,
     DollarExpansion::kNone,
     kBindJoins, kExactlyTwo, kExactlyTwo,
     "ET: Legacy, etlegacy/etlegacy a8e5f856"},
    // Jedi Academy multiplayer as OpenJK reads it: JACoders/OpenJK 8cce3ea2
    // codemp/ (as ioquake3; the "eurofix" casts keep 0x80-0xFF as letters;
    // one character names its key through keynames[c].upper).
    {GameId::kJediAcademy, "ja", "Jedi Academy (OpenJK)",
     ORDWELL_SET_WORDS(kIoquake3Set), kNoWords, words(kClearQuake3), words(kExecqVstr), &kOpenJkCommands,
     ValueWords::kAllWords, false, true,
     NameCase::kIgnored, NameCase::kIgnored, OneCharKey::kFolded, false,
     true, false, true, kConsoleLine, LongCommand::kRestRunsAsNext, 128 * kKiB, false,
     HighBytes::kLetter, SlashComment::kEndsWord, false, QuoteEscapes::kNone, "", 0, 0,
     DollarExpansion::kNone,
     kBindJoins, kExactlyTwo, kExactlyTwo,
     "Jedi Academy MP, JACoders/OpenJK 8cce3ea2"},
    // Call of Duty 1, 2, 4: no public source. Its configs show unbindall,
    // seta and upper-case letter keys (`bind A`: kept as written). Where
    // they show nothing, the stricter of id Quake 3's and ioquake3's rules:
    // seta takes exactly three words, id Quake 3's buffer.
    {GameId::kCallOfDuty, "cod", "Call of Duty",
     ORDWELL_SET_WORDS(kQuake3Set), kNoWords, words(kClearQuake3), words(kExecVstr), &kIoquake3Commands,
     ValueWords::kSecondWord, false, true,
     NameCase::kIgnored, NameCase::kIgnored, OneCharKey::kAsWritten, false,
     true, false, true, kConsoleLine, LongCommand::kRestRunsAsNext, 16 * kKiB, false,
     HighBytes::kBlank, SlashComment::kEndsWord, false, QuoteEscapes::kNone, "", 0, 0,
     DollarExpansion::kNone,
     kBindJoins, kExactlyTwo, kExactlyTwo,
     "Call of Duty: no source; its configs, else the stricter Quake 3 rule"},
    // Half-Life / Counter-Strike (GoldSrc, closed) as Xash3D FWGS reads it:
    // FWGS/xash3d-fwgs 633203e1 (engine/common/cmd.c, cvar.c Cvar_Set_f
    // joining into combined[MAX_CMD_TOKENS]; public/crtlib.c
    // COM_ParseFileSafe: `\"` escapes, single-character words).
    {GameId::kHalfLife, "hl", "Half-Life (GoldSrc, as Xash3D)",
     ORDWELL_SET_WORDS(kXashSet), words(kAlias), words(kClearUnalias), words(kExec), &kXashCommands,
     ValueWords::kSecondWord, false, true,
     NameCase::kIgnored, NameCase::kIgnored, OneCharKey::kAsWritten, false,
     true, false, false, kXashLine, LongCommand::kDropped, 32 * kKiB, false,
     HighBytes::kLetter, SlashComment::kAfterBlank, false, QuoteEscapes::kQuote, "{},'", 0, kXashSetValue,
     DollarExpansion::kNone,
     kBindJoins, kExactlyTwo, kExactlyTwo,
     "Half-Life as Xash3D FWGS reads it, FWGS/xash3d-fwgs 633203e1"},
    // DarkPlaces / Xonotic: DarkPlacesEngine/darkplaces 2f25af65 (cmd.c
    // Cbuf_ParseText, Cmd_PreprocessString; common.c escapes; cvar.c strcmp;
    // keys.c: one UTF-8 character is its code point, bind takes 2-3 words).
    {GameId::kDarkPlaces, "dp", "DarkPlaces (Xonotic)",
     ORDWELL_SET_WORDS(kDarkPlacesSet), words(kAlias), words(kClearUnalias), words(kDarkPlacesOther),
     &kDarkPlacesCommands,
     ValueWords::kSecondWord, true, true,
     NameCase::kExact, NameCase::kExact, OneCharKey::kLowered, true,
     true, false, false, 0, LongCommand::kNoLimit, 0, false,
     HighBytes::kLetter, SlashComment::kAfterBlank, false, QuoteEscapes::kQuoteAndBackslash, "", 0, 0,
     DollarExpansion::kAllButBindAndAlias,
     kBindOneWord, kExactlyTwo, kExactlyTwo,
     "DarkPlaces, DarkPlacesEngine/darkplaces 2f25af65"},
    // Warsow: Warsow/qfusion 2c83949f (first commit, nearest to Warsow 0.6;
    // cmd.c: a command is cut at 1023 and the rest runs next, the buffer
    // grows; cvar.c: every set word takes exactly three words).
    {GameId::kWarsow, "wsw", "Warsow",
     ORDWELL_SET_WORDS(kWarsowSet), words(kAliasAliasa), words(kClearAll), words(kExecVstr), &kWarsowCommands,
     ValueWords::kSecondWord, false, true,
     NameCase::kIgnored, NameCase::kIgnored, OneCharKey::kAsWritten, false,
     false, true, false, kConsoleLine, LongCommand::kRestRunsAsNext, 0, false,
     HighBytes::kBlank, SlashComment::kWordStart, false, QuoteEscapes::kQuoteWhenSplitting, "", 0, 0,
     DollarExpansion::kNone,
     kBindJoins, kExactlyTwo, kExactlyTwo,
     "Warsow 0.6, Warsow/qfusion 2c83949f"},
};

#undef ORDWELL_SET_WORDS

constexpr GameSet kQuake3Engine = game_bit(GameId::kQuake3) | game_bit(GameId::kIoquake3) |
                                  game_bit(GameId::kQuakeLive) | game_bit(GameId::kRtcw) |
                                  game_bit(GameId::kEt) | game_bit(GameId::kEtLegacy) |
                                  game_bit(GameId::kJediAcademy) | game_bit(GameId::kCallOfDuty);

const GameFamily kFamilies[] = {
    {"q1-family", "Quake 1 family", game_bit(GameId::kQuake1) | game_bit(GameId::kQuakeWorld)},
    {"q2-family", "Quake 2 family", game_bit(GameId::kQuake2) | game_bit(GameId::kYamagi)},
    // id Quake 3 1.32 and ioquake3: OpenArena, Urban Terror, CPMA and the
    // other mods run on one of the two.
    {"q3-family", "Quake 3 family", game_bit(GameId::kQuake3) | game_bit(GameId::kIoquake3)},
    {"et-family", "Enemy Territory family", game_bit(GameId::kEt) | game_bit(GameId::kEtLegacy)},
    {"q3-engine", "Quake 3 engine games", kQuake3Engine},
    {"any", "any game", kAllGames},
};

bool equal_lowered(std::string_view a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
  }
  return i == a.size() && b[i] == '\0';
}

}  // namespace

bool WordList::has(std::string_view word) const {
  return std::any_of(begin(), end(), [word](const char* w) { return equal_lowered(word, w); });
}

const SetWordRule* GameProfile::set_word(std::string_view word) const {
  const SetWordRule* found = std::find_if(begin_set_words(), end_set_words(),
                                      [word](const SetWordRule& s) { return equal_lowered(word, s.word); });
  return found == end_set_words() ? nullptr : found;
}

const GameProfile& game_profile(GameId id) { return kProfiles[static_cast<std::size_t>(id)]; }
const GameProfile* begin_profiles() { return kProfiles; }
const GameProfile* end_profiles() { return kProfiles + kGameCount; }

const GameFamily* begin_families() { return kFamilies; }
const GameFamily* end_families() { return kFamilies + sizeof kFamilies / sizeof kFamilies[0]; }

const GameProfile* find_profile(std::string_view key) {
  const GameProfile* found =
      std::find_if(begin_profiles(), end_profiles(), [key](const GameProfile& p) { return equal_lowered(key, p.key); });
  return found == end_profiles() ? nullptr : found;
}

const GameFamily* find_family(std::string_view key) {
  const GameFamily* found =
      std::find_if(begin_families(), end_families(), [key](const GameFamily& f) { return equal_lowered(key, f.key); });
  return found == end_families() ? nullptr : found;
}

}  // namespace ordwell
