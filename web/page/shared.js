// Helpers that the page's parts share: reading a picked or dropped file,
// handing bytes to the player as a download, status lines.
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

  window.OrdwellPage = { readFile, download, setStatus, baseName };

  window.ordwell.ready.then(() => {
    document.getElementById('version').textContent = window.ordwell.version;
  });
})();
