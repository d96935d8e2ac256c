// The page around the game's WebAssembly build (tinytrips.js, .wasm, .data).
//
// - The command line: ?scene=NAME starts in that scene; a test sets window.tinyTripsRun =
//   {args: [...], files: {path: text}} before the page loads to pass any options and files
//   (an input timeline) instead.
// - The data folder (preferences, analytics, the art cache) lives in IndexedDB: mounted with
//   IDBFS at /libsdl (where SDL_GetPrefPath points), read back before main starts, and
//   written back whenever the game says it wrote a file (one sync at a time).
// - One tab owns the store: before main starts the page asks navigator.locks for it and holds
//   it while the tab lives. A tab that finds it taken tells the game (Module.ttDataHeldElsewhere,
//   data_folder_lock.h), never syncs (its copy would overwrite the owner's progress) and says
//   on a banner that it plays without saving.
// - The browser's back button is the game's back key (Escape is one already); audio starts
//   on the first touch, click or key, as browsers require.
// - The page's pagehide ends the run in order (its files written, then synced).
// - window.tinyTrips tells tests and curious grown-ups how it went: frames drawn, the time
//   of the first one, the exit code, whether a sync is pending; readFile() reads a file the
//   game wrote.
(function () {
  'use strict';
  const cover = document.getElementById('cover');
  const message = document.getElementById('message');
  const bar = document.querySelector('#bar div');
  const canvas = document.getElementById('canvas');

  const state = (window.tinyTrips = {
    frames: 0,
    firstFrameMs: null,  // since the page started loading
    exitCode: null,
    syncing: false,
    syncAgain: false,
    syncs: 0,
    syncErrors: 0,
    savesData: true,  // false in a tab that found the store owned by another
    log: [],
    readFile(path) {
      return Module.FS.readFile(path, {encoding: 'utf8'});
    },
    readFileBase64(path) {
      const bytes = Module.FS.readFile(path);
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000)
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      return btoa(text);
    },
    get storagePending() {
      return state.syncing || state.syncAgain;
    },
  });

  const run = window.tinyTripsRun || {};
  function argumentsFromQuery() {
    const query = new URLSearchParams(location.search);
    const args = [];
    if (query.get('scene')) args.push('--scene', query.get('scene'));
    return args;
  }

  function show(text) {
    message.textContent = text;
    cover.classList.remove('hidden');
  }

  // One sync at a time: a write during a sync asks for one more when it ends.
  function syncStorage() {
    if (!state.savesData) return;
    if (state.syncing) {
      state.syncAgain = true;
      return;
    }
    state.syncing = true;
    Module.FS.syncfs(false, (error) => {
      state.syncing = false;
      state.syncs++;
      if (error) {
        state.syncErrors++;
        console.warn('Tiny Trips: could not keep the data in IndexedDB', error);
      }
      if (state.syncAgain) {
        state.syncAgain = false;
        syncStorage();
      }
    });
  }

  // Held until the tab closes or reloads; another tab asking for it gets nothing at once.
  function claimStore() {
    if (!navigator.locks) return;  // an old browser: the tab owns the store as before
    Module.addRunDependency('tinytrips-store');
    navigator.locks.request('tinytrips-data', {ifAvailable: true}, (lock) => {
      if (!lock) {
        state.savesData = false;
        Module.ttDataHeldElsewhere = true;
        const banner = document.getElementById('notSaving');
        if (banner) banner.hidden = false;
      }
      Module.removeRunDependency('tinytrips-store');
      return lock ? new Promise(() => {}) : undefined;
    }).catch((e) => {
      console.warn('Tiny Trips: no lock on the store; saving as before', e);
      Module.removeRunDependency('tinytrips-store');
    });
  }

  function mountData() {
    claimStore();
    const FS = Module.FS;
    FS.mkdir('/libsdl');
    FS.mount(Module.IDBFS, {}, '/libsdl');
    Module.addRunDependency('tinytrips-data');
    FS.syncfs(true, (error) => {
      if (error) console.warn('Tiny Trips: could not read the data from IndexedDB', error);
      Module.removeRunDependency('tinytrips-data');
    });
    for (const [path, text] of Object.entries(run.files || {})) {
      const folder = path.substring(0, path.lastIndexOf('/'));
      if (folder) FS.mkdirTree(folder);
      FS.writeFile(path, text);
    }
  }

  // Audio may start only after a gesture; the first one also arms the back button (a
  // history entry made without one is skipped by the browser's back button).
  let armed = false;
  function firstGesture() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended') context.resume();
    if (!armed && state.exitCode === null) {
      armed = true;
      history.pushState({tinyTrips: true}, '');
    }
  }
  for (const type of ['pointerdown', 'touchend', 'keydown'])
    window.addEventListener(type, firstGesture, {capture: true, passive: true});
  // The page going away (the tab closed, a reload, another address) ends the run in order:
  // what it still had to write is written and synced, not lost with a frame never drawn. A
  // page brought back from the browser's cache after that starts the game again.
  window.addEventListener('pagehide', () => {
    if (state.exitCode === null && Module._tt_web_page_closing) Module._tt_web_page_closing();
  });
  window.addEventListener('pageshow', (event) => {
    if (event.persisted && state.exitCode !== null) location.reload();
  });
  window.addEventListener('popstate', () => {
    if (!armed || state.exitCode !== null) return;
    Module._tt_web_back();
    history.pushState({tinyTrips: true}, '');
  });

  window.Module = {
    canvas,
    arguments: run.args || argumentsFromQuery(),
    preRun: [mountData],
    print(text) {
      state.log.push(text);
      console.log(text);
    },
    printErr(text) {
      state.log.push(text);
      console.warn(text);
    },
    setStatus(text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) bar.style.width = (100 * Number(m[1])) / Number(m[2]) + '%';
    },
    onAbort(what) {
      show('Tiny Trips stopped: ' + what);
    },
    ttFrameDrawn(frame) {
      state.frames = frame;
      if (state.firstFrameMs === null) {
        state.firstFrameMs = performance.now();
        cover.classList.add('hidden');
        canvas.focus();
      }
    },
    ttRunEnded(status) {
      state.exitCode = status;
      syncStorage();
      show('Tap to play again');
      bar.parentElement.hidden = true;
      cover.addEventListener('click', () => location.reload(), {once: true});
    },
    ttStorageChanged: syncStorage,
  };

  if ('serviceWorker' in navigator && location.protocol.startsWith('http') && !run.noServiceWorker)
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('Tiny Trips: no offline copy', e));
})();
