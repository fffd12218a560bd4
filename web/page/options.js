// The Options form: the fields of the programs' Options dialog. What is typed
// counts at once, is kept in this browser (localStorage) and can be imported
// and exported as cfg_options.txt, in the bytes the programs read and write.
(function () {
  'use strict';

  const kit = window.OrdwellPage;
  const STORAGE_KEY = 'ordwell.options';
  const OPTIONS_FILE_NAME = 'cfg_options.txt';
  const TEXT_FIELDS = ['intro', 'sets', 'binds', 'aliases', 'prefixes'];
  const FLAG_FIELDS = ['seta', 'noSort', 'noUnbindall', 'keepComments'];
  // The value columns: what is typed counts as the programs read it (2000 is
  // 1024, "12x" is 12), which the field shows once the player leaves it.
  const COLUMN_FIELDS = ['sets', 'binds', 'aliases'];
  // Kept by an older page, before a field was added: the field's default.
  const ADDED_FLAG_DEFAULTS = { keepComments: true };

  const form = document.getElementById('options-form');
  const controls = {
    intro: document.getElementById('opt-intro'),
    sets: document.getElementById('opt-sets'),
    binds: document.getElementById('opt-binds'),
    aliases: document.getElementById('opt-aliases'),
    prefixes: document.getElementById('opt-prefixes'),
    seta: document.getElementById('opt-seta'),
    noSort: document.getElementById('opt-no-sort'),
    noUnbindall: document.getElementById('opt-no-unbindall'),
    keepComments: document.getElementById('opt-keep-comments'),
  };
  const importInput = document.getElementById('options-file');
  const status = document.getElementById('options-status');

  const state = { settings: null, listeners: [] };

  function readForm() {
    const fields = {};
    TEXT_FIELDS.forEach((name) => { fields[name] = controls[name].value; });
    FLAG_FIELDS.forEach((name) => { fields[name] = controls[name].checked; });
    return fields;
  }

  function fillForm(fields) {
    TEXT_FIELDS.forEach((name) => { controls[name].value = fields[name]; });
    FLAG_FIELDS.forEach((name) => { controls[name].checked = fields[name]; });
  }

  function storedFields() {
    try {
      const fields = JSON.parse(localStorage.getItem(STORAGE_KEY));
      Object.keys(ADDED_FLAG_DEFAULTS).forEach((name) => {
        if (fields && typeof fields[name] !== 'boolean') fields[name] = ADDED_FLAG_DEFAULTS[name];
      });
      const complete = fields && TEXT_FIELDS.every((n) => typeof fields[n] === 'string') &&
        FLAG_FIELDS.every((n) => typeof fields[n] === 'boolean');
      return complete ? fields : null;
    } catch (e) {
      return null;
    }
  }

  function store(fields) {
    try {
      localStorage.setItem(STORAGE_KEY, JSON.stringify(fields));
      return true;
    } catch (e) {
      return false;
    }
  }

  // Takes the form into the engine's settings, keeps it, and tells the
  // page's other parts.
  function takeForm() {
    const fields = readForm();
    const next = window.ordwell.engine().settingsFromFields(fields);
    if (state.settings) state.settings.dispose();
    state.settings = next;
    if (!store(fields)) kit.setStatus(status, 'This browser keeps no settings: they last until the page closes.', true);
    state.listeners.forEach((listener) => listener());
  }

  function defaultFields() {
    const defaults = window.ordwell.engine().settingsFromOptions();
    try {
      return defaults.fields();
    } finally {
      defaults.dispose();
    }
  }

  // Why a file that is not an options file is not taken; the programs
  // will not read it as options either.
  const REFUSALS = {
    'not options': ' has no [options] or [prefixes] line, so it is not an options file.',
    empty: ' is empty: it holds no options.',
  };

  // note: '' or a sentence for the status line.
  function importOptions(file, note) {
    const name = kit.baseName(file.name);
    const say = (text, isError) => kit.setStatus(status, [text, note].filter(Boolean).join(' '), isError);
    return kit.readFile(file).then((bytes) => {
      const imported = window.ordwell.engine().settingsFromOptions(bytes);
      try {
        const refusal = REFUSALS[imported.optionsStatus()];
        if (refusal) {
          say('Not imported: ' + name + refusal + ' The options are as they were.', true);
          return;
        }
        fillForm(imported.fields());
      } finally {
        imported.dispose();
      }
      takeForm();
      say('Imported ' + name + '.');
    }).catch((error) => say('Could not read ' + name + ': ' + error.message, true));
  }

  function exportOptions() {
    kit.download(state.settings.optionsFile(), OPTIONS_FILE_NAME);
    kit.setStatus(status, 'Exported ' + OPTIONS_FILE_NAME + '.');
  }

  function start() {
    fillForm(storedFields() || defaultFields());
    takeForm();
    form.addEventListener('input', (event) => {
      // The dialog's prefix field turns capitals into lower case as they are typed.
      if (event.target === controls.prefixes) {
        const field = controls.prefixes;
        const { selectionStart, selectionEnd } = field;
        field.value = field.value.toLowerCase();
        field.setSelectionRange(selectionStart, selectionEnd);
      }
      takeForm();
    });
    form.addEventListener('change', (event) => {
      const name = COLUMN_FIELDS.find((field) => controls[field] === event.target);
      if (!name) return;
      const inUse = state.settings.fields()[name];
      if (controls[name].value === inUse) return;
      controls[name].value = inUse;
      store(readForm());
    });
    form.addEventListener('submit', (event) => event.preventDefault());
    importInput.addEventListener('change', () => {
      const file = importInput.files[0];
      importInput.value = '';
      if (file) importOptions(file, '');
    });
    document.getElementById('options-export').addEventListener('click', exportOptions);
    document.getElementById('options-reset').addEventListener('click', () => {
      fillForm(defaultFields());
      takeForm();
      kit.setStatus(status, 'Default options set.');
    });
  }

  // Anywhere on the Options card: a player aims at the card, not at the
  // Import button (a file dropped on a field goes here too).
  kit.drops.register(document.getElementById('options'), (file, note) => kit.options.ready.then(() => importOptions(file, note)));

  kit.options = {
    // The engine's settings for the form as it stands now.
    current: () => state.settings,
    // The form as it stands now, for a conversion in a worker.
    fields: () => readForm(),
    onChange: (listener) => state.listeners.push(listener),
    ready: window.ordwell.ready.then(start),
  };
})();
