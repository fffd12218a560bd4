// Helpers that the page's parts share: reading a picked or dropped file,
// handing bytes to the player as a download, status lines, sizes and
// counts as the page writes them.
(function () {
  'use strict';

  function readFile(file) {
    return file.arrayBuffer().then((buffer) => new Uint8Array(buffer));
  }

  // The bytes as they are: no text conversion, no added line ends.
  function download(bytes, name) {
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    link.hidden = true;
    document.body.appendChild(link);
    link.click();
    link.remove();
    // The download has taken its copy once the click has been handled.
    setTimeout(() => URL.revokeObjectURL(url), 0);
  }

  function setStatus(element, text, isError) {
    element.textContent = text;
    element.classList.toggle('error', Boolean(isError));
  }

  // The file name without any folder a browser may put in front.
  function baseName(name) {
    return String(name).split(/[\\/]/).pop() || 'config.cfg';
  }

  // 1234567 as "1,234,567", whatever the browser's language.
  function count(value) {
    return value.toLocaleString('en-US');
  }

  function size(bytes) {
    if (bytes < 1000) return bytes + (bytes === 1 ? ' byte' : ' bytes');
    if (bytes < 1000 * 1000) return (bytes / 1000).toFixed(1) + ' KB';
    return (bytes / (1000 * 1000)).toFixed(1) + ' MB';
  }

  // A file field opens its chooser with Enter too, as a button does (the
  // browser's own field does so in some browsers only).
  document.addEventListener('keydown', (event) => {
    const field = event.target;
    if (event.key !== 'Enter' || !(field instanceof HTMLInputElement) || field.type !== 'file') return;
    event.preventDefault();
    field.click();
  });

  window.OrdwellPage = { readFile, download, setStatus, baseName, count, size };

  window.ordwell.ready.then(() => {
    document.getElementById('version').textContent = window.ordwell.version;
  });
})();
