#include "engine/command_handlers.h"

#include <iterator>
#include <string>
#include <utility>

#include "common/progress_log.h"
#include "engine/binds.h"
#include "engine/collected.h"

namespace ordwell {
namespace {

// A quote that opens right after a word's last byte ('name"value"') is
// read two ways: Quake 1 and 2 keep it in the word, the Quake 3 family ends
// the word there. Such a command is kept as written, for each game to read
// as it always did.
bool opens_a_quote_inside_a_word(std::string_view command) {
  bool quoted = false;
  for (std::size_t i = command.find('"'); i != std::string_view::npos; i = command.find('"', i + 1)) {
    if (!quoted && i > 0 && command[i - 1] != '"' && !is_scanner_blank(command[i - 1])) return true;
    quoted = !quoted;
  }
  return false;
}

// Clearing commands take no words: their quotes change nothing.
bool reads_words(CommandKind kind) {
  return kind != CommandKind::kOther && kind != CommandKind::kUnbindAll &&
         kind != CommandKind::kUnaliasAll && kind != CommandKind::kCvarRestart;
}

Handled dropped() {
  Handled handled;
  handled.dropped = true;
  return handled;
}

Handled cleared(ConversionParts& parts, const Command& command, const Clearing& by) {
  parts.notes.note(command.place, NoteKind::kCleared, by.line);
  return Handled();
}

Handled at_item(ItemRef ref) {
  Handled handled;
  handled.landing.item = ref;
  return handled;
}

// Kept as written among the commands.
Handled pass_through(ConversionParts& parts, const Command& command) {
  return at_item(parts.order.add(CommandItem::Group::kCommand, std::string(command.written), command.place,
                                 command.ordinal));
}

// A setting stored in its section: it places the commands after it.
Handled kept_setting(ConversionParts& parts, const Command& command, const EntryList* list, std::string&& key) {
  // Only settings kept in the sections count: one that is cleared ran
  // before the commands after it to no lasting effect, and one kept as
  // written stands among the commands.
  parts.order.setting_kept(command.ordinal);
  Handled handled;
  handled.landing.list = list;
  handled.landing.key = std::move(key);
  return handled;
}

// The commands waiting for a later line for key are pointless now.
void supersede(ConversionParts& parts, Waiting what, const std::string& key, uint32_t by_line) {
  for (CommandItem* item : parts.order.supersede(what, key)) {
    parts.notes.note(LinePlace{item->line, item->offset}, NoteKind::kReplaced, by_line, false);
    parts.comments.orphan_comments_of(*item);
  }
}

Handled handle_written_setting(ConversionParts& parts, const Command& command);


// A command that the consoles refuse for its word count does nothing: left
// out when every candidate game refuses it, kept as written (and noted)
// when only some do, so that each game reads it as before. Sets handled
// and returns true in those cases.
bool refused_by_word_count(ConversionParts& parts, const Command& command, CountedCommand counted,
                           Handled& handled) {
  if (parts.games == kNoGameChosen) return false;
  const GameSet refusing = games_refusing(parts.games, counted, count_words(parts.scanner, command.text));
  if (refusing == 0) return false;
  if (refusing == parts.games) {
    handled = dropped();
    return true;
  }
  // What clears it or a later line for its name still counts.
  handled = handle_written_setting(parts, command);
  if (handled.landing.landed()) parts.notes.note(command.place, NoteKind::kKeptAsWritten);
  return true;
}

Handled handle_bind(ConversionParts& parts, const Command& command) {
  Handled refused;
  if (refused_by_word_count(parts, command, CountedCommand::kBind, refused)) return refused;
  const char* position = parts.scanner.read_token(command.rest);
  std::string key(parts.scanner.token_view());
  if (key.empty()) return dropped();
  normalise_key(key);
  const CommandValue value = read_command_value(parts.scanner, position);
  if (!value.present) return dropped();  // only shows the key's bind in the game
  const Clearing clearing = parts.plan.bind_cleared_after(command.ordinal, key);
  if (clearing.ordinal != 0) return cleared(parts, command, clearing);
  supersede(parts, Waiting::kBind, key, command.place.number);
  if (key.find('"') != std::string::npos || value.text.find('"') != std::string::npos) {
    return pass_through(parts, command);
  }
  Collected collected = parts.sections.binds().store(
      key, value.text, make_origin(command.place.number, command.place.offset));
  return kept_setting(parts, command, collected.list, std::move(collected.key));
}

// A set word or the bare form "name value".
Handled handle_variable(ConversionParts& parts, const Command& command) {
  const bool set_word = command.kind.kind == CommandKind::kSet;
  const char* body = set_word ? command.rest : command.text;
  const SetWord word = set_word ? command.kind.set_word : SetWord::kBare;
  const uint64_t origin = make_origin(command.place.number, command.place.offset);
  const Clearing& restart = parts.plan.cvar_restart();
  if (restart.ordinal > command.ordinal) {
    // Read it anyway, to tell a variable from a line that sets nothing.
    NullLog quiet;
    VariableGroups probe(parts.settings.prefixes, quiet);
    if (!probe.add(parts.scanner, body, origin, word).stored) return dropped();
    return cleared(parts, command, restart);
  }
  Collected collected = parts.sections.variables().add(parts.scanner, body, origin, word);
  if (collected.unwritable) return pass_through(parts, command);
  if (!collected.stored) return dropped();
  if (parts.order.any_waiting(Waiting::kVariable)) {
    supersede(parts, Waiting::kVariable, lowered(collected.key), command.place.number);
  }
  return kept_setting(parts, command, collected.list, std::move(collected.key));
}

Handled handle_alias(ConversionParts& parts, const Command& command) {
  const char* position = parts.scanner.read_token(command.rest);
  const std::string name(parts.scanner.token_view());
  if (name.empty()) return dropped();
  const CommandValue value = read_command_value(parts.scanner, position);
  if (!value.present) return dropped();
  const std::string key = lowered(name);
  const Clearing clearing = parts.plan.alias_cleared_after(command.ordinal, key);
  if (clearing.ordinal != 0) return cleared(parts, command, clearing);
  supersede(parts, Waiting::kAlias, key, command.place.number);
  if (name.find('"') != std::string::npos || value.text.find('"') != std::string::npos) {
    return pass_through(parts, command);
  }
  const std::string& spelling = parts.sections.store_alias(
      key, name, value.text, make_origin(command.place.number, command.place.offset));
  return kept_setting(parts, command, &parts.sections.alias_list(), std::string(spelling));
}

Handled handle_exec(ConversionParts& parts, const Command& command) {
  Handled refused;
  if (refused_by_word_count(parts, command, CountedCommand::kExec, refused)) return refused;
  const char* position = parts.scanner.read_token(command.rest);
  const std::string name(parts.scanner.token_view());
  if (name.empty()) return dropped();
  const bool more_words = parts.scanner.read_token(position) != nullptr;
  parts.sections.add_exec(name);
  Handled handled = at_item(parts.order.add(CommandItem::Group::kExec, name, command.place, command.ordinal));
  handled.words_ignored = more_words;
  return handled;
}

Handled handle_unbindall(ConversionParts& parts, const Command& command) {
  // Only the last one counts: everything bound before it is cleared.
  const Clearing& last = parts.plan.unbindall();
  if (last.ordinal != command.ordinal) {
    parts.notes.note(command.place, NoteKind::kReplaced, last.line);
    return Handled();
  }
  if (parts.settings.no_unbindall != 0) return dropped();
  return at_item(parts.order.add_clearing(CommandItem::Group::kResetBinds, "unbindall", command.place,
                                          command.ordinal));
}

// unaliasall and cvar_restart: only the last one counts.
Handled handle_clear_all(ConversionParts& parts, const Command& command) {
  const Clearing& last = command.kind.kind == CommandKind::kUnaliasAll ? parts.plan.unaliasall()
                                                                       : parts.plan.cvar_restart();
  if (last.ordinal != command.ordinal) {
    parts.notes.note(command.place, NoteKind::kReplaced, last.line);
    return Handled();
  }
  return at_item(parts.order.add_clearing(CommandItem::Group::kCommand, std::string(command.written),
                                          command.place, command.ordinal));
}

// unbind and unalias: kept as written, until a later bind or alias of the
// same name makes them pointless (they cannot run after it and undo it).
Handled handle_unbind(ConversionParts& parts, const Command& command) {
  Handled refused;
  if (command.kind.kind == CommandKind::kUnbind &&
      refused_by_word_count(parts, command, CountedCommand::kUnbind, refused)) {
    return refused;
  }
  const char* position = parts.scanner.read_token(command.rest);
  std::string key(parts.scanner.token_view());
  if (key.empty()) return dropped();
  const bool more_words = parts.scanner.read_token(position) != nullptr;
  const bool unbind = command.kind.kind == CommandKind::kUnbind;
  if (unbind) {
    normalise_key(key);
  } else {
    key = lowered(key);
  }
  const Clearing& all = unbind ? parts.plan.unbindall() : parts.plan.unaliasall();
  Handled handled;
  if (all.ordinal > command.ordinal) {
    handled = cleared(parts, command, all);
  } else {
    handled = pass_through(parts, command);
    parts.order.wait(unbind ? Waiting::kBind : Waiting::kAlias, key, handled.landing.item);
  }
  handled.words_ignored = more_words;
  return handled;
}

Handled handle_other(ConversionParts& parts, const Command& command) { return pass_through(parts, command); }

// A setting kept as written (see opens_a_quote_inside_a_word). What clears
// it still does, and a later line for the same name still wins: it waits,
// like an unbind, for such a line to drop it.
Handled handle_written_setting(ConversionParts& parts, const Command& command) {
  const CommandKind kind = command.kind.kind;
  parts.scanner.read_token(kind == CommandKind::kVariable ? command.text : command.rest);
  std::string name(parts.scanner.token_view());
  // The name as the Quake 3 family reads it: up to the quote.
  name = name.substr(0, name.find('"'));
  const bool known_name = !name.empty();
  bool waits = known_name;
  Waiting what = Waiting::kBind;
  Clearing clearing;
  if (known_name && kind == CommandKind::kBind) {
    normalise_key(name);
    clearing = parts.plan.bind_cleared_after(command.ordinal, name);
  } else if (known_name && (kind == CommandKind::kSet || kind == CommandKind::kVariable)) {
    name = lowered(name);
    clearing = first_clearing_after(command.ordinal, parts.plan.cvar_restart(), nullptr);
    what = Waiting::kVariable;
  } else if (known_name && kind == CommandKind::kAlias) {
    name = lowered(name);
    clearing = parts.plan.alias_cleared_after(command.ordinal, name);
    what = Waiting::kAlias;
  } else if (known_name && (kind == CommandKind::kUnbind || kind == CommandKind::kUnalias)) {
    // As any unbind or unalias: a later bind or alias of the name drops it,
    // so that it cannot run after the settings and undo that one.
    const bool unbind = kind == CommandKind::kUnbind;
    if (unbind) {
      normalise_key(name);
    } else {
      name = lowered(name);
    }
    clearing = first_clearing_after(command.ordinal, unbind ? parts.plan.unbindall() : parts.plan.unaliasall(),
                                    nullptr);
    what = unbind ? Waiting::kBind : Waiting::kAlias;
  } else {
    waits = false;  // exec and the like: nothing of its name comes later
  }
  if (clearing.ordinal != 0) return cleared(parts, command, clearing);
  const bool clears = kind == CommandKind::kUnbind || kind == CommandKind::kUnalias;
  if (waits && !clears) supersede(parts, what, name, command.place.number);
  Handled handled = pass_through(parts, command);
  if (waits) parts.order.wait(what, name, handled.landing.item);
  return handled;
}

using Handler = Handled (*)(ConversionParts&, const Command&);

struct HandlerEntry {
  CommandKind kind;
  Handler handle;
};

// Looked up by index: the kinds stand in their enum's order.
constexpr HandlerEntry kHandlers[] = {
    {CommandKind::kBind, handle_bind},
    {CommandKind::kUnbind, handle_unbind},
    {CommandKind::kUnbindAll, handle_unbindall},
    {CommandKind::kSet, handle_variable},
    {CommandKind::kExec, handle_exec},
    {CommandKind::kAlias, handle_alias},
    {CommandKind::kUnalias, handle_unbind},
    {CommandKind::kUnaliasAll, handle_clear_all},
    {CommandKind::kCvarRestart, handle_clear_all},
    {CommandKind::kOther, handle_other},
    {CommandKind::kVariable, handle_variable},
};

constexpr bool handlers_in_kind_order() {
  for (std::size_t i = 0; i < std::size(kHandlers); ++i) {
    if (static_cast<std::size_t>(kHandlers[i].kind) != i) return false;
  }
  return static_cast<std::size_t>(CommandKind::kVariable) + 1 == std::size(kHandlers);
}
static_assert(handlers_in_kind_order(), "one handler per command kind, in the kinds' order");

}  // namespace

Handled handle_command(ConversionParts& parts, const Command& command) {
  if (reads_words(command.kind.kind) && opens_a_quote_inside_a_word(command.written)) {
    return handle_written_setting(parts, command);
  }
  return kHandlers[static_cast<std::size_t>(command.kind.kind)].handle(parts, command);
}

}  // namespace ordwell
