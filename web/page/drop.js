// Drag and drop for the whole page. A file dropped on a place that takes
// files (compare A or B, Import) goes there; anywhere else it is tidied,
// rather than the browser leaving the page to show it. Text dragged into a
// text field is left to the browser, which puts it there; text dropped on
// the tidy drop zone is tidied as pasted text. Only one file is taken at a
// time: with several, the first is, and its part of the page says so.
(function () {
  'use strict';

  const kit = window.OrdwellPage;
  const targets = [];
  let fallback = null;
  let highlighted = null;

  // element takes the files dropped on it: take(file, note) where note is
  // '' or the sentence to add to the status (several files dropped);
  // takeText(text), when given, takes dropped text.
  function register(element, take, takeText) {
    const target = { element, take, takeText };
    targets.push(target);
    return target;
  }

  // The target for files dropped anywhere else.
  function registerFallback(element, take, takeText) {
    fallback = register(element, take, takeText);
  }

  function targetAt(node) {
    const element = node instanceof Element ? node : node && node.parentElement;
    const found = element && targets.find((target) => target !== fallback && target.element.contains(element));
    return found || fallback;
  }

  const carriesFiles = (event) => Boolean(event.dataTransfer) &&
    Array.from(event.dataTransfer.types || []).includes('Files');

  const isTextField = (node) => node instanceof Element &&
    (node.closest('textarea') !== null || node.closest('input[type="text"]') !== null);

  function highlight(target) {
    if (highlighted === target) return;
    if (highlighted) highlighted.element.classList.remove('dragging');
    highlighted = target;
    if (highlighted) highlighted.element.classList.add('dragging');
  }

  function severalNote(count, name) {
    return count > 1 ? count + ' files were dropped: only the first, ' + name + ', is taken.' : '';
  }

  window.addEventListener('dragover', (event) => {
    if (!carriesFiles(event) && isTextField(event.target)) {
      highlight(null);
      return;
    }
    event.preventDefault();
    highlight(targetAt(event.target));
  });

  window.addEventListener('dragleave', (event) => {
    if (!event.relatedTarget) highlight(null);
  });

  window.addEventListener('drop', (event) => {
    highlight(null);
    const files = event.dataTransfer ? event.dataTransfer.files : null;
    if (!files || files.length === 0) {
      // The browser puts text into the field it was dropped on.
      if (isTextField(event.target)) return;
      event.preventDefault();
      const target = targetAt(event.target);
      const text = event.dataTransfer && event.dataTransfer.getData('text/plain');
      if (text && target && target.takeText && target.element.contains(event.target)) target.takeText(text);
      return;
    }
    event.preventDefault();
    const target = targetAt(event.target);
    if (!target) return;
    const file = files[0];
    target.take(file, severalNote(files.length, kit.baseName(file.name)));
  });

  kit.drops = { register, registerFallback };
})();
