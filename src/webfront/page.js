// The page around the game (emscripten's --pre-js): the command line from the address, one tab at a
// time playing the save, the save folder kept in the browser's storage, the browser's back as the
// game's back key, sound let out at the first tap, and window.furrow for tests.
(function () {
  const status = document.getElementById('status');
  const show = (text) => { status.textContent = text; status.style.display = text ? 'block' : 'none'; };
  const elsewhere = document.getElementById('elsewhere');
  let elsewhereLines = [];
  // The page's message over the game, such as "Furrow is open in another tab.": lines of the game's
  // pixel font on its panel, drawn from the packed art once it is there, and meanwhile (and for
  // screen readers) the same lines as the page's text on a panel of the same colours.
  const showElsewhere = (lines) => {
    elsewhereLines = lines;
    const panel = document.createElement('div');
    panel.replaceChildren(...lines.map((line) => Object.assign(document.createElement('p'), {textContent: line})));
    elsewhere.replaceChildren(panel);
    elsewhere.hidden = !lines.length;
    const drawWhenLoaded = (tries) => {
      if (elsewhereLines !== lines || !lines.length) return;
      const picture = pixelPanel(lines);
      if (picture) {
        panel.className = 'unseen';
        elsewhere.append(picture);
      } else if (tries > 0) {
        setTimeout(() => drawWhenLoaded(tries - 1), 100);
      }
    };
    drawWhenLoaded(50);
  };
  window.addEventListener('resize', () => { if (elsewhereLines.length) showElsewhere(elsewhereLines); });

  // The sprites and palette of a packed art file (assets/art/*.pxa): {colours, sprites}, each sprite
  // {width, height, rows}; null while the assets are not yet unpacked.
  function readArt(name, into) {
    let text;
    try { text = FS.readFile('/assets/art/' + name, {encoding: 'utf8'}); } catch (e) { return null; }
    const art = into || {colours: new Map(), sprites: new Map()};
    const lines = text.split('\n');
    for (let i = 0; i < lines.length; ++i) {
      const words = lines[i].trim().split(/\s+/);
      if (words[0] === 'include' && !readArt(words[1], art)) return null;
      if (words[0] === 'color' && words[1] && /^#[0-9a-fA-F]{6}/.test(words[2])) art.colours.set(words[1], words[2].slice(0, 7));
      const size = words[0] === 'sprite' && /^(\d+)x(\d+)$/.exec(words[2] || '');
      if (size) {
        const height = Number(size[2]);
        art.sprites.set(words[1], {width: Number(size[1]), height, rows: lines.slice(i + 1, i + 1 + height)});
        i += height;
      }
    }
    return art;
  }

  // The lines in the game's pixel font (font/<code> sprites, a pixel between letters and between
  // lines, a line wrapped where it would not fit) on the game's panel (ui/panel, its 9-pixel rim kept
  // and its middle repeated), as a canvas scaled by whole pixels; null while the art is not there.
  function pixelPanel(lines) {
    const font = readArt('font.pxa');
    const ui = readArt('ui.pxa');
    const panel = ui && ui.sprites.get('ui/panel');
    if (!font || !panel) return null;
    const kInk = '#3b2414', kRim = 9, kPadX = 9, kPadY = 6, kLine = 10, kParagraph = 4;
    const scale = Math.max(2, Math.min(4, Math.floor(Math.min(innerWidth / 160, innerHeight / 90))));
    const glyph = (c) => font.sprites.get('font/' + c.codePointAt(0)) || font.sprites.get('font/65533');
    const widthOf = (line) => [...line].reduce((w, c) => w + (glyph(c) ? glyph(c).width + 1 : 0), -1);
    const most = Math.floor(0.92 * innerWidth / scale) - 2 * (kRim + kPadX);
    const laid = [];  // {text, y}
    let y = 0;
    lines.forEach((paragraph, n) => {
      if (n > 0) y += kParagraph;
      let line = '';
      for (const word of paragraph.split(' ')) {
        const joined = line ? line + ' ' + word : word;
        if (line && widthOf(joined) > most) {
          laid.push({text: line, y});
          y += kLine;
          line = word;
        } else {
          line = joined;
        }
      }
      laid.push({text: line, y});
      y += kLine;
    });
    const inner = Math.max(...laid.map((l) => widthOf(l.text)));
    const width = inner + 2 * (kRim + kPadX), height = y - 1 + 2 * (kRim + kPadY);
    const picture = document.createElement('canvas');
    picture.width = width;
    picture.height = height;
    const g = picture.getContext('2d');
    // A glyph's ink in the ink's colour.
    const plot = (sprite, x, y) => {
      g.fillStyle = kInk;
      sprite.rows.forEach((row, dy) => [...row].forEach((c, dx) => { if (c !== '.') g.fillRect(x + dx, y + dy, 1, 1); }));
    };
    // The panel: its middle column and row repeated out to the size, the rim around them kept.
    const fromPanel = (c) => ui.colours.get(c) || '#000000';
    const column = (x) => (x < kRim ? x : x >= width - kRim ? x - width + panel.width : kRim + (x - kRim) % (panel.width - 2 * kRim));
    const row = (y) => (y < kRim ? y : y >= height - kRim ? y - height + panel.height : kRim + (y - kRim) % (panel.height - 2 * kRim));
    for (let y = 0; y < height; ++y)
      for (let x = 0; x < width; ++x) {
        const c = panel.rows[row(y)][column(x)];
        if (c === '.') continue;
        g.fillStyle = fromPanel(c);
        g.fillRect(x, y, 1, 1);
      }
    for (const line of laid) {
      let x = kRim + kPadX + Math.floor((inner - widthOf(line.text)) / 2);
      for (const c of line.text) {
        const sprite = glyph(c);
        if (!sprite) continue;
        plot(sprite, x, kRim + kPadY + line.y);
        x += sprite.width + 1;
      }
    }
    picture.style.width = width * scale + 'px';
    picture.style.height = height * scale + 'px';
    return picture;
  }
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

  // Only one tab of the browser plays the save at a time: two that both loaded it would each write
  // their own world back, and the last to save would erase the other's days. The tab that plays
  // holds a lock named for the save while it is open; a tab opened beside it neither reads nor
  // writes the save, says the game is open elsewhere and waits for the lock, then loads the save as
  // the other tab left it. A page has Web Locks only where it counts as secure (https, or this
  // machine itself); elsewhere, as on a phone that opens `make serve-web`'s address over plain
  // HTTP, a lease in localStorage stands in for the lock (lockWithLease).
  const kLockName = 'furrow-save';
  const kWaitingLines = ['Furrow is open in another tab.', 'It starts here once that tab is closed.'];
  let tab = null;          // the hold on the save: {held(), release()}
  let turn = 'deciding';   // then 'waiting' for another tab, 'playing', or 'stopped' for another

  // The lock through Web Locks, held until release(); `waiting` is called when another tab holds it,
  // `granted` once it is this tab's.
  function lockWithWebLocks(waiting, granted) {
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    const keep = () => { granted(); return held; };
    // A request the browser refuses (a page whose origin has no storage) leaves the game unguarded.
    const refused = (error) => {
      console.error('furrow: this tab could not learn whether another plays the save: ' + error);
      granted();
    };
    navigator.locks.request(kLockName, {ifAvailable: true}, (lock) => {
      if (lock) return keep();
      waiting();
      navigator.locks.request(kLockName, keep).catch(refused);
      return undefined;
    }).catch(refused);
    return {held: () => true, release: () => release()};
  }

  // The lock as a lease in localStorage, for pages without Web Locks: the holder writes its name and
  // the time every two seconds, answers at once a newcomer's question (a storage event reaches a
  // tab in the background, whose timers the browser slows) and gives the lease up when the page
  // goes. A newcomer that hears no answer from a lease's holder takes the lease over; should that
  // holder come back (a phone had frozen its tab), it finds the lease gone and stops writing.
  function lockWithLease(waiting, granted, lost) {
    const key = 'furrow-tab', askKey = 'furrow-tab-ask';
    const kRefresh = 2000, kFresh = 8000, kAnswer = 700, kRetry = 3000;
    const me = Math.random().toString(36).slice(2) + Date.now().toString(36);
    const read = () => { try { return JSON.parse(localStorage.getItem(key)); } catch (e) { return null; } };
    const mine = () => { const lease = read(); return !!lease && lease.id === me; };
    const put = (name, value) => { try { localStorage.setItem(name, value); } catch (e) { /* storage full */ } };
    const renew = () => put(key, JSON.stringify({id: me, at: Date.now()}));
    let holding = false, waited = false, heartbeat = 0, retry = 0;
    const takeOver = () => {
      renew();
      // Two newcomers at once both write; the one whose name stayed takes it.
      setTimeout(() => {
        if (!mine()) return wait();
        holding = true;
        heartbeat = setInterval(() => (mine() ? renew() : loseIt()), kRefresh);
        granted();
      }, 150);
    };
    const wait = () => {
      if (!waited) waiting();
      waited = true;
      clearTimeout(retry);
      retry = setTimeout(ask, kRetry);
    };
    const ask = () => {
      const lease = read();
      if (!lease) return takeOver();
      put(askKey, String(Date.now()));
      setTimeout(() => {
        const now = read();
        // A holder that is there has answered by renewing the lease.
        if (now && now.id !== me && now.at >= Date.now() - kFresh) wait();
        else takeOver();
      }, kAnswer);
    };
    const loseIt = () => {
      if (!holding) return;
      holding = false;
      clearInterval(heartbeat);
      lost();
    };
    window.addEventListener('storage', (event) => {
      if (holding && (event.key === askKey || event.key === key)) {
        if (!mine()) loseIt();
        else if (event.key === askKey) renew();
      } else if (!holding && waited && event.key === key && event.newValue === null) {
        clearTimeout(retry);  // the holder has gone
        ask();
      }
    });
    const release = () => {
      if (holding && mine()) localStorage.removeItem(key);
      holding = false;
      clearInterval(heartbeat);
    };
    // A page kept in the back-and-forward cache gave its lease up on the way; coming back, it has
    // stopped (its writes would go nowhere).
    window.addEventListener('pagehide', () => {
      const had = holding;
      release();
      if (had) window.addEventListener('pageshow', (event) => { if (event.persisted) lost(); }, {once: true});
    });
    ask();
    return {held: () => holding && mine(), release};
  }

  // A page without Web Locks and without a localStorage it can write (storage turned off or full)
  // plays unguarded.
  function canWriteLocalStorage() {
    try {
      localStorage.setItem('furrow-probe', '1');
      localStorage.removeItem('furrow-probe');
      return true;
    } catch (e) {
      return false;
    }
  }

  // Before the save is read: waits for this tab's turn, then reads it (a step of emscripten's preRun).
  function takeTurnThenMount() {
    addRunDependency('furrow-tab');
    const waiting = () => {
      turn = 'waiting';
      show('');
      showElsewhere(kWaitingLines);
    };
    const granted = () => {
      if (turn === 'playing') return;
      turn = 'playing';
      showElsewhere([]);
      show('Loading Furrow…');
      mountSave();
      removeRunDependency('furrow-tab');
    };
    const lost = () => {
      turn = 'stopped';
      if (Module['furrowAudio']) Module['furrowAudio'].context.suspend();
      showElsewhere(['Furrow was opened in another tab, so this one has stopped.', 'Reload the page to play here.']);
      const stop = () => (Module['furrowRunning'] ? Module['pauseMainLoop']() : setTimeout(stop, 100));
      stop();
    };
    if (navigator.locks && navigator.locks.request) tab = lockWithWebLocks(waiting, granted);
    else if (canWriteLocalStorage()) tab = lockWithLease(waiting, granted, lost);
    else granted();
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
    // A tab that lost the save to another writes nothing more (taken as written, so never retried).
    if (tab && !tab.held()) return true;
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
  Module['preRun'].push(() => FS.chdir('/'), takeTurnThenMount);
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
  // The game has closed: what it last wrote reaches the browser's storage, and then another tab may
  // play.
  Module['furrowEnded'] = () => {
    show('Furrow has closed. Reload the page to play again.');
    const handOver = () => {
      if (writing) return setTimeout(handOver, 50);
      if (tab && !tab.held()) return undefined;
      writing = true;
      FS.syncfs(false, (error) => {
        writing = false;
        if (error) console.error('furrow: the save could not be written to the browser\'s storage: ' + error);
        if (tab) tab.release();
      });
      return undefined;
    };
    handOver();
  };
  Module['setStatus'] = (text) => { if (text) show(text); };
  prepareSound();

  // For tests and measurements.
  window.furrow = {
    // A question to the game (app/WebLoop.cpp lists them), its answer as a value.
    ask: (question, argument) =>
      JSON.parse(Module['ccall']('furrow_web_ask', 'string', ['string', 'string'], [question, argument || ''])),
    dump: () => window.furrow.ask('dump'),
    saves: () => Module['furrowSaves'],
    // Whether this tab plays the save ('playing'), waits for another tab to close ('waiting'), or
    // has given it up to another ('stopped'); 'deciding' before it knows.
    turn: () => turn,
    // Every change of the save has reached the browser's storage.
    saved: () => !writing && !Module['_furrow_web_save_changed'](),
    // Frames drawn, and their time in ms: all of it (scene to canvas) and the canvas's part.
    drawStats: () => ({frames: Module['_furrow_web_drawn_frames'](), ms: Module['_furrow_web_draw_ms_total'](),
                       canvasMs: Module['furrowCanvasMs'] || 0}),
  };
})();
