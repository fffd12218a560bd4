// window.ordwell: the engine, compiled to WebAssembly, for this page and for
// anyone automating it. Configs and options files are passed as bytes
// (Uint8Array) and come back as bytes, so every CR LF and every byte of a
// config in any encoding survives.
//
//   await ordwell.ready;
//   ordwell.convert(input, options?)  -> { output, log, notes: [{ line, kind, text, byLine }],
//                                          noteCount, noteLines, commentLinesLeftOut }
//   ordwell.compare(a, b, options?)   -> { text, same }
//   ordwell.version, ordwell.readyAt (ms from navigation start to ready)
//
// options is the content of a cfg_options.txt; without it the programs'
// defaults apply (as with no cfg_options.txt beside them).
(function () {
  'use strict';

  const { Engine, decodeText } = window.OrdwellEngineCore;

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
