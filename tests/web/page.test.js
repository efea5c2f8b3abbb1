// The game in a phone's browser: the page from build/web (make web) in headless Chromium, served from
// this machine with every other address refused, as a phone held sideways. Fingers' taps start a new
// game from the menu and walk the farmer out of the house to the farm; after the night's save a
// reload of the page continues with the saved day; two fingers zoom; Escape and the browser's back
// are the back key. A second tab of the same browser waits, without touching the save, until the first
// closes, and then plays on from what the first saved; so it does where the page has no Web Locks.
//
// Needs the system's Chromium (Debian's chromium; FURROW_CHROMIUM names another) and playwright-core
// from build/web-tools (make web installs it). The screenshot of the farm is written to
// build/web-test/farm.png (FURROW_WEB_SCREENSHOT names another file, such as docs/web-farm.png).
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

const root = path.resolve(__dirname, '..', '..');
const page = path.join(root, 'build', 'web');
const { chromium } = require(path.join(root, 'build', 'web-tools', 'node_modules', 'playwright-core'));

const kTypes = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream'};

// Serves build/web on a free loopback port; answers the server and its origin.
async function servePage() {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://here').pathname);
    const file = path.join(page, name === '/' ? 'index.html' : name);
    if (!file.startsWith(page + path.sep) || !fs.existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream'});
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {server, origin: `http://127.0.0.1:${server.address().port}`};
}

function chromiumPath() {
  if (process.env.FURROW_CHROMIUM) return process.env.FURROW_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch (e) { /* not this one */ }
  }
  throw new Error('no Chromium on PATH: install Debian\'s chromium (scripts/setup does) or set FURROW_CHROMIUM');
}

// A phone held sideways: a touch screen, so the page plays with fingers. `withoutWebLocks`: a page
// served where it counts as insecure (plain HTTP to another machine), which has no navigator.locks.
async function openPhone(browser, origin, {withoutWebLocks = false} = {}) {
  const context = await browser.newContext({viewport: {width: 960, height: 540}, hasTouch: true,
                                            deviceScaleFactor: 1});
  if (withoutWebLocks) await context.addInitScript(() => { delete Navigator.prototype.locks; });
  const refused = [];
  await context.route('**/*', (route) => {
    if (route.request().url().startsWith(origin + '/')) return route.continue();
    refused.push(route.request().url());
    return route.abort();
  });
  return {context, refused};
}

// Waits until the game runs and has drawn frames; answers the page's errors so far.
async function waitForGame(tab) {
  await tab.waitForFunction(() => window.furrow && window.Module && Module.furrowRunning &&
                                  window.furrow.drawStats().frames > 30, null, {timeout: 60000});
}

function dump(tab) {
  return tab.evaluate(() => window.furrow.dump());
}

function object(state, objectPath) {
  const found = state.objects.find((o) => o.path === objectPath);
  assert.ok(found, `${objectPath} is in the dump`);
  return found;
}

function has(state, objectPath) {
  return state.objects.some((o) => o.path === objectPath && o.active);
}

const kCalendar = 'HUD/CalendarPanel/YearCounterText';

function calendarText(state) {
  return object(state, kCalendar).components.Label.text;
}

// Where the game draws the object at `objectPath` (a button, or a place in the world), in the page's
// pixels, and the page's size.
async function placeOf(tab, objectPath) {
  const place = await tab.evaluate((p) => {
    const at = window.furrow.ask('where', p);
    const canvas = document.getElementById('canvas');
    const scale = [canvas.clientWidth / canvas.width, canvas.clientHeight / canvas.height];
    return at && {x: at[0] * scale[0], y: at[1] * scale[1], width: canvas.clientWidth, height: canvas.clientHeight};
  }, objectPath);
  assert.ok(place, `${objectPath} is in the scene`);
  return place;
}

// A finger's tap on the object at `objectPath`.
async function tapOn(tab, objectPath) {
  const place = await placeOf(tab, objectPath);
  await tab.touchscreen.tap(place.x, place.y);
}

// Taps the way to a place in the world as a player would: while it is off the screen, a tap near
// the screen's edge on its side walks the farmer that way and the view follows; then a tap on it.
async function walkTo(tab, objectPath) {
  const kEdge = 60;  // page pixels kept clear of the edges on the way
  for (let step = 0; step < 8; ++step) {
    const place = await placeOf(tab, objectPath);
    if (place.x >= 0 && place.y >= 0 && place.x < place.width && place.y < place.height) {
      await tab.touchscreen.tap(place.x, place.y);
      return;
    }
    await tab.touchscreen.tap(Math.min(Math.max(place.x, kEdge), place.width - kEdge),
                              Math.min(Math.max(place.y, kEdge), place.height - kEdge));
    await tab.waitForTimeout(1500);
  }
  assert.fail(`${objectPath} never came onto the screen`);
}

// Waits until `test` holds of the state dump (polled).
async function waitForState(tab, test, what, timeout = 30000) {
  const end = Date.now() + timeout;
  for (;;) {
    const state = await dump(tab);
    if (test(state)) return state;
    assert.ok(Date.now() < end, `in time: ${what}`);
    await tab.waitForTimeout(200);
  }
}

// Sets the clock to 23:50 and waits until midnight has saved the next morning, `day`, and every change
// of the save has reached the browser's storage.
async function sleepInto(tab, day) {
  for (const set of ['LevelManager:LevelManagerScript.currentHour=23',
                     'LevelManager:LevelManagerScript.currentMinute=50'])
    assert.equal(await tab.evaluate((a) => window.furrow.ask('set', a), set), '');
  await waitForState(tab, (s) => has(s, kCalendar) && calendarText(s) === day,
                     `midnight ends the day and ${day} begins`, 60000);
  await tab.waitForFunction(() => window.furrow.saved(), null, {timeout: 30000, polling: 100});
}

// The first days open with narration, which holds the day until a tap after a moment: when it comes
// soon after the level loads, taps it away.
async function letTheDayRun(tab) {
  const end = Date.now() + 5000;
  while (Date.now() < end && !has(await dump(tab), 'Narration/Panel')) await tab.waitForTimeout(200);
  if (!has(await dump(tab), 'Narration/Panel')) return;
  await tab.waitForTimeout(2000);
  await tapOn(tab, 'Narration/Panel');
  await waitForState(tab, (s) => !has(s, 'Narration/Panel'), 'a tap lets the day run');
}

// Taps "Continue" in the menu; answers the calendar of the day it loads.
async function continueSaved(tab) {
  await waitForState(tab, (s) => has(s, 'Canvas/Main/Buttons/Continue'), 'the menu offers to continue');
  await tapOn(tab, 'Canvas/Main/Buttons/Continue');
  return calendarText(await waitForState(tab, (s) => has(s, kCalendar), 'the level is loaded', 60000));
}

// Opens `address` in a second tab beside `first`, which plays; waits until it shows that the game is
// open elsewhere and checks that it has neither read nor written the save. The first is then brought
// back to the front (a tab behind another draws no frames).
async function openBeside(first, address, errors) {
  const second = await first.context().newPage();
  second.on('pageerror', (e) => errors.push(e.message));
  await second.goto(address);
  // The message is drawn in the game's pixel font once the packed art is there.
  await second.waitForFunction(() => window.furrow && window.furrow.turn() === 'waiting' &&
                                     document.querySelector('#elsewhere canvas'), null, {timeout: 30000});
  await assertWaits(second);
  await first.bringToFront();
  return second;
}

async function assertWaits(second) {
  const seen = await second.evaluate(() => ({
    message: document.getElementById('elsewhere').textContent,
    shown: document.getElementById('elsewhere').checkVisibility(),
    running: !!Module.furrowRunning,
    saveRead: FS.analyzePath('/save').exists,
    saves: Module.furrowSaves,
  }));
  assert.match(seen.message, /Furrow is open in another tab\./);
  assert.deepEqual(seen, {message: seen.message, shown: true, running: false, saveRead: false, saves: 0},
                   'the second tab shows the message and has not started, read or written the save');
}

// Distinct colours among the screenshot's pixels, counted on a coarse grid (a PNG's own bytes are
// compressed, so the page draws its canvas into a 2D context of its own to read them).
async function colourCount(tab) {
  return tab.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const copy = document.createElement('canvas');
    copy.width = canvas.width;
    copy.height = canvas.height;
    const g = copy.getContext('2d');
    g.drawImage(canvas, 0, 0);
    const data = g.getImageData(0, 0, copy.width, copy.height).data;
    const seen = new Set();
    for (let y = 0; y < copy.height; y += 7)
      for (let x = 0; x < copy.width; x += 7) {
        const i = (y * copy.width + x) * 4;
        seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
      }
    return seen.size;
  });
}

test('the game in headless Chromium', {timeout: 480000}, async (t) => {
  assert.ok(fs.existsSync(path.join(page, 'index.html')), 'build/web has the page (make web)');
  const {server, origin} = await servePage();
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-background-networking', '--disable-component-update', '--no-first-run',
           '--disable-sync', '--disable-quic'],
  });
  t.after(async () => {
    await browser.close();
    server.close();
  });
  const {context, refused} = await openPhone(browser, origin);
  const tab = await context.newPage();
  const errors = [];
  tab.on('pageerror', (e) => errors.push(e.message));

  await t.test('the page loads from this machine alone and starts in the menu', async () => {
    await tab.goto(`${origin}/`);
    await waitForGame(tab);
    const state = await dump(tab);
    assert.ok(has(state, 'Canvas/Main/Buttons/NewGame'), 'the menu offers a new game');
    assert.ok(!has(state, 'Canvas/Main/Buttons/Continue'), 'and nothing to continue in a new browser');
    assert.ok(await colourCount(tab) > 40, 'the canvas shows a picture, not a plain colour');
    assert.deepEqual(refused, [], 'the page asks for nothing beyond its own server');
  });

  await t.test('fingers start a new game and walk the farmer out to the farm', async () => {
    await tapOn(tab, 'Canvas/Main/Buttons/NewGame');
    const level = await waitForState(tab, (s) => has(s, kCalendar) && has(s, 'Teleports/HouseToFarm'),
                                     'the level is loaded', 60000);
    assert.equal(calendarText(level), 'Summer, Y1, D1');
    // The first morning opens with its narration, which holds the day until a tap after a moment.
    await waitForState(tab, (s) => has(s, 'Narration/Panel'), 'the first morning is narrated');
    await tab.waitForTimeout(2000);
    await tapOn(tab, 'Narration/Panel');
    await waitForState(tab, (s) => !has(s, 'Narration/Panel'), 'a tap lets the day run');
    const start = object(level, 'Player').position;
    // The day begins in the house; taps walk the farmer to its door and out.
    await walkTo(tab, 'Teleports/HouseToFarm');
    const farm = object(level, 'Teleports/FarmFromHouse').position;
    const outside = await waitForState(tab, (s) => {
      const p = object(s, 'Player').position;
      return Math.hypot(p[0] - farm[0], p[1] - farm[1]) < 2;
    }, `the farmer walks from [${start}] out of the door to the farm at [${farm}]`);
    assert.ok(outside);
    await tab.waitForTimeout(1500);  // the fade back in
    assert.ok(await colourCount(tab) > 40, 'the farm is drawn');
    const shot = process.env.FURROW_WEB_SCREENSHOT || path.join(root, 'build', 'web-test', 'farm.png');
    fs.mkdirSync(path.dirname(shot), {recursive: true});
    await tab.screenshot({path: shot});
  });

  await t.test('two fingers spreading apart zoom the view in', async () => {
    const viewSize = (s) => {
      const camera = s.objects.find((o) => o.components.VirtualCamera);
      assert.ok(camera, 'the level has a virtual camera');
      return camera.components.VirtualCamera.orthographicSize;
    };
    const before = viewSize(await dump(tab));
    // Both fingers land, move apart in steps (each step moves both, as a pinch does) and lift.
    const fingers = await tab.context().newCDPSession(tab);
    const touch = (type, spread) => fingers.send('Input.dispatchTouchEvent', {
      type, touchPoints: type === 'touchEnd' ? [] : [{x: 480 - spread, y: 300, id: 1}, {x: 480 + spread, y: 300, id: 2}],
    });
    await touch('touchStart', 40);
    for (let spread = 60; spread <= 200; spread += 20) {
      await tab.waitForTimeout(50);
      await touch('touchMove', spread);
    }
    await touch('touchEnd', 0);
    await tab.waitForTimeout(300);
    const after = viewSize(await dump(tab));
    assert.ok(after < before, `the view shows less of the world: its half height went from ${before} to ${after}`);
  });

  await t.test('after the night\'s save a reload of the page continues the saved day', async () => {
    await sleepInto(tab, 'Summer, Y1, D2');
    await tab.reload();
    await waitForGame(tab);
    assert.equal(await continueSaved(tab), 'Summer, Y1, D2');
  });

  await t.test('Escape and the browser\'s back are the phone\'s back key', async () => {
    // In the menu the back key closes the game, and the page says so.
    const closed = () => tab.waitForFunction(
        () => /has closed/.test(document.getElementById('status').textContent), null, {timeout: 30000});
    for (const press of [() => tab.keyboard.press('Escape'), () => tab.goBack()]) {
      await tab.reload();
      await waitForGame(tab);
      await press();
      await closed();
    }
    assert.deepEqual(refused, []);
    assert.deepEqual(errors, []);
  });

  await t.test('a second tab waits while the first plays, then plays on from what the first saved', async () => {
    await tab.reload();
    await waitForGame(tab);
    const second = await openBeside(tab, `${origin}/`, errors);
    // The first plays on and saves another night while the second waits.
    assert.equal(await continueSaved(tab), 'Summer, Y1, D2');
    await letTheDayRun(tab);
    await sleepInto(tab, 'Summer, Y1, D3');
    await assertWaits(second);
    await tab.close();
    await second.bringToFront();
    await waitForGame(second);
    assert.equal(await continueSaved(second), 'Summer, Y1, D3');
    assert.deepEqual(refused, []);
    assert.deepEqual(errors, []);
  });

  await t.test('without Web Locks a lease in the page\'s storage keeps a second tab waiting the same way', async () => {
    const plain = await openPhone(browser, origin, {withoutWebLocks: true});
    const first = await plain.context.newPage();
    first.on('pageerror', (e) => errors.push(e.message));
    const address = `${origin}/`;
    await first.goto(address);
    await waitForGame(first);
    assert.equal(await first.evaluate(() => navigator.locks), undefined, 'the page has no Web Locks');
    const second = await openBeside(first, address, errors);
    await tapOn(first, 'Canvas/Main/Buttons/NewGame');
    await waitForState(first, (s) => has(s, kCalendar), 'the level is loaded', 60000);
    await letTheDayRun(first);
    await sleepInto(first, 'Summer, Y1, D2');
    await assertWaits(second);
    await first.close();
    await second.bringToFront();
    await waitForGame(second);
    assert.equal(await continueSaved(second), 'Summer, Y1, D2');
    // A tab whose lease another took while it was frozen (written here by a page of the same origin
    // that is not the game) stops, says so, and writes nothing more.
    const other = await plain.context.newPage();
    await other.goto(`${origin}/index.js`);  // the script as text: the origin, without the game
    await other.evaluate(() => localStorage.setItem('furrow-tab', JSON.stringify({id: 'woken', at: Date.now()})));
    await second.waitForFunction(() => window.furrow.turn() === 'stopped', null, {timeout: 10000});
    const stopped = await second.evaluate(async () => {
      const before = {frames: window.furrow.drawStats().frames, saves: window.furrow.saves()};
      Module.furrowWriteBack();
      await new Promise((resolve) => setTimeout(resolve, 1000));
      return {message: document.getElementById('elsewhere').textContent, before,
              after: {frames: window.furrow.drawStats().frames, saves: window.furrow.saves()}};
    });
    assert.match(stopped.message, /opened in another tab/);
    assert.deepEqual(stopped.after, stopped.before, 'the stopped tab draws and writes nothing more');
    assert.deepEqual(plain.refused, []);
    assert.deepEqual(errors, []);
  });
});
