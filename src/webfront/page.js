// The page around the game (emscripten's --pre-js): the command line from the address, the save
// folder kept in the browser's storage, the browser's back as the game's back key, sound let out at
// the first tap, and window.furrow for tests.
(function () {
  const status = document.getElementById('status');
  const show = (text) => { status.textContent = text; status.style.display = text ? 'block' : 'none'; };
  const saveFolder = '/save';

  // The address's query is the command line: index.html?--scene=MainLevel&--seed=3 passes
  // "--scene MainLevel --seed 3"; a key without a value ("?--help") passes the key alone.
  function commandLine() {
    const args = ['--data-dir', saveFolder];
    if (navigator.maxTouchPoints > 0 || 'ontouchstart' in window) args.push('--touch');
    new URLSearchParams(location.search).forEach((value, key) => {
      args.push(key);
      if (value !== '') args.push(value);
    });
    return args;
  }

  // The save folder lives on IndexedDB: its files are read into memory before the game starts.
  function mountSave() {
    FS.mkdir(saveFolder);
    FS.mount(IDBFS, {}, saveFolder);
    addRunDependency('furrow-save');
    FS.syncfs(true, (error) => {
      if (error) console.error('furrow: the save could not be read from the browser\'s storage: ' + error);
      removeRunDependency('furrow-save');
    });
  }

  // The folder's changed files written back in one IndexedDB transaction, one write at a time
  // (src/webfront/WebStorage asks after a frame that changed them).
  let writing = false;
  Module['furrowSaves'] = 0;
  Module['furrowWriteBack'] = () => {
    if (writing) return false;
    writing = true;
    FS.syncfs(false, (error) => {
      writing = false;
      if (error) {
        console.error('furrow: the save could not be written to the browser\'s storage (tried again soon): ' + error);
        Module['furrowWriteFailures'] = (Module['furrowWriteFailures'] || 0) + 1;
      } else {
        Module['furrowSaves']++;
      }
    });
    return true;
  };

  // The browser's back is the phone's back key: the page keeps one step of history of its own to
  // take it, and counts the presses for the game (src/webfront/WebInput).
  function takeBackButton() {
    Module['furrowBackPresses'] = 0;
    history.pushState({furrow: true}, '');
    window.addEventListener('popstate', () => {
      Module['furrowBackPresses']++;
      history.pushState({furrow: true}, '');
    });
  }

  // Browsers let no sound out before the first tap or key; the context waits for it.
  function prepareSound() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    const context = new Context();
    const audio = {context: context, buffers: new Map(), voices: new Map()};
    // Plays `buffer` from `offset` seconds through the voice's gain, in place of what the voice
    // played (src/webfront/library.js).
    audio.start = (voice, entry, buffer, loop, offset) => {
      const source = context.createBufferSource();
      source.buffer = buffer;
      source.loop = loop;
      source.connect(entry.gain);
      source.onended = () => { if (audio.voices.get(voice) === entry) audio.voices.delete(voice); };
      entry.source = source;
      entry.started = context.currentTime;
      const old = voice && audio.voices.get(voice);
      if (old && old !== entry) {
        old.source.onended = null;
        if (!old.paused) old.source.stop();
      }
      if (voice) audio.voices.set(voice, entry);
      source.start(0, offset);
    };
    Module['furrowAudio'] = audio;
    const wake = () => { if (context.state !== 'running') context.resume(); };
    for (const type of ['touchend', 'mousedown', 'keydown']) window.addEventListener(type, wake, true);
  }

  Module['canvas'] = document.getElementById('canvas');
  Module['arguments'] = commandLine();
  // The game looks for its assets beside the working directory; they are packed at /assets.
  // (pushed: the packed assets' loader is on the list already)
  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(() => FS.chdir('/'), mountSave);
  Module['onRuntimeInitialized'] = () => {
    takeBackButton();
    show('');
  };
  Module['print'] = (text) => console.log(text);
  // Until the game runs, what it says is all there is to see: a bad address or a damaged save.
  Module['printErr'] = (text) => {
    console.error(text);
    if (!Module['furrowRunning']) show(text);
  };
  Module['onAbort'] = (what) => show('Furrow stopped: ' + what);
  Module['furrowEnded'] = () => show('Furrow has closed. Reload the page to play again.');
  Module['setStatus'] = (text) => { if (text) show(text); };
  prepareSound();

  // For tests and measurements.
  window.furrow = {
    // A question to the game (app/WebLoop.cpp lists them), its answer as a value.
    ask: (question, argument) =>
      JSON.parse(Module['ccall']('furrow_web_ask', 'string', ['string', 'string'], [question, argument || ''])),
    dump: () => window.furrow.ask('dump'),
    saves: () => Module['furrowSaves'],
    // Every change of the save has reached the browser's storage.
    saved: () => !writing && !Module['_furrow_web_save_changed'](),
    // Frames drawn, and their time in ms: all of it (scene to canvas) and the canvas's part.
    drawStats: () => ({frames: Module['_furrow_web_drawn_frames'](), ms: Module['_furrow_web_draw_ms_total'](),
                       canvasMs: Module['furrowCanvasMs'] || 0}),
  };
})();
