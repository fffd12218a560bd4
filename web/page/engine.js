// window.ordwell: the engine, compiled to WebAssembly, for this page and for
// anyone automating it. Configs and options files are passed as bytes
// (Uint8Array) and come back as bytes, so every CR LF and every byte of a
// config in any encoding survives.
//
//   await ordwell.ready;
//   ordwell.convert(input, options?)  -> { output, log, notes: [{ line, kind, text, byLine }] }
//   ordwell.compare(a, b, options?)   -> { text, same }
//   ordwell.version, ordwell.readyAt (ms from navigation start to ready)
//
// options is the content of a cfg_options.txt; without it the programs'
// defaults apply (as with no cfg_options.txt beside them).
(function () {
  'use strict';

  // Must match FieldId and FlagBit in web/engine_exports.cc.
  const FIELD = { intro: 0, sets: 1, binds: 2, aliases: 3, prefixes: 4 };
  const FLAG = { seta: 1, noSort: 2, noUnbindall: 4 };

  const utf8 = new TextDecoder('utf-8');
  const strictUtf8 = new TextDecoder('utf-8', { fatal: true });
  const westernWindows = new TextDecoder('windows-1252');
  const encoder = new TextEncoder();

  // For display only: configs are mostly ASCII, sometimes UTF-8, and older
  // ones carry single-byte text from a Windows code page.
  function decodeText(bytes) {
    try {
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
    // { seta, noSort, noUnbindall } booleans, as in the Options form.
    settingsFromFields(fields) {
      const texts = [fields.intro, fields.sets, fields.binds, fields.aliases, fields.prefixes]
        .map((text) => encoder.encode(String(text)));
      const flags = (fields.seta ? FLAG.seta : 0) | (fields.noSort ? FLAG.noSort : 0) |
        (fields.noUnbindall ? FLAG.noUnbindall : 0);
      return this.withCopies(texts, (intro, sets, binds, aliases, prefixes) =>
        new Settings(this, this.module._ow_settings_from_fields(
          intro, sets, binds, aliases, flags, prefixes)));
    }

    convertWith(settings, input) {
      const bytes = asBytes(input, 'input');
      const m = this.module;
      const result = this.withCopies([bytes], (pointer) =>
        m._ow_convert(settings.handle, pointer, bytes.length));
      try {
        const notes = [];
        const count = m._ow_conversion_note_count(result);
        for (let i = 0; i < count; i++) {
          notes.push({
            line: m._ow_note_line(result, i),
            kind: this.cText(m._ow_note_kind(result, i)),
            text: decodeText(this.copyOut(m._ow_note_text(result, i), m._ow_note_text_size(result, i))),
            byLine: m._ow_note_by_line(result, i),
          });
        }
        return {
          output: this.copyOut(m._ow_conversion_output(result), m._ow_conversion_output_size(result)),
          log: this.cText(m._ow_conversion_log(result)),
          notes,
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
      };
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

  function withSettings(engine, options, use) {
    const settings = engine.settingsFromOptions(options);
    try {
      return use(settings);
    } finally {
      settings.dispose();
    }
  }

  let engine = null;
  function loaded() {
    if (!engine) throw new Error('ordwell is not ready yet: await ordwell.ready');
    return engine;
  }

  const ordwell = {
    ready: null,
    convert(input, options) {
      const e = loaded();
      return withSettings(e, options, (settings) => e.convertWith(settings, input));
    },
    compare(a, b, options) {
      const e = loaded();
      return withSettings(e, options, (settings) => e.compareWith(settings, a, b));
    },
    // For the page's own scripts.
    engine: loaded,
    decodeText,
  };

  ordwell.ready = createOrdwellEngine().then((module) => {
    engine = new Engine(module);
    ordwell.version = engine.version();
    // Milliseconds from the start of the page's navigation.
    ordwell.readyAt = performance.now();
    return ordwell;
  });

  window.ordwell = ordwell;
})();
