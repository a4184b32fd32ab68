// The page's loader. It checks for WebGL 2 first (the game draws with nothing else), fetches the
// game's three files with one progress bar, hands the bytes to the emscripten runtime (so nothing
// is fetched twice), turns the page's query into the game's command line, and shows on the page
// what the game reports on stderr or when it stops, instead of leaving a frozen canvas.
(function () {
  'use strict';

  const WASM = 'thimble.wasm';
  const DATA = 'thimble.data';
  const SCRIPT = 'thimble.js';

  const body = document.body;
  const canvas = document.getElementById('canvas');
  const bar = document.getElementById('bar');
  const barFill = document.getElementById('bar-fill');
  const progressText = document.getElementById('progress');
  const notice = document.getElementById('notice');
  const probe = document.getElementById('inset-probe');

  let running = false; // the game has presented its first frame
  let fatal = false; // the game cannot go on: only a reload helps
  const errorLines = [];

  // ---- the page's query as the game's command line ----

  // ?autoplay&seed=3&garment=Clothes/Jeans&stats. A switch given as =0 or =false is off. Other
  // keys (a link's tracking tags, say) are left out: they are no concern of the game's.
  function argumentsFromQuery(search) {
    const args = [];
    const on = (value) => !/^(0|false|no|off)$/i.test(value);
    for (const [key, value] of new URLSearchParams(search)) {
      if (key === 'autoplay' || key === 'stats') {
        if (on(value)) args.push('--' + key);
      } else if (key === 'seed' || key === 'garment') {
        // Passed as given: the game's own option parser says what is wrong with a bad value.
        args.push('--' + key, value);
      } else {
        console.warn('thimble-page: the query key "' + key + '" means nothing to the game; left out');
      }
    }
    return args;
  }

  // The notch and the gesture bar, in the canvas's backing pixels (top, right, bottom, left).
  function safeInsets() {
    const style = getComputedStyle(probe);
    const ratio = window.devicePixelRatio || 1;
    return [style.paddingTop, style.paddingRight, style.paddingBottom, style.paddingLeft].map(
      (v) => Math.max(0, Math.round((parseFloat(v) || 0) * ratio)));
  }

  // ---- what the page shows ----

  function showMessage(title, text) {
    document.getElementById('message-title').textContent = title;
    document.getElementById('message-text').textContent = text;
    document.getElementById('message-lines').textContent = errorLines.join('\n');
    body.classList.add('stopped');
  }

  function hideMessage() {
    body.classList.remove('stopped');
  }

  function showNotice() {
    // The last few lines; the console has them all.
    notice.textContent = errorLines.slice(-4).join('\n');
    body.classList.add('noticed');
  }

  notice.addEventListener('click', () => body.classList.remove('noticed'));
  document.getElementById('reload').addEventListener('click', () => location.reload());

  function addErrorLine(text) {
    errorLines.push(String(text));
    if (errorLines.length > 40) errorLines.shift();
  }

  // The game cannot go on (an abort, an uncaught exception, a lost graphics context).
  function stop(title, reason) {
    if (reason) addErrorLine(reason);
    if (fatal) {
      document.getElementById('message-lines').textContent = errorLines.join('\n');
      return;
    }
    fatal = true;
    body.classList.remove('noticed');
    showMessage(title, 'Your progress is saved up to the last thing you finished. Reload to play on.');
  }

  // A line the game wrote to stderr. Before the first frame it is why the game did not start (it
  // refuses bad options and unplayable content that way); later the game plays on, and the line is
  // shown without stopping it.
  function reportError(text) {
    addErrorLine(text);
    if (fatal) {
      document.getElementById('message-lines').textContent = errorLines.join('\n');
    } else if (running) {
      showNotice();
    } else {
      showMessage('Thimble could not start', 'The game said why:');
    }
  }

  function gameRunning() {
    if (running) return;
    running = true;
    body.classList.add('running');
    if (!fatal && errorLines.length > 0) {
      // It said something first but started all the same.
      hideMessage();
      showNotice();
    }
    canvas.focus({ preventScroll: true });
  }

  let lastShown = 0;
  function showProgress(loaded, total, force) {
    const now = performance.now();
    if (!force && now - lastShown < 100) return;
    lastShown = now;
    const mb = (n) => (n / 1048576).toFixed(1);
    if (total > 0) {
      bar.classList.remove('unknown');
      barFill.style.width = Math.min(100, (100 * loaded) / total).toFixed(1) + '%';
      progressText.textContent = 'Loading ' + mb(loaded) + ' of ' + mb(total) + ' MB';
    } else {
      bar.classList.add('unknown');
      progressText.textContent = 'Loading ' + mb(loaded) + ' MB';
    }
  }

  // ---- loading ----

  function hasWebGL2() {
    try {
      const gl = document.createElement('canvas').getContext('webgl2');
      if (!gl) return false;
      // Only a probe: give its context back at once rather than hold two.
      const lose = gl.getExtension('WEBGL_lose_context');
      if (lose) lose.loseContext();
      return true;
    } catch (e) {
      return false;
    }
  }

  // The size the body will have once decoded, or 0 when the answer does not say. Content-Length
  // is the size on the wire, which is the compressed one when the server compressed the file; our
  // server then names the decoded size itself.
  function decodedSize(response) {
    const encoding = response.headers.get('Content-Encoding');
    const header = encoding && encoding !== 'identity' ? 'X-Decoded-Length' : 'Content-Length';
    const n = Number(response.headers.get(header));
    return Number.isFinite(n) && n > 0 ? n : 0;
  }

  // Fetches url into an ArrayBuffer, telling `progress` the bytes read so far and the total.
  async function fetchBytes(url, progress) {
    let response;
    try {
      response = await fetch(url);
    } catch (e) {
      throw new Error(url + ' could not be fetched (' + e.message + ')');
    }
    if (!response.ok) throw new Error(url + ': the server answered ' + response.status + ' ' + response.statusText);
    const size = decodedSize(response);
    progress(0, size);
    if (!response.body || !response.body.getReader) {
      const whole = await response.arrayBuffer();
      progress(whole.byteLength, size);
      return whole;
    }
    const reader = response.body.getReader();
    let buffer = new Uint8Array(size);
    let received = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      if (received + value.length > buffer.length) {
        // More than announced (or nothing was): grow by doubling.
        const grown = new Uint8Array(Math.max(buffer.length * 2, received + value.length));
        grown.set(buffer.subarray(0, received));
        buffer = grown;
      }
      buffer.set(value, received);
      received += value.length;
      progress(received, size);
    }
    if (received !== buffer.length) buffer = buffer.slice(0, received);
    return buffer.buffer;
  }

  async function load() {
    if (typeof WebAssembly !== 'object' || !hasWebGL2()) {
      showMessage('Thimble needs WebGL 2',
        'This browser does not offer WebGL 2, which the game draws with. A current browser on a ' +
        'phone or computer has it; on a computer, check that hardware acceleration is turned on.');
      return;
    }
    const args = argumentsFromQuery(location.search);
    const insets = safeInsets();
    if (insets.some((v) => v > 0)) args.push('--safe-insets', insets.join(','));

    const files = [WASM, DATA, SCRIPT];
    const loaded = files.map(() => 0);
    const totals = files.map(() => 0);
    const answered = files.map(() => false);
    const progressOf = (i) => (bytes, total) => {
      answered[i] = true;
      totals[i] = total;
      loaded[i] = bytes;
      const sum = loaded.reduce((a, b) => a + b, 0);
      // A total only once every file has said its size, so that the bar never runs backwards.
      const known = answered.every((a) => a) && totals.every((t) => t > 0);
      showProgress(sum, known ? totals.reduce((a, b) => a + b, 0) : 0, false);
    };
    showProgress(0, 0, true);
    let wasm, data, script;
    try {
      [wasm, data, script] = await Promise.all(files.map((f, i) => fetchBytes(f, progressOf(i))));
    } catch (e) {
      stop('Thimble could not be loaded', e.message);
      return;
    }
    showProgress(loaded.reduce((a, b) => a + b, 0), totals.reduce((a, b) => a + b, 0), true);
    progressText.textContent = 'Starting…';

    canvas.addEventListener('webglcontextlost', (event) => {
      event.preventDefault();
      stop('The graphics stopped', 'the browser took back the WebGL context');
    });

    window.Module = {
      canvas: canvas,
      arguments: args,
      wasmBinary: wasm,
      // The file packager's code asks for its package here before it would fetch it itself.
      getPreloadedPackage: function (name) {
        if (!/thimble\.data$/.test(name) || !data) return null;
        const bytes = data;
        data = null; // the runtime copies it into its file system; keep no second copy
        return bytes;
      },
      print: function (text) {
        console.log(text);
        if (!running && text.startsWith('web: first frame')) gameRunning();
      },
      printErr: function (text) {
        console.error(text);
        // The runner stops its frames after an exception escapes one, and says so in this line.
        if (/^web: the game stopped/.test(text)) stop('Thimble stopped', text);
        else reportError(text);
      },
      onAbort: function (what) {
        stop('Thimble stopped', 'aborted: ' + what);
      },
      onExit: function (code) {
        if (code !== 0) stop('Thimble stopped', 'the game ended with code ' + code);
      },
      // The runtime's own status words ("Running..."): the loader already says where it is.
      setStatus: function () {},
    };
    wasm = null;

    const text = new TextDecoder().decode(script);
    script = null;
    const element = document.createElement('script');
    element.text = text + '\n//# sourceURL=' + SCRIPT;
    document.body.appendChild(element);
  }

  window.addEventListener('error', (event) => {
    stop('Thimble stopped', event.message || String(event.error));
  });
  window.addEventListener('unhandledrejection', (event) => {
    const r = event.reason;
    stop('Thimble stopped', (r && (r.message || String(r))) || 'a promise failed');
  });
  // Safari still pinch-zooms past user-scalable=no without this.
  document.addEventListener('gesturestart', (event) => event.preventDefault());

  // For the game's runner (the insets again after a turn of the phone) and for the tests.
  window.thimblePage = { argumentsFromQuery: argumentsFromQuery, safeInsets: safeInsets };

  load();
})();
