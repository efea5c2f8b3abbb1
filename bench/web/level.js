// The longest frames of the browser build (build/web/index.html, make web) in headless Chromium as a
// phone held sideways: while the menu opens, and from a finger's tap on "New Game" a second later
// until five seconds into the level. A frame is the time between two display refreshes the page saw,
// so whatever holds up the game (loading the level, making its music) is in it. Also when each music
// track reached Web Audio (a page without threads makes them a few milliseconds a refresh).
//   node bench/web/level.js        (make bench-web)
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

const root = path.resolve(__dirname, '..', '..');
const page = path.join(root, 'build', 'web');
const { chromium } = require(path.join(root, 'build', 'web-tools', 'node_modules', 'playwright-core'));
const kTypes = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream'};

// The refreshes' times since the last call, as the page's frames in milliseconds, longest first.
async function framesSince(tab) {
  const frames = await tab.evaluate(() => {
    const t = window.refreshes.splice(0);
    return t.slice(1).map((v, i) => v - t[i]);
  });
  return frames.sort((a, b) => b - a);
}

function report(what, frames) {
  const top = frames.slice(0, 3).map((ms) => ms.toFixed(0)).join(', ');
  console.log(`${what}: longest frames ${top} ms of ${frames.length}`);
}

(async () => {
  if (!fs.existsSync(path.join(page, 'index.html'))) throw new Error('build/web/index.html is missing: make web');
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, 'http://here').pathname;
    const file = path.join(page, name === '/' ? 'index.html' : path.basename(name));
    if (!fs.existsSync(file)) return response.writeHead(404).end();
    response.writeHead(200, {'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream'});
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const chromiumPath = process.env.FURROW_CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
  const browser = await chromium.launch({executablePath: chromiumPath,
                                         args: ['--disable-background-networking', '--disable-component-update']});
  try {
    const context = await browser.newContext({viewport: {width: 960, height: 540}, hasTouch: true, deviceScaleFactor: 1});
    const tab = await context.newPage();
    await tab.addInitScript(() => {
      window.refreshes = [];
      window.tracksAt = [];  // when each clip longer than ten seconds reached Web Audio
      const note = (t) => {
        window.refreshes.push(t);
        const audio = window.Module && Module.furrowAudio;
        const tracks = audio ? [...audio.buffers.values()].filter((b) => b.duration > 10).length : 0;
        while (window.tracksAt.length < tracks) window.tracksAt.push(t);
        requestAnimationFrame(note);
      };
      requestAnimationFrame(note);
    });
    await tab.goto(`http://127.0.0.1:${server.address().port}/`);
    await tab.waitForFunction(() => window.furrow && window.Module && Module.furrowRunning &&
                                    window.furrow.drawStats().frames > 0, null, {timeout: 60000});
    await tab.waitForTimeout(1000);
    report('from the page\'s opening to a second into the menu', await framesSince(tab));
    const at = await tab.evaluate(() => {
      const p = window.furrow.ask('where', 'Canvas/Main/Buttons/NewGame');
      const c = document.getElementById('canvas');
      return [p[0] * c.clientWidth / c.width, p[1] * c.clientHeight / c.height];
    });
    const tapped = await tab.evaluate(() => performance.now());
    await tab.touchscreen.tap(at[0], at[1]);
    await tab.waitForFunction(() => window.furrow.dump().objects.some((o) => o.path === 'HUD/CalendarPanel/YearCounterText'),
                              null, {timeout: 60000, polling: 100});
    await tab.waitForTimeout(5000);
    report('from the tap on "New Game" to five seconds into the level', await framesSince(tab));
    const tracksAt = await tab.evaluate(() => window.tracksAt);
    console.log(`music tracks in Web Audio at ${tracksAt.map((t) => ((t - tapped) / 1000).toFixed(2)).join(', ')} s ` +
                'from the tap');
  } finally {
    await browser.close();
    server.close();
  }
})().catch((e) => {
  console.error(`bench-web: ${e.message}`);
  process.exit(1);
});
