#!/usr/bin/env node
// Smoke test of the browser build in Debian's Chromium, driven by puppeteer-core:
//   1. load the page (build/web, served on 127.0.0.1) and wait for its first frame;
//   2. play the bedroom's scripted visit through the page (the runner's timeline, fixed
//      frame steps) and compare its last frame and state dump with a native headless run
//      of the same timeline;
//   3. reload and check that the preferences the visit wrote are still there (IndexedDB),
//      and that the bedroom is as the visit left it (its save, in the same store), not as a
//      fresh start shows it; then start the main menu and close the page (its pagehide): the run ends in order and
//      its analytics are still there at the next start;
//   4. on a phone-sized screen (touch, 3 device pixels a point, turned upright midway) and
//      a tablet-sized one (mouse, 2 a point): the canvas fills the window in device pixels,
//      and a real tap or click on the settings button opens the settings (the game pauses);
//      on the phone, the selection screen's first tap, during its scroll demonstration, opens
//      the picture it touched;
//   5. offline, a reload starts the game from the service worker's copy;
//   6. a second tab on the same store says it plays without saving, never syncs, and the
//      first tab's preferences are whole after it changed a switch.
// Usage: smoke_test.js SITE_DIR NATIVE_TINYTRIPS TIMELINE OUT_DIR
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const {execFileSync} = require('child_process');
const puppeteer = require('puppeteer-core');

const [siteDir, nativeGame, timelineFile, outDir] = process.argv.slice(2);
if (!outDir) {
  console.error('usage: smoke_test.js SITE_DIR NATIVE_TINYTRIPS TIMELINE OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(outDir, {recursive: true});

const SCENE = '1_Bed Chamber';
const FRAMES = 720;
const WIDTH = 1920, HEIGHT = 1080;

const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.data': 'application/octet-stream', '.svg': 'image/svg+xml',
               '.webmanifest': 'application/manifest+json'};
function serve(dir) {
  const server = http.createServer((req, res) => {
    let file = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (file.endsWith('/')) file += 'index.html';
    const full = path.join(dir, path.normalize(file));
    if (!full.startsWith(dir) || !fs.existsSync(full)) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, {'Content-Type': types[path.extname(full)] || 'application/octet-stream'});
    fs.createReadStream(full).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Compares two PNGs (data URLs) in the page. Two renderers put an edge half a pixel apart,
// so each pixel is matched with the closest of the other image's 3 x 3 pixels around it:
// the share of pixels still off by more than `level` in some channel, the mean difference,
// and the largest share of such pixels in one 16 x 16 block (edges off by a pixel fill a
// block thinly; a thing missing or out of place fills it).
async function comparePngs(page, a, b, level) {
  return page.evaluate(async (a, b, level) => {
    async function pixels(url) {
      const image = new Image();
      image.src = url;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    }
    const [p, q] = [await pixels(a), await pixels(b)];
    if (p.width !== q.width || p.height !== q.height)
      return {sizes: [p.width, p.height, q.width, q.height]};
    const w = p.width, h = p.height;
    function difference(i, j) {
      let d = 0;
      for (let c = 0; c < 3; c++) d = Math.max(d, Math.abs(p.data[i + c] - q.data[j + c]));
      return d;
    }
    let over = 0, total = 0;
    const B = 16, blocksX = Math.ceil(w / B);
    const blocks = new Uint16Array(blocksX * Math.ceil(h / B));
    const marks = new ImageData(w, h);  // the pixels over the level in red, on a dim copy
    for (let y = 0; y < h; y++) {
      for (let x = 0; x < w; x++) {
        const i = 4 * (y * w + x);
        let d = 255;
        for (let dy = -1; dy <= 1 && d > 0; dy++)
          for (let dx = -1; dx <= 1 && d > 0; dx++) {
            const u = x + dx, v = y + dy;
            if (u >= 0 && v >= 0 && u < w && v < h) d = Math.min(d, difference(i, 4 * (v * w + u)));
          }
        total += d;
        if (d > level) {
          over++;
          blocks[Math.floor(y / B) * blocksX + Math.floor(x / B)]++;
        }
        marks.data[i] = d > level ? 255 : p.data[i] / 3;
        marks.data[i + 1] = marks.data[i + 2] = d > level ? 0 : p.data[i + 1] / 3;
        marks.data[i + 3] = 255;
      }
    }
    const canvas = new OffscreenCanvas(p.width, p.height);
    canvas.getContext('2d').putImageData(marks, 0, 0);
    const blob = await canvas.convertToBlob({type: 'image/png'});
    const bytes = new Uint8Array(await blob.arrayBuffer());
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000)
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    const count = p.width * p.height;
    let worst = 0;
    for (const n of blocks) worst = Math.max(worst, n);
    return {overShare: over / count, mean: total / count, worstBlock: worst / (B * B),
            marks: btoa(text)};
  }, a, b, level);
}

// Width and height of a PNG, from its header.
function pngSize(bytes) {
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

// Where each item of a dump hangs and stands: keepId -> "parent @ local position".
function keptItems(dump) {
  const items = {};
  for (const o of dump.objects) {
    const item = o.components.find((c) => typeof c.keepId === 'string' && c.keepId !== '');
    if (item) items[item.keepId] = `${o.parent} @ ${o.localPosition.map((v) => v.toFixed(3))}`;
  }
  return items;
}

// The keepIds whose place differs between two dumps' items.
function movedItems(a, b) {
  return Object.keys(a).filter((id) => a[id] !== b[id]);
}

function dataUrl(file) {
  return 'data:image/png;base64,' + fs.readFileSync(file).toString('base64');
}

// Loads the page with the game's command line and files; resolves when the run has ended.
// `during(page)` runs once the first frame is drawn.
async function playInPage(page, url, args, files, during) {
  const script = await page.evaluateOnNewDocument((args, files) => {
    window.tinyTripsRun = {args, files};
  }, args, files);
  await page.goto(url);
  await page.removeScriptToEvaluateOnNewDocument(script.identifier);
  await page.waitForFunction(() => window.tinyTrips && window.tinyTrips.frames >= 1,
                             {timeout: 120000});
  const firstFrameMs = await page.evaluate(() => window.tinyTrips.firstFrameMs);
  if (during) await during(page);
  await page.waitForFunction(() => window.tinyTrips.exitCode !== null, {timeout: 600000});
  // The data folder has reached IndexedDB once no sync is pending.
  await page.waitForFunction(() => !window.tinyTrips.storagePending, {timeout: 60000});
  const exitCode = await page.evaluate(() => window.tinyTrips.exitCode);
  return {firstFrameMs, exitCode};
}

const failures = [];
function check(ok, what) {
  console.log(`web: ${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

async function main() {
  const started = Date.now();
  // The bedroom's visit, then the music switched off: a preference the reload must keep.
  const timeline = JSON.parse(fs.readFileSync(timelineFile, 'utf8'));
  timeline.push({frame: FRAMES - 10, call: 'ShellCanvas/SettingsPanel#SettingScript.MusicButtonPressed'});
  const visit = path.join(outDir, 'visit.json');
  fs.writeFileSync(visit, JSON.stringify(timeline));

  // The native run of the same visit.
  const nativeDump = path.join(outDir, 'native-dump.json');
  const nativeShot = path.join(outDir, 'native.png');
  const t0 = Date.now();
  execFileSync(nativeGame, ['--headless', '--scene', SCENE, '--frames', String(FRAMES), '--size',
                            `${WIDTH}x${HEIGHT}`, '--input', visit, '--dump', nativeDump,
                            '--screenshot', nativeShot], {stdio: ['ignore', 'ignore', 'inherit']});
  console.log(`web: native headless run: ${Date.now() - t0} ms`);

  const server = await serve(path.resolve(siteDir));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    // English, as the native headless run speaks: the game follows the browser's language.
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
           '--use-gl=angle', `--window-size=${WIDTH},${HEIGHT}`, '--lang=en-US'],
  });
  try {
    const page = await browser.newPage();
    page.on('console', (m) => {
      if (!m.text().startsWith('[info]')) console.log('page:', m.text());
    });
    page.on('pageerror', (e) => console.log('page error:', e.message));
    await page.setViewport({width: WIDTH, height: HEIGHT, deviceScaleFactor: 1});

    // 1 + 2: the scripted visit, frame by frame at 1/60 s like the native run.
    const first = await playInPage(page, url,
      ['--scene', SCENE, '--fixed-step', '--frames', String(FRAMES), '--input', '/tmp/visit.json',
       '--dump', '/tmp/dump.json', '--screenshot', '/tmp/last.png'],
      {'/tmp/visit.json': JSON.stringify(timeline)}, async (page) => {
        // The page as a player sees it, the lamp just lit (for the README).
        await page.waitForFunction((n) => window.tinyTrips.frames >= n, {timeout: 600000},
                                   FRAMES - 60);
        await page.screenshot({path: path.join(outDir, 'web-page.png')});
      });
    console.log(`web: first frame after ${first.firstFrameMs.toFixed(0)} ms`);
    check(first.exitCode === 0, `the visit ran to its end (exit code ${first.exitCode})`);
    const dump = await page.evaluate(() => window.tinyTrips.readFile('/tmp/dump.json'));
    fs.writeFileSync(path.join(outDir, 'web-dump.json'), dump);
    const shot = path.join(outDir, 'web.png');
    fs.writeFileSync(shot, Buffer.from(
      await page.evaluate(() => window.tinyTrips.readFileBase64('/tmp/last.png')), 'base64'));
    check(dump === fs.readFileSync(nativeDump, 'utf8'),
          'the state dump is the native one, byte for byte');
    // WebGL and SDL's software renderer filter and blend a little differently.
    const diff = await comparePngs(page, dataUrl(shot), dataUrl(nativeShot), 24);
    if (diff.marks) fs.writeFileSync(path.join(outDir, 'web-differences.png'), Buffer.from(diff.marks, 'base64'));
    delete diff.marks;
    console.log('web: last frame against the native one:', JSON.stringify(diff));
    check(diff.overShare !== undefined && diff.overShare < 0.01 && diff.mean < 4 &&
          diff.worstBlock < 0.5,
          'the last frame looks like the native one (under 1% of pixels off by more than 24, ' +
          'none of them crowded)');
    const prefs = JSON.parse(dump).prefs;
    check(prefs.MusicOn === 0, 'the visit switched the music off (a preference written)');

    // 3: a reload starts from what IndexedDB kept.
    const second = await playInPage(page, url,
      ['--scene', SCENE, '--frames', '5', '--dump', '/tmp/dump.json'], {});
    console.log(`web: first frame after the reload (art from IndexedDB): ${second.firstFrameMs.toFixed(0)} ms`);
    check(second.exitCode === 0, `the reload ran (exit code ${second.exitCode})`);
    const again = JSON.parse(await page.evaluate(() => window.tinyTrips.readFile('/tmp/dump.json')));
    check(JSON.stringify(again.prefs) === JSON.stringify(prefs),
          `the preferences survived the reload (${JSON.stringify(again.prefs)})`);
    // The bedroom was saved as the visit ended (the page's run ending) and came back so.
    const freshDump = path.join(outDir, 'native-fresh.json');
    execFileSync(nativeGame, ['--headless', '--scene', SCENE, '--frames', '5', '--size',
                              `${WIDTH}x${HEIGHT}`, '--dump', freshDump],
                 {stdio: ['ignore', 'ignore', 'inherit']});
    const left = keptItems(JSON.parse(dump));
    const changed = movedItems(left, keptItems(JSON.parse(fs.readFileSync(freshDump, 'utf8'))));
    const back = movedItems(left, keptItems(again));
    check(changed.length > 0 && back.length === 0,
          `the bedroom came back after the reload as the visit left it (${changed.length} ` +
          `items moved by the visit; ${back.length} not where they were left` +
          `${back.length ? ': ' + back.slice(0, 5).join(', ') : ''})`);
    const saveFile = await page.evaluate(() => {
      const FS = Module.FS;
      const find = (dir) => {
        for (const name of FS.readdir(dir)) {
          if (name === '.' || name === '..') continue;
          const full = dir + '/' + name;
          if (name === '1_Bed_Chamber.save') return full;
          if (FS.isDir(FS.stat(full).mode)) {
            const found = find(full);
            if (found) return found;
          }
        }
        return null;
      };
      return find('/libsdl');
    });
    check(saveFile !== null && saveFile.endsWith('/world/1_Bed_Chamber.save'),
          `the bedroom's save is in the page's kept data folder (${saveFile})`);

    // 6: a second tab while the first holds the store; it switches the music back on.
    const tab = await browser.newPage();
    tab.on('pageerror', (e) => console.log('second tab error:', e.message));
    await tab.setViewport({width: WIDTH, height: HEIGHT, deviceScaleFactor: 1});
    const musicOn = [{frame: 3, call: 'ShellCanvas/SettingsPanel#SettingScript.MusicButtonPressed'}];
    const other = await playInPage(tab, url,
      ['--scene', SCENE, '--frames', '90', '--input', '/tmp/music.json', '--dump', '/tmp/dump.json'],
      {'/tmp/music.json': JSON.stringify(musicOn)},
      async (tab) => { await tab.screenshot({path: path.join(outDir, 'web-second-tab.png')}); });
    check(other.exitCode === 0, `a second tab ran (exit code ${other.exitCode})`);
    const tabState = await tab.evaluate(() => ({
      saves: window.tinyTrips.savesData, syncs: window.tinyTrips.syncs,
      banner: !document.getElementById('notSaving').hidden,
      told: window.tinyTrips.log.some((l) => l.includes('plays without saving')),
      prefs: JSON.parse(window.tinyTrips.readFile('/tmp/dump.json')).prefs,
    }));
    check(!tabState.saves && tabState.syncs === 0 && tabState.banner && tabState.told,
          'the second tab says it plays without saving, on its banner and in its log, and never syncs');
    check(tabState.prefs.MusicOn === 1, 'the second tab switched the music on for its run');
    await tab.close();
    const afterTab = await playInPage(page, url,
      ['--scene', SCENE, '--frames', '5', '--dump', '/tmp/dump.json'], {});
    check(afterTab.exitCode === 0, `the first tab ran again (exit code ${afterTab.exitCode})`);
    const kept = JSON.parse(await page.evaluate(() => window.tinyTrips.readFile('/tmp/dump.json')));
    check(JSON.stringify(kept.prefs) === JSON.stringify(prefs),
          `the first tab's preferences are whole after the second tab (${JSON.stringify(kept.prefs)})`);

    // 3b: the tab going away (its pagehide) while the main menu runs ends the run in order:
    // exit code 0, its dump written, its analytics in IndexedDB for the next start.
    const closing = await playInPage(page, url, ['--dump', '/tmp/closing.json'], {},
      async (page) => {
        await page.waitForFunction(() => window.tinyTrips.frames >= 30, {timeout: 120000});
        await page.evaluate(() => window.dispatchEvent(
          new PageTransitionEvent('pagehide', {persisted: false})));
      });
    check(closing.exitCode === 0, `the page closing ended the run (exit code ${closing.exitCode})`);
    const closingLog = JSON.parse(
      await page.evaluate(() => window.tinyTrips.readFile('/tmp/closing.json'))).log;
    check(closingLog.some((l) => l.text === 'run: the page is closing'),
          'the closing run wrote its dump on the way out');
    await playInPage(page, url, ['--scene', SCENE, '--frames', '5'], {});
    const keptAnalytics = await page.evaluate(() => {
      const FS = Module.FS;
      const find = (dir) => {
        for (const name of FS.readdir(dir)) {
          if (name === '.' || name === '..') continue;
          const full = dir + '/' + name;
          if (name === 'analytics.jsonl') return full;
          if (FS.isDir(FS.stat(full).mode)) {
            const found = find(full);
            if (found) return found;
          }
        }
        return null;
      };
      const file = find('/libsdl');
      return file ? window.tinyTrips.readFile(file) : '';
    });
    check(keptAnalytics.includes('"event":"MainMenu"'),
          'the main menu\'s analytics, written as the page closed, were kept in IndexedDB');

    // 4: phone and tablet sizes, a real touch and a real click.
    const devices = [
      {name: 'phone', width: 844, height: 390, scale: 3, touch: true, gear: [0.883, 0.906],
       upright: true},
      {name: 'tablet', width: 1024, height: 768, scale: 2, touch: false, gear: [0.81, 0.906]},
    ];
    for (const d of devices) {
      await page.setViewport({width: d.width, height: d.height, deviceScaleFactor: d.scale,
                              isMobile: d.touch, hasTouch: d.touch});
      let size = [d.width, d.height];
      const run = await playInPage(page, url,
        ['--scene', SCENE, '--frames', '150', '--dump', '/tmp/device.json', '--screenshot',
         '/tmp/device.png'], {}, async (page) => {
          // Past the scene's fade-in, the settings button takes a tap.
          await page.waitForFunction(() => window.tinyTrips.frames >= 60, {timeout: 120000});
          const [x, y] = [d.gear[0] * d.width, d.gear[1] * d.height];
          if (d.touch) await page.touchscreen.tap(x, y);
          else await page.mouse.click(x, y);
          if (d.upright) {
            await page.waitForFunction(() => window.tinyTrips.frames >= 90, {timeout: 120000});
            size = [d.height, d.width];
            await page.setViewport({width: size[0], height: size[1], deviceScaleFactor: d.scale,
                                    isMobile: true, hasTouch: true});
          }
        });
      check(run.exitCode === 0, `${d.name}: the run ended (exit code ${run.exitCode})`);
      const png = Buffer.from(
        await page.evaluate(() => window.tinyTrips.readFileBase64('/tmp/device.png')), 'base64');
      fs.writeFileSync(path.join(outDir, `web-${d.name}.png`), png);
      const drawn = pngSize(png);
      check(drawn[0] === size[0] * d.scale && drawn[1] === size[1] * d.scale,
            `${d.name}: the game drew ${drawn.join('x')} device pixels for a ` +
            `${size.join('x')} window at ${d.scale} pixels a point`);
      const statics = JSON.parse(await page.evaluate(
        () => window.tinyTrips.readFile('/tmp/device.json'))).statics;
      check(statics['GameManager.gamePaused'] === true,
            `${d.name}: a ${d.touch ? 'tap' : 'click'} on the settings button opened them`);
    }

    // 4b: the selection screen's first visit on the phone: a real tap while the row still
    // glides by itself (the scroll demonstration) opens the picture it touched. The row moves
    // one hundredth of its scroll range a frame from frame 1, so the picture nearest the
    // middle of the screen is found from the frame count just before the tap.
    {
      const d = devices[0];
      await page.setViewport({width: d.width, height: d.height, deviceScaleFactor: d.scale,
                              isMobile: true, hasTouch: true});
      let tappedAt = 0;
      const run = await playInPage(page, url,
        ['--scene', 'Selection', '--frames', '240', '--dump', '/tmp/selection.json'], {},
        async (page) => {
          await page.waitForFunction(() => window.tinyTrips.frames >= 30, {timeout: 120000});
          tappedAt = await page.evaluate(() => window.tinyTrips.frames);
          // Reference pixels of the canvas (1080 high): six pictures 400 wide every 440 from 60.
          const wide = 1080 * d.width / d.height, range = 60 + 6 * 440 - wide;
          const offset = Math.min(1, 0.01 * tappedAt) * range;
          const i = Math.round((offset + wide / 2 - 260) / 440);
          const x = (260 + 440 * i - offset) * d.height / 1080, y = 530 * d.height / 1080;
          await page.touchscreen.tap(x, y);
        });
      check(run.exitCode === 0, `selection: the run ended (exit code ${run.exitCode})`);
      const sel = JSON.parse(await page.evaluate(
        () => window.tinyTrips.readFile('/tmp/selection.json')));
      const opened = sel.log.some((l) => l.text.startsWith('SelectionScene '));
      check(opened && sel.sceneLoads.some((l) => l.scene === 'LoadingScene'),
            `selection: a tap during the scroll demonstration (frame ${tappedAt}) opened ` +
            'the picture it touched');
    }

    // 4c: the game speaks the browser's language (navigator.languages, as SDL reads it):
    // a Polish browser's first launch shows the selection screen in Polish.
    {
      const tab = await browser.newPage();
      tab.on('pageerror', (e) => console.log('Polish tab error:', e.message));
      await tab.setViewport({width: WIDTH, height: HEIGHT, deviceScaleFactor: 1});
      await tab.evaluateOnNewDocument(() => {
        Object.defineProperty(Navigator.prototype, 'languages', {get: () => ['pl-PL', 'pl']});
        Object.defineProperty(Navigator.prototype, 'language', {get: () => 'pl-PL'});
      });
      const run = await playInPage(tab, url,
        ['--scene', 'Selection', '--frames', '30', '--dump', '/tmp/polish.json'], {});
      check(run.exitCode === 0, `a Polish browser: the run ended (exit code ${run.exitCode})`);
      const polish = JSON.parse(await tab.evaluate(
        () => window.tinyTrips.readFile('/tmp/polish.json')));
      const title = polish.objects.find((o) => o.path === 'SelectionCanvas/Title/Caption');
      const text = title ? title.components.find((c) => c.type === 'Text').text : '';
      check(text === 'Dokąd jedziemy?', `a Polish browser's game speaks Polish ("${text}")`);
      await tab.close();
    }

    // 5: offline, the service worker's copy starts the game.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.setOfflineMode(true);
    const offline = await playInPage(page, url, ['--scene', SCENE, '--frames', '5'], {});
    check(offline.exitCode === 0, `offline: the game started from the offline copy and ran`);
    await page.setOfflineMode(false);
  } finally {
    await browser.close();
    server.close();
  }
  console.log(`web: smoke test took ${Date.now() - started} ms`);
  if (failures.length) {
    console.error(`web: ${failures.length} check(s) failed`);
    process.exit(1);
  }
}

main().catch((e) => {
  console.error('web: smoke test failed:', e);
  process.exit(1);
});
