// Comparing two configs by their settings. The engine gives the command
// line's text (a heading per section that differs, "-" lines for A, "+"
// lines for B); the page sets each section out as two columns, an entry
// changed between A and B on one row.
(function () {
  'use strict';

  const kit = window.OrdwellPage;
  const picks = {
    a: { input: document.getElementById('compare-a'), name: document.getElementById('compare-a-name'), file: null },
    b: { input: document.getElementById('compare-b'), name: document.getElementById('compare-b-name'), file: null },
  };
  const runButton = document.getElementById('compare-run');
  const status = document.getElementById('compare-status');
  const result = document.getElementById('compare-result');
  const sectionsView = document.getElementById('compare-sections');
  const textView = document.getElementById('compare-text');

  // A tidy line names its entry in its first quoted text ("bind", "f2",
  // ...); lines for the same entry pair up.
  function entryKey(line) {
    const quoted = /"([^"]*)"/.exec(line);
    return quoted ? quoted[1].toLowerCase() : line.trim();
  }

  function parse(text) {
    const sections = [];
    let section = null;
    text.split(/\r\n|\n/).forEach((line) => {
      if (line.trim() === '') return;
      const side = line[0] === '-' ? 'a' : line[0] === '+' ? 'b' : null;
      if (!side) {
        // "// ** BINDS" reads as "BINDS".
        section = { title: line.replace(/^[\s/*]+/, '').trim() || line.trim(), rows: [], byKey: new Map() };
        sections.push(section);
        return;
      }
      if (!section) {
        section = { title: 'Settings', rows: [], byKey: new Map() };
        sections.push(section);
      }
      const entry = line.slice(1).replace(/^\s+/, '');
      const key = entryKey(entry);
      let row = section.byKey.get(key);
      if (!row || row[side] !== undefined) {
        row = {};
        section.byKey.set(key, row);
        section.rows.push(row);
      }
      row[side] = entry.replace(/\t/g, ' ').replace(/ +/g, ' ').trim();
    });
    return sections;
  }

  function cell(tag, text, className) {
    const element = document.createElement(tag);
    if (className) element.className = className;
    element.textContent = text;
    return element;
  }

  function render(sections, nameA, nameB) {
    sectionsView.textContent = '';
    sections.forEach((section) => {
      const table = document.createElement('table');
      table.className = 'compare-table';
      table.appendChild(cell('caption', section.title));
      const head = document.createElement('tr');
      head.appendChild(cell('th', 'A: ' + nameA)).scope = 'col';
      head.appendChild(cell('th', 'B: ' + nameB)).scope = 'col';
      table.appendChild(document.createElement('thead')).appendChild(head);
      const body = table.appendChild(document.createElement('tbody'));
      section.rows.forEach((row) => {
        const tr = document.createElement('tr');
        tr.appendChild(row.a !== undefined ? cell('td', '- ' + row.a, 'only-a') : cell('td', '', 'none'));
        tr.appendChild(row.b !== undefined ? cell('td', '+ ' + row.b, 'only-b') : cell('td', '', 'none'));
        body.appendChild(tr);
      });
      sectionsView.appendChild(table);
    });
  }

  function choose(which, file) {
    const p = picks[which];
    p.file = file;
    p.name.textContent = file ? kit.baseName(file.name) : 'none chosen';
  }

  // A config is picked, or dropped on its button.
  function pick(which) {
    const p = picks[which];
    p.input.addEventListener('change', () => choose(which, p.input.files[0] || null));
    kit.drops.register(p.input.parentElement, (file, note) => {
      choose(which, file);
      kit.setStatus(status, note);
    });
  }

  function run() {
    if (!picks.a.file || !picks.b.file) {
      kit.setStatus(status, 'Choose both configs first.', true);
      return Promise.resolve();
    }
    const nameA = kit.baseName(picks.a.file.name);
    const nameB = kit.baseName(picks.b.file.name);
    return Promise.all([kit.readFile(picks.a.file), kit.readFile(picks.b.file), kit.options.ready])
      .then(([a, b]) => {
        const compared = window.ordwell.engine().compareWith(kit.options.current(), a, b);
        textView.textContent = compared.text;
        render(parse(compared.text), nameA, nameB);
        result.hidden = compared.same;
        kit.setStatus(status, compared.same
          ? nameA + ' and ' + nameB + ' hold the same settings.'
          : nameA + ' and ' + nameB + ' differ: "-" is in A only or changed in A, "+" in B.');
      })
      .catch((error) => kit.setStatus(status, 'Could not compare: ' + error.message, true));
  }

  pick('a');
  pick('b');
  runButton.addEventListener('click', run);
})();
