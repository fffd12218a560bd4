// Converts configs away from the page, so that a config of many megabytes
// leaves the page responsive and can be cancelled (the page ends this
// worker and starts another).
//
// In:  { id, input: Uint8Array, fields: the Options form, noteLimit }
// Out: { id, type: 'done', result }  as Engine.convertWith gives it
//      { id, type: 'error', message }
//      { id, type: 'progress', placed, total }  during a long sort, at most
//      once for each hundredth of its keys placed
// and once, { type: 'ready' } when the engine has loaded.
/* global createOrdwellEngine, OrdwellEngineCore */
'use strict';

importScripts('ordwell-engine.js', 'engine-core.js');

const engineLoaded = createOrdwellEngine().then((module) => {
  self.postMessage({ type: 'ready' });
  return new OrdwellEngineCore.Engine(module);
});

self.addEventListener('message', (event) => {
  const { id, input, fields, noteLimit } = event.data;
  engineLoaded.then((engine) => {
    const settings = engine.settingsFromFields(fields);
    let shown = -1;
    engine.module.onSortProgress = (placed, total) => {
      const hundredths = Math.floor((placed * 100) / total);
      if (placed !== 0 && hundredths === shown) return;
      shown = hundredths;
      self.postMessage({ id, type: 'progress', placed, total });
    };
    let result;
    try {
      const refusal = engine.refusal(input);
      if (refusal) throw new Error(refusal);
      result = engine.convertWith(settings, input, noteLimit);
    } finally {
      engine.module.onSortProgress = null;
      settings.dispose();
    }
    self.postMessage({ id, type: 'done', result }, [result.output.buffer]);
  }).catch((error) => {
    self.postMessage({ id, type: 'error', message: error.message });
  });
});
