// Frame time of the stress scene in headless Chromium (build/web/stress.html, make web): the page at
// 1280x720 draws the scene at every display refresh; after a second to fill the caches, the mean
// time of its draws over five seconds (scene to draw list, compositor, canvas) is printed.
//   node bench/web/stress.js        (make bench-web)
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

const root = path.resolve(__dirname, '..', '..');
const page = path.join(root, 'build', 'web');
const { chromium } = require(path.join(root, 'build', 'web-tools', 'node_modules', 'playwright-core'));
const kTypes = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm'};

(async () => {
  if (!fs.existsSync(path.join(page, 'stress.html'))) throw new Error('build/web/stress.html is missing: make web');
  const server = http.createServer((request, response) => {
    const file = path.join(page, path.basename(new URL(request.url, 'http://here').pathname));
    if (!fs.existsSync(file)) return response.writeHead(404).end();
    response.writeHead(200, {'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream'});
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const chromiumPath = process.env.FURROW_CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
  const browser = await chromium.launch({executablePath: chromiumPath,
                                         args: ['--disable-background-networking', '--disable-component-update']});
  try {
    const tab = await (await browser.newContext({viewport: {width: 1280, height: 720}})).newPage();
    await tab.goto(`http://127.0.0.1:${server.address().port}/stress.html`);
    await tab.waitForFunction(() => window.furrow && window.furrow.drawStats().frames > 10, null, {timeout: 60000});
    await tab.waitForTimeout(1000);
    const before = await tab.evaluate(() => window.furrow.drawStats());
    await tab.waitForTimeout(5000);
    const after = await tab.evaluate(() => window.furrow.drawStats());
    const size = await tab.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    const frames = after.frames - before.frames;
    const ms = (after.ms - before.ms) / frames;
    const canvas = (after.canvasMs - before.canvasMs) / frames;
    console.log(`stress scene in Chromium, ${size[0]}x${size[1]}, zoom 2.5: ${ms.toFixed(2)} ms a frame ` +
                `(of which ${canvas.toFixed(2)} ms the canvas's copy) over ${frames} frames ` +
                `(${(1000 / ms).toFixed(0)} frames/s if drawing were all)`);
  } finally {
    await browser.close();
    server.close();
  }
})().catch((e) => {
  console.error(`bench-web: ${e.message}`);
  process.exit(1);
});
