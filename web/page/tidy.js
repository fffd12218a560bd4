// Tidying one config: picked, dropped or pasted; the new config beside the
// log and the notes, its download under the programs' output name, and a
// copy of its text. The conversion runs in a worker with a progress line
// and Cancel, so a config of many megabytes leaves the page usable.
(function () {
  'use strict';

  const kit = window.OrdwellPage;
  const PASTED_NAME = 'config.cfg';
  const OUTPUT_PREFIX = 'a_';
  // Lines shown around the input line of a note.
  const CONTEXT_LINES = 2;
  // Notes shown as buttons; a config of junk can have millions.
  const NOTE_LIMIT = 1000;
  // A quick conversion shows no progress line; a slow one shows it after
  // this long, then counts the seconds.
  const PROGRESS_DELAY_MS = 300;
  const PROGRESS_TICK_MS = 1000;
  // Changes typed into Options are taken together once the typing pauses.
  const OPTIONS_PAUSE_MS = 150;
  // Lines of the new config shown in the pane: a page holding millions of
  // lines of text takes many seconds to lay them out. Download and Copy
  // have the whole config.
  const OUTPUT_PREVIEW_LINES = 5000;

  const el = {
    section: document.getElementById('tidy'),
    dropZone: document.getElementById('drop-zone'),
    fileInput: document.getElementById('config-file'),
    paste: document.getElementById('paste'),
    pasteText: document.getElementById('paste-text'),
    pasteButton: document.getElementById('paste-tidy'),
    status: document.getElementById('tidy-status'),
    progress: document.getElementById('tidy-progress'),
    progressText: document.getElementById('tidy-progress-text'),
    progressBar: document.querySelector('#tidy-progress progress'),
    cancel: document.getElementById('tidy-cancel'),
    result: document.getElementById('result'),
    title: document.getElementById('result-title'),
    download: document.getElementById('download'),
    copy: document.getElementById('copy'),
    output: document.getElementById('output'),
    outputMore: document.getElementById('output-more'),
    log: document.getElementById('log'),
    notesSummary: document.getElementById('notes-summary'),
    notesMore: document.getElementById('notes-more'),
    notes: document.getElementById('notes'),
    inputLine: document.getElementById('input-line'),
    inputLineTitle: document.getElementById('input-line-title'),
    inputLines: document.getElementById('input-lines'),
  };

  const runner = new kit.ConvertRunner();

  // The config being shown: its name and bytes, and the last result.
  const current = { name: null, input: null, output: null, outputText: null, inputLines: null };
  // Counts the conversions asked for (a config taken, an option changed): a
  // result is shown only while it belongs to the latest, so the page never
  // shows a config tidied with options that are no longer on screen.
  const asked = { latest: 0 };
  // sort: the last report of a long sort in the worker ({ placed, total }).
  const progress = { delay: 0, tick: 0, started: 0, sort: null };
  let optionsPause = 0;

  // The engine ends a line at CR LF, at a lone LF and at a lone CR; the
  // line numbers of the notes count the same way.
  function splitLines(text) {
    return text.split(/\r\n|\n|\r/);
  }

  function describe(note) {
    const wins = note.kind === 'replaced' && note.byLine ? ' (line ' + note.byLine + ' wins)' : '';
    return note.line + ': ' + note.kind + ': ' + note.text + wins;
  }

  function markChosen(button) {
    el.notes.querySelectorAll('[aria-current]').forEach((chosen) => chosen.removeAttribute('aria-current'));
    button.setAttribute('aria-current', 'true');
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
    el.inputLines.scrollLeft = 0;
    el.inputLines.focus();
  }

  function showNotes(result) {
    el.notes.textContent = '';
    const lines = result.noteLines;
    const comments = result.commentLinesLeftOut || 0;
    const commentText = comments === 0 ? ''
      : ' ' + kit.count(comments) + (comments === 1 ? ' comment line' : ' comment lines') + ' left out.';
    el.notesSummary.textContent = (lines === 0
      ? 'Every line came through as written.'
      : kit.count(lines) + (lines === 1 ? ' line' : ' lines') +
        ' not kept as written. Choose one to see it in the input.') + commentText;
    // Where the notes not shown are, truthfully: --report lists what the
    // engine listed; lines past its cap are only counted.
    const rest = result.noteCount - result.notes.length;
    const unlisted = result.unlistedLines || 0;
    const reported = unlisted > 0
      ? ' (ordwell-cli --report lists the first ' + kit.count(lines - unlisted) + ' noted lines; ' +
        kit.count(unlisted) + ' more are counted but not listed).'
      : ' (ordwell-cli --report lists them all).';
    el.notesMore.textContent = rest > 0 || unlisted > 0
      ? 'The first ' + kit.count(result.notes.length) + ' notes are shown; ' + kit.count(rest) +
        (rest === 1 ? ' more is' : ' more are') + ' not' + reported
      : '';
    el.notesMore.hidden = rest <= 0 && unlisted <= 0;
    const items = document.createDocumentFragment();
    result.notes.forEach((note) => {
      const item = document.createElement('li');
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'note kind-' + note.kind.replace(/ /g, '-');
      button.textContent = describe(note);
      button.addEventListener('click', () => {
        markChosen(button);
        showInputLine(note.line);
      });
      item.appendChild(button);
      items.appendChild(item);
    });
    el.notes.appendChild(items);
    el.inputLine.hidden = true;
  }

  // The first lines of text, and how many lines it has in all.
  function preview(text, limit) {
    let lines = 0;
    let cut = text.length;
    for (let at = text.indexOf('\n'); at !== -1; at = text.indexOf('\n', at + 1)) {
      lines++;
      if (lines === limit) cut = at + 1;
    }
    if (cut < text.length && !text.endsWith('\n')) lines++;
    return { text: text.slice(0, cut), lines, whole: cut === text.length };
  }

  function showResult(result) {
    current.output = result.output;
    current.outputText = window.ordwell.decodeText(result.output);
    const outputName = OUTPUT_PREFIX + current.name;
    el.title.textContent = outputName;
    el.download.textContent = 'Download ' + outputName;
    const shown = preview(current.outputText, OUTPUT_PREVIEW_LINES);
    el.output.textContent = shown.text;
    el.outputMore.textContent = shown.whole ? ''
      : 'The first ' + kit.count(OUTPUT_PREVIEW_LINES) + ' of ' + kit.count(shown.lines) +
        ' lines are shown; Download and Copy have the whole config.';
    el.outputMore.hidden = shown.whole;
    el.log.textContent = result.log;
    showNotes(result);
    el.result.hidden = false;
  }

  function showProgress() {
    const seconds = Math.floor((performance.now() - progress.started) / 1000);
    let text = 'Tidying ' + current.name + ' (' + kit.size(current.input.length) + ')… ' + seconds + ' s';
    const sort = progress.sort;
    if (sort) {
      text += '. Sorting ' + kit.count(sort.total) + ' keys: ' + Math.floor((sort.placed * 100) / sort.total) + '%';
      el.progressBar.max = sort.total;
      el.progressBar.value = sort.placed;
    } else {
      // Indeterminate until a long sort gives a measure.
      el.progressBar.removeAttribute('value');
    }
    el.progressText.textContent = text;
    el.cancel.hidden = !runner.cancellable;
    el.progress.hidden = false;
  }

  function setBusy(busy) {
    clearTimeout(progress.delay);
    clearInterval(progress.tick);
    el.download.disabled = busy;
    el.copy.disabled = busy;
    el.result.setAttribute('aria-busy', String(busy));
    if (busy) {
      progress.started = performance.now();
      progress.sort = null;
      progress.delay = setTimeout(() => {
        showProgress();
        progress.tick = setInterval(showProgress, PROGRESS_TICK_MS);
      }, PROGRESS_DELAY_MS);
    } else {
      el.progress.hidden = true;
    }
  }

  // note: '' or a sentence for the status line after the result.
  function convert(note) {
    clearTimeout(optionsPause);
    const ask = ++asked.latest;
    const name = current.name;
    const input = current.input;
    setBusy(true);
    const sortProgress = (placed, total) => {
      progress.sort = { placed, total };
      if (!el.progress.hidden) showProgress();
    };
    return runner.run(input, kit.options.fields(), NOTE_LIMIT, sortProgress).then((result) => {
      // Options changed while it ran: the run they start is pending.
      if (ask !== asked.latest) return;
      setBusy(false);
      showResult(result);
      kit.setStatus(el.status, ['Tidied ' + name + ' (' + kit.count(input.length) + ' bytes).', note]
        .filter(Boolean).join(' '));
    }, (error) => {
      if (error instanceof kit.Stopped && error.reason === 'superseded') return;
      if (ask !== asked.latest && !(error instanceof kit.Stopped)) return;
      setBusy(false);
      // What is shown no longer belongs to this config or these options.
      el.result.hidden = true;
      current.output = null;
      if (error instanceof kit.Stopped) {
        kit.setStatus(el.status, 'Cancelled: ' + name + ' was not tidied.');
      } else {
        kit.setStatus(el.status, 'Could not tidy ' + name + ': ' + error.message, true);
      }
    });
  }

  function take(name, bytes, note) {
    current.name = kit.baseName(name);
    current.input = bytes;
    current.inputLines = null;
    current.output = null;
    el.result.hidden = true;
    kit.setStatus(el.status, '');
    return kit.options.ready.then(() => convert(note))
      .catch((error) => kit.setStatus(el.status, 'Could not tidy ' + current.name + ': ' + error.message, true));
  }

  function takeFile(file, note) {
    return kit.readFile(file).then((bytes) => take(file.name, bytes, note))
      .catch((error) => kit.setStatus(el.status, 'Could not read ' + file.name + ': ' + error.message, true));
  }

  function takePasted(text) {
    return take(PASTED_NAME, new TextEncoder().encode(text), '');
  }

  function copyOutput() {
    if (current.outputText === null || current.output === null) return Promise.resolve();
    const done = () => kit.setStatus(el.status, 'Copied the text of ' + OUTPUT_PREFIX + current.name + '.');
    const byWriteText = navigator.clipboard && navigator.clipboard.writeText
      ? navigator.clipboard.writeText(current.outputText)
      : Promise.reject(new Error('no clipboard'));
    return byWriteText.then(done, () => {
      // Older browsers and pages from disk: copy the selected pane.
      const selection = window.getSelection();
      selection.selectAllChildren(el.output);
      const copied = document.execCommand('copy');
      selection.removeAllRanges();
      if (copied) {
        done();
      } else {
        kit.setStatus(el.status, 'This browser did not allow copying: select the new config and copy it.', true);
      }
    });
  }

  el.fileInput.addEventListener('change', () => {
    const file = el.fileInput.files[0];
    el.fileInput.value = '';
    if (file) takeFile(file, '');
  });

  el.pasteButton.addEventListener('click', () => takePasted(el.pasteText.value));

  // Anything dropped outside the places that take files of their own.
  kit.drops.registerFallback(el.dropZone, (file, note) => {
    takeFile(file, note);
    el.section.scrollIntoView({ block: 'start' });
  }, (text) => {
    el.paste.open = true;
    el.pasteText.value = text;
    takePasted(text);
  });

  el.cancel.addEventListener('click', () => {
    clearTimeout(optionsPause);
    // The run reports its own end; with none under way only the pause
    // after a changed option was waiting.
    if (runner.busy) {
      runner.cancel();
      return;
    }
    setBusy(false);
    el.result.hidden = true;
    current.output = null;
    kit.setStatus(el.status, 'Cancelled: ' + current.name + ' was not tidied.');
  });
  el.download.addEventListener('click', () => {
    if (current.output) kit.download(current.output, OUTPUT_PREFIX + current.name);
  });
  el.copy.addEventListener('click', copyOutput);

  kit.options.onChange(() => {
    if (!current.input) return;
    // Download and Copy wait for the new result from the first keystroke,
    // and a run still going with the old options shows nothing.
    asked.latest++;
    setBusy(true);
    clearTimeout(optionsPause);
    optionsPause = setTimeout(() => convert(''), OPTIONS_PAUSE_MS);
  });

  kit.options.ready.then(() => runner.warmUp());
})();
