// Tidying one config: picked, dropped or pasted; the new config beside the
// log and the notes, and its download under the programs' output name.
(function () {
  'use strict';

  const kit = window.OrdwellPage;
  const PASTED_NAME = 'config.cfg';
  const OUTPUT_PREFIX = 'a_';
  // Lines shown around the input line of a note.
  const CONTEXT_LINES = 2;

  const el = {
    section: document.getElementById('tidy'),
    dropZone: document.getElementById('drop-zone'),
    fileInput: document.getElementById('config-file'),
    pasteText: document.getElementById('paste-text'),
    pasteButton: document.getElementById('paste-tidy'),
    status: document.getElementById('tidy-status'),
    result: document.getElementById('result'),
    title: document.getElementById('result-title'),
    download: document.getElementById('download'),
    output: document.getElementById('output'),
    log: document.getElementById('log'),
    notesSummary: document.getElementById('notes-summary'),
    notes: document.getElementById('notes'),
    inputLine: document.getElementById('input-line'),
    inputLineTitle: document.getElementById('input-line-title'),
    inputLines: document.getElementById('input-lines'),
  };

  // The config being shown: its name and bytes, and the last result.
  const current = { name: null, input: null, output: null, inputLines: null };

  // The engine ends a line at CR LF, at a lone LF and at a lone CR; the
  // line numbers of the notes count the same way.
  function splitLines(text) {
    return text.split(/\r\n|\n|\r/);
  }

  function describe(note) {
    const wins = note.kind === 'replaced' && note.byLine ? ' (line ' + note.byLine + ' wins)' : '';
    return note.line + ': ' + note.kind + ': ' + note.text + wins;
  }

  function showInputLine(lineNumber) {
    if (!current.inputLines) current.inputLines = splitLines(window.ordwell.decodeText(current.input));
    const lines = current.inputLines;
    const first = Math.max(1, lineNumber - CONTEXT_LINES);
    const last = Math.min(lines.length, lineNumber + CONTEXT_LINES);
    el.inputLines.textContent = '';
    for (let n = first; n <= last; n++) {
      const row = document.createElement('span');
      row.className = n === lineNumber ? 'line current' : 'line';
      row.textContent = String(n).padStart(String(last).length, ' ') + '  ' + lines[n - 1] + '\n';
      el.inputLines.appendChild(row);
    }
    el.inputLineTitle.textContent = 'Input line ' + lineNumber + ' of ' + current.name;
    el.inputLine.hidden = false;
    el.inputLine.focus();
  }

  function showNotes(notes) {
    el.notes.textContent = '';
    const lines = new Set(notes.map((note) => note.line)).size;
    el.notesSummary.textContent = lines === 0
      ? 'Every line came through as written.'
      : lines + (lines === 1 ? ' line' : ' lines') + ' not kept as written. Choose one to see it in the input.';
    notes.forEach((note) => {
      const item = document.createElement('li');
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'note kind-' + note.kind.replace(/ /g, '-');
      button.textContent = describe(note);
      button.addEventListener('click', () => showInputLine(note.line));
      item.appendChild(button);
      el.notes.appendChild(item);
    });
    el.inputLine.hidden = true;
  }

  function convert() {
    const result = window.ordwell.engine().convertWith(kit.options.current(), current.input);
    current.output = result.output;
    const outputName = OUTPUT_PREFIX + current.name;
    el.title.textContent = outputName;
    el.download.textContent = 'Download ' + outputName;
    el.output.textContent = window.ordwell.decodeText(result.output);
    el.log.textContent = result.log;
    showNotes(result.notes);
    el.result.hidden = false;
  }

  function take(name, bytes) {
    current.name = kit.baseName(name);
    current.input = bytes;
    current.inputLines = null;
    return kit.options.ready.then(() => {
      convert();
      kit.setStatus(el.status, 'Tidied ' + current.name + ' (' + bytes.length + ' bytes).');
    }).catch((error) => kit.setStatus(el.status, 'Could not tidy ' + current.name + ': ' + error.message, true));
  }

  function takeFile(file) {
    return kit.readFile(file).then((bytes) => take(file.name, bytes))
      .catch((error) => kit.setStatus(el.status, 'Could not read ' + file.name + ': ' + error.message, true));
  }

  el.fileInput.addEventListener('change', () => {
    const file = el.fileInput.files[0];
    el.fileInput.value = '';
    if (file) takeFile(file);
  });

  el.pasteButton.addEventListener('click', () => {
    take(PASTED_NAME, new TextEncoder().encode(el.pasteText.value));
  });

  // A file dropped anywhere but on a file field is tidied, rather than the
  // browser leaving the page to show it.
  window.addEventListener('dragover', (event) => {
    event.preventDefault();
    el.dropZone.classList.add('dragging');
  });
  window.addEventListener('dragleave', (event) => {
    if (!event.relatedTarget) el.dropZone.classList.remove('dragging');
  });
  window.addEventListener('drop', (event) => {
    event.preventDefault();
    el.dropZone.classList.remove('dragging');
    const file = event.dataTransfer && event.dataTransfer.files[0];
    if (file) {
      takeFile(file);
      el.section.scrollIntoView({ block: 'start' });
    }
  });

  el.download.addEventListener('click', () => {
    if (current.output) kit.download(current.output, OUTPUT_PREFIX + current.name);
  });

  kit.options.onChange(() => {
    if (current.input) convert();
  });
})();
