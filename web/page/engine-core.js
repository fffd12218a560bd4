// The engine's module wrapped for script: conversions, comparisons and
// settings records, with bytes (Uint8Array) in and out. Loaded by the page
// (engine.js builds window.ordwell on it) and by the conversion worker
// (convert-worker.js), so both read configs and options the same way.
(function (scope) {
  'use strict';

  // Must match FieldId, FlagBit and OptionsStatus in web/engine_exports.cc.
  const FIELD = { intro: 0, sets: 1, binds: 2, aliases: 3, prefixes: 4 };
  const FLAG = { seta: 1, noSort: 2, noUnbindall: 4, keepComments: 8 };
  const OPTIONS_STATUS = ['options', 'not options', 'empty'];

  const utf8 = new TextDecoder('utf-8');
  const strictUtf8 = new TextDecoder('utf-8', { fatal: true });
  const westernWindows = new TextDecoder('windows-1252');
  const encoder = new TextEncoder();

  // For display only, read as the engine reads a config: a UTF-16 file
  // with its byte-order mark is its text (PowerShell's ">" writes these), a
  // UTF-8 mark is skipped. Without a mark configs are mostly ASCII,
  // sometimes UTF-8, and older ones carry single-byte text from a Windows
  // code page.
  function decodeText(bytes) {
    if (bytes.length >= 2 && bytes[0] === 0xff && bytes[1] === 0xfe) {
      return new TextDecoder('utf-16le').decode(bytes.subarray(2));
    }
    if (bytes.length >= 2 && bytes[0] === 0xfe && bytes[1] === 0xff) {
      return new TextDecoder('utf-16be').decode(bytes.subarray(2));
    }
    try {
      // Drops a UTF-8 mark by itself.
      return strictUtf8.decode(bytes);
    } catch (e) {
      return westernWindows.decode(bytes);
    }
  }

  function asBytes(value, what) {
    if (value instanceof Uint8Array) return value;
    if (value instanceof ArrayBuffer) return new Uint8Array(value);
    throw new TypeError(what + ' must be a Uint8Array');
  }

  class Engine {
    constructor(module) {
      this.module = module;
    }

    heap() {
      // A fresh view each time: growing memory replaces the buffer.
      return this.module.HEAPU8;
    }

    copyOut(pointer, size) {
      return this.heap().slice(pointer, pointer + size);
    }

    cText(pointer) {
      const heap = this.heap();
      let end = pointer;
      while (heap[end] !== 0) end++;
      return utf8.decode(heap.subarray(pointer, end));
    }

    // Runs use(pointers...) with each byte array copied into the module's
    // memory (NUL-terminated, for the texts that C reads as such), and frees
    // them afterwards.
    withCopies(arrays, use) {
      const pointers = arrays.map((bytes) => {
        const pointer = this.module._malloc(bytes.length + 1);
        const heap = this.heap();
        heap.set(bytes, pointer);
        heap[pointer + bytes.length] = 0;
        return pointer;
      });
      try {
        return use(...pointers);
      } finally {
        pointers.forEach((pointer) => this.module._free(pointer));
      }
    }

    version() {
      return this.cText(this.module._ow_version());
    }

    settingsFromOptions(options) {
      if (options === undefined || options === null) {
        return new Settings(this, this.module._ow_settings_create(0, 0, 0));
      }
      const bytes = asBytes(options, 'options');
      return this.withCopies([bytes], (pointer) =>
        new Settings(this, this.module._ow_settings_create(pointer, bytes.length, 1)));
    }

    // fields: { intro, sets, binds, aliases, prefixes } texts as typed and
    // { seta, noSort, noUnbindall, keepComments } booleans, as in the
    // Options form.
    settingsFromFields(fields) {
      const texts = [fields.intro, fields.sets, fields.binds, fields.aliases, fields.prefixes]
        .map((text) => encoder.encode(String(text)));
      const flags = (fields.seta ? FLAG.seta : 0) | (fields.noSort ? FLAG.noSort : 0) |
        (fields.noUnbindall ? FLAG.noUnbindall : 0) | (fields.keepComments ? FLAG.keepComments : 0);
      return this.withCopies(texts, (intro, sets, binds, aliases, prefixes) =>
        new Settings(this, this.module._ow_settings_from_fields(
          intro, sets, binds, aliases, flags, prefixes)));
    }

    // Why input is no config to tidy ('Not a text config (NUL byte at offset
    // N).' for a program or a picture, as the command line says), or ''.
    refusal(input) {
      const bytes = asBytes(input, 'input');
      const error = this.withCopies([bytes], (pointer) =>
        this.cText(this.module._ow_not_text_error(pointer, bytes.length)));
      return error.replace(/^Error: /, '');
    }

    // The output, the log and the notes (the first noteLimit of them, when
    // given), with noteCount (all of them) and noteLines (the input lines
    // they are about).
    convertWith(settings, input, noteLimit) {
      const bytes = asBytes(input, 'input');
      const m = this.module;
      const result = this.withCopies([bytes], (pointer) =>
        m._ow_convert(settings.handle, pointer, bytes.length));
      try {
        const count = m._ow_conversion_note_count(result);
        const shown = noteLimit === undefined ? count : Math.min(count, noteLimit);
        const notes = [];
        for (let i = 0; i < shown; i++) {
          notes.push({
            line: m._ow_note_line(result, i),
            kind: this.cText(m._ow_note_kind(result, i)),
            text: decodeText(this.copyOut(m._ow_note_text(result, i), m._ow_note_text_size(result, i))),
            byLine: m._ow_note_by_line(result, i),
          });
        }
        const lines = new Set();
        for (let i = 0; i < count; i++) lines.add(m._ow_note_line(result, i));
        return {
          output: this.copyOut(m._ow_conversion_output(result), m._ow_conversion_output_size(result)),
          log: this.cText(m._ow_conversion_log(result)),
          notes,
          noteCount: count,
          noteLines: lines.size + m._ow_conversion_unlisted_note_lines(result),
          // Noted lines past those the engine lists (it keeps at most 10,000).
          unlistedLines: m._ow_conversion_unlisted_note_lines(result),
          commentLinesLeftOut: m._ow_conversion_comment_lines_left_out(result),
        };
      } finally {
        m._ow_conversion_destroy(result);
      }
    }

    compareWith(settings, a, b) {
      const first = asBytes(a, 'a');
      const second = asBytes(b, 'b');
      const m = this.module;
      const result = this.withCopies([first, second], (pa, pb) =>
        m._ow_compare(settings.handle, pa, first.length, pb, second.length));
      try {
        const text = decodeText(this.copyOut(m._ow_comparison_text(result), m._ow_comparison_text_size(result)));
        return { text, same: m._ow_comparison_same(result) === 1 };
      } finally {
        m._ow_comparison_destroy(result);
      }
    }
  }

  // One settings record inside the module; dispose() frees it.
  class Settings {
    constructor(engine, handle) {
      this.engine = engine;
      this.handle = handle;
    }

    fields() {
      const m = this.engine.module;
      const text = (id) => this.engine.cText(m._ow_settings_field(this.handle, id));
      const flags = m._ow_settings_flags(this.handle);
      return {
        intro: text(FIELD.intro),
        sets: text(FIELD.sets),
        binds: text(FIELD.binds),
        aliases: text(FIELD.aliases),
        prefixes: text(FIELD.prefixes),
        seta: (flags & FLAG.seta) !== 0,
        noSort: (flags & FLAG.noSort) !== 0,
        noUnbindall: (flags & FLAG.noUnbindall) !== 0,
        keepComments: (flags & FLAG.keepComments) !== 0,
      };
    }

    // What the options bytes these settings were read from held: 'options',
    // 'not options' (content, but no [options] or [prefixes] line) or
    // 'empty' (nothing but blanks and line ends).
    optionsStatus() {
      return OPTIONS_STATUS[this.engine.module._ow_settings_options_status(this.handle)] || 'options';
    }

    // The bytes of cfg_options.txt as the programs write it.
    optionsFile() {
      const m = this.engine.module;
      const pointer = m._ow_settings_options_file(this.handle);
      return this.engine.copyOut(pointer, m._ow_settings_text_size(this.handle));
    }

    dispose() {
      if (this.handle) this.engine.module._ow_settings_destroy(this.handle);
      this.handle = 0;
    }
  }

  scope.OrdwellEngineCore = { Engine, Settings, decodeText };
})(self);
