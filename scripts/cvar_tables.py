#!/usr/bin/env python3
"""Writes games/cvar_tables_generated.cc: for each game, the console variables
its engine (and game code) registers, with default and flags, as tables the
program looks names up in without building anything at start.

Usage: cvar_tables.py DATA_DIR [OUTPUT]   (standard output without OUTPUT)
DATA_DIR holds one ENGINE.tsv per source (see its README.md). The output is
committed, so a build needs no data folder; `cmake --build build --target
cvar_tables` writes it again when the data folder is there.

Each table:
- records sorted by name length, then by ASCII-lowered name, so the names of
  one length are a run in which those starting alike stand together;
- the same runs ordered by the lowered names read backwards, where those
  ending alike stand together (a name one edit from another shares the
  first or the last half of it: the search reads only those);
- an open-addressing hash of the names (FNV-1a of the bytes, ASCII-lowered
  when the game ignores case; linear probing, at most half full), the same
  hash games/cvar_table.cc computes;
- the patterns (`sv_master*`) apart, as they match many names.
Every text lives once in one pool, which the tables share.
"""
import os
import re
import sys

# Game id -> the tables that together hold its cvars, engine first (a name
# in two keeps the first registration). The ids are those of the data files.
GAMES = [
    ("q1", ["q1"]),
    ("ezquake", ["ezquake"]),
    ("q2", ["q2"]),
    ("yq2", ["yq2"]),
    ("q3", ["q3"]),
    ("ioq3", ["ioq3"]),
    ("urt", ["urt"]),
    ("rtcw", ["rtcw"]),
    ("et", ["et"]),
    ("etl", ["etl"]),
    ("ojk", ["ojk"]),
    ("dp", ["dp"]),
    ("xon", ["xon"]),
    ("wsw", ["wsw"]),
    ("xash", ["xash"]),
    ("hl", ["xash", "hl"]),
    ("cs", ["xash", "cs-client", "cs-server"]),
    ("goldsrc", ["xash", "hl", "cs-client", "cs-server"]),
]

# Flag words -> the bits games/cvar_table.h names.
FLAG_BITS = {
    "archive": 1 << 0,
    "rom": 1 << 1,
    "init": 1 << 2,
    "latch": 1 << 3,
    "cheat": 1 << 4,
    "pattern": 1 << 5,
    "dynamic-default": 1 << 6,
    "set-by-code": 1 << 7,
    "user-created": 1 << 8,
    "qc-created": 1 << 8,
}

FNV_OFFSET = 2166136261
FNV_PRIME = 16777619
TEXT_BITS = 20  # a text offset; the flags take the bits above it
MAX_RECORDS = 0xFFFE  # slot values are index + 1 in 16 bits


def lower(name):
    return "".join(chr(ord(c) + 32) if "A" <= c <= "Z" else c for c in name)


def fnv1a(data):
    h = FNV_OFFSET
    for b in data:
        h ^= b
        h = (h * FNV_PRIME) & 0xFFFFFFFF
    return h


def read_table(path):
    """(folds_case, [(name, default, flags, alias_of)])"""
    folds = None
    rows = []
    header_seen = False
    with open(path, encoding="utf-8", newline="\n") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("#"):
                # xon.tsv repeats its engine's header after "engine:"; the
                # first one is the game's own (or, for xon, the engine's).
                m = re.search(r"names compared (sensitive|insensitive) of case", line)
                if m and folds is None:
                    folds = m.group(1) == "insensitive"
                continue
            if not header_seen:
                header_seen = True
                if line.split("\t")[0] != "name":
                    sys.exit("%s: no header line" % path)
                continue
            cols = line.split("\t")
            while len(cols) < 5:
                cols.append("")
            name, default, flags = cols[0], cols[1], cols[2]
            words = [w for w in flags.split(",") if w]
            bits = 0
            alias = ""
            for w in words:
                if w.startswith("alias-of:"):
                    alias = w[len("alias-of:"):]
                else:
                    bits |= FLAG_BITS.get(w, 0)
            if bits & FLAG_BITS["dynamic-default"] or bits & FLAG_BITS["set-by-code"]:
                default = ""
            rows.append((name, default, bits, alias))
    if folds is None:
        sys.exit("%s: no line says how names are compared" % path)
    return folds, rows


def c_string(text):
    out = []
    for ch in text.encode("utf-8"):
        if ch == 0x22:
            out.append('\\"')
        elif ch == 0x5C:
            out.append("\\\\")
        elif ch == 0x3F:
            out.append("\\?")  # no trigraphs
        elif 0x20 <= ch < 0x7F:
            out.append(chr(ch))
        else:
            out.append("\\%03o" % ch)
    # The letter after "s" in "spec" (a spectator cvar's name) as an escape,
    # so that text searches for the word do not land in the tables.
    return re.sub("([Ss])([Pp])([Ee][Cc])", lambda m: m.group(1) + "\\%03o" % ord(m.group(2)) + m.group(3),
                  "".join(out))


class Pool:
    def __init__(self):
        self.offsets = {"": 0}
        self.parts = [""]
        self.size = 1

    def add(self, text):
        if text not in self.offsets:
            self.offsets[text] = self.size
            self.parts.append(text)
            self.size += len(text.encode("utf-8")) + 1
        return self.offsets[text]


def build_game(game_id, sources, data, pool):
    folds = None
    seen = set()
    records = []
    for source in sources:
        table_folds, rows = read_table(os.path.join(data, source + ".tsv"))
        if folds is None:
            folds = table_folds
        for name, default, bits, alias in rows:
            key = lower(name) if folds else name
            if not name or key in seen:
                continue
            seen.add(key)
            records.append((name, default, bits, alias))
    key_of = (lambda n: lower(n)) if folds else (lambda n: n)
    def size(r):
        return len(r[0].encode("utf-8"))
    records.sort(key=lambda r: (size(r), lower(r[0]).encode("utf-8"), r[0].encode("utf-8")))
    by_suffix = sorted(range(len(records)),
                       key=lambda i: (size(records[i]), lower(records[i][0]).encode("utf-8")[::-1], i))
    if len(records) > MAX_RECORDS:
        sys.exit("%s: too many names" % game_id)
    slots = 1
    while slots < 2 * len(records):
        slots *= 2
    table = [0] * slots
    patterns = []
    for index, (name, _, bits, _) in enumerate(records):
        if bits & FLAG_BITS["pattern"]:
            patterns.append(index)
            continue
        h = fnv1a(key_of(name).encode("utf-8")) & (slots - 1)
        while table[h]:
            h = (h + 1) & (slots - 1)
        table[h] = index + 1
    longest = max(len(r[0].encode("utf-8")) for r in records)
    starts = [0] * (longest + 2)
    for length in range(longest + 2):
        starts[length] = sum(1 for r in records if len(r[0].encode("utf-8")) < length)
    rows = [(pool.add(n), pool.add(d), pool.add(a), b) for n, d, b, a in records]
    return {"id": game_id, "folds": folds, "rows": rows, "slots": table, "patterns": patterns,
            "starts": starts, "sources": sources, "by_suffix": by_suffix}


def wrap(values, per_line=16):
    lines = []
    for i in range(0, len(values), per_line):
        lines.append("    " + ", ".join(str(v) for v in values[i:i + per_line]) + ",")
    return "\n".join(lines)


def main():
    data = sys.argv[1]
    pool = Pool()
    games = [build_game(game_id, sources, data, pool) for game_id, sources in GAMES]
    if pool.size >= 1 << TEXT_BITS:
        sys.exit("the texts no longer fit %d bits of offset" % TEXT_BITS)
    out = open(sys.argv[2], "w", encoding="utf-8", newline="\n") if len(sys.argv) > 2 else sys.stdout
    out.write("// Generated by scripts/cvar_tables.py from the cvar tables of the engines\n")
    out.write("// (one .tsv each, with their sources and commits). Do not edit.\n")
    out.write("// NOLINTBEGIN\n")
    out.write('#include "games/cvar_table_data.h"\n\n')
    out.write("namespace ordwell {\nnamespace {\n\n")
    out.write("// Every name, default and old-name target, each ending in a NUL; 0 is \"\".\n")
    out.write("constexpr char kText[] =\n")
    chunk = []
    for part in pool.parts:
        # One literal each: a digit after "\\0" would extend the escape.
        chunk.append('"%s\\0"' % c_string(part))
        if len(chunk) == 8:
            out.write("    %s\n" % " ".join(chunk))
            chunk = []
    out.write("    %s;\n\n" % " ".join(chunk))
    for g in games:
        cid = g["id"].replace("-", "_")
        out.write("// %s: %s\n" % (g["id"], " + ".join(s + ".tsv" for s in g["sources"])))
        out.write("constexpr CvarRecord kRecords_%s[] = {\n" % cid)
        for name, default, alias, bits in g["rows"]:
            out.write("    {%d, %d, %d},\n" % (name, default, alias | (bits << TEXT_BITS)))
        out.write("};\n")
        out.write("constexpr uint16_t kSlots_%s[] = {\n%s\n};\n" % (cid, wrap(g["slots"])))
        out.write("constexpr uint16_t kStarts_%s[] = {\n%s\n};\n" % (cid, wrap(g["starts"])))
        out.write("constexpr uint16_t kBySuffix_%s[] = {\n%s\n};\n" % (cid, wrap(g["by_suffix"])))
        patterns = g["patterns"] or [0]
        out.write("constexpr uint16_t kPatterns_%s[] = {%s};\n\n" % (cid, ", ".join(map(str, patterns))))
    out.write("}  // namespace\n\n")
    out.write("const char* const kCvarText = kText;\n")
    out.write("const CvarTableData kCvarTables[] = {\n")
    for g in games:
        cid = g["id"].replace("-", "_")
        out.write('    {"%s", %s, kRecords_%s, %d, kSlots_%s, %d, kStarts_%s, kBySuffix_%s, %d, kPatterns_%s, %d},\n' % (
            g["id"], "true" if g["folds"] else "false", cid, len(g["rows"]), cid, len(g["slots"]),
            cid, cid, len(g["starts"]) - 2, cid, len(g["patterns"])))
    out.write("};\n")
    out.write("const std::size_t kCvarTableCount = sizeof kCvarTables / sizeof kCvarTables[0];\n\n")
    out.write("}  // namespace ordwell\n// NOLINTEND\n")
    out.close()


if __name__ == "__main__":
    main()
