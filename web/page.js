// The page around the game (pelora-story.js): its options from the address, the preference folder kept on
// IndexedDB, the hidden text field that takes the phone's keyboard and input methods, downloads, links,
// full screen on a phone, and the page being hidden or closed.
//
// Address options: ?scene=04.Game starts in a scene, ?dev the development behaviour, ?script=NAME.txt replays
// scripts/NAME.txt (served beside the page) before the first frame, ?windowed never asks for full screen,
// ?program=pelora-frame-bench loads the page's benchmark instead of the game.
'use strict';
(function () {
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const field = document.getElementById('text-bridge');
  const status = document.getElementById('status');

  const args = [];
  if (params.has('scene')) args.push('--scene', params.get('scene'));
  if (params.has('dev')) args.push('--dev');
  const script = params.get('script');
  if (script !== null) {
    // Only a plain file name beside the page: the option must not reach anything else.
    if (!/^[A-Za-z0-9_-]+\.txt$/.test(script)) throw new Error('bad script name: ' + script);
    args.push('--script', '/scripts/' + script);
  }

  const call = (name, types, values) => Module.ccall(name, 'number', types, values);
  let running = false;  // main has started the frame loop and the game has not ended
  let textActive = false;

  // --- the preference folder on IndexedDB: one copy at a time, another queued if asked meanwhile ---
  // A copy lists the folder first and reads the files later: one the game removed meanwhile (the store's
  // journal, a file replaced by its new version) fails that copy, and the folder is copied again as it is
  // then, a few times before the failure is logged.
  let persisting = false;
  let persistAgain = false;
  let vanishedRetries = 0;
  const ENOENT = 44;
  function persist() {
    if (persisting) {
      persistAgain = true;
      return;
    }
    persisting = true;
    Module.FS.syncfs(false, (error) => {
      persisting = false;
      if (error && error.errno === ENOENT && vanishedRetries < 3) {
        vanishedRetries += 1;
        persistAgain = true;
      } else if (error) {
        vanishedRetries = 0;
        console.error('PeloraStory: the saves could not be copied to IndexedDB:', error.message || error,
                      error.errno !== undefined ? '(errno ' + error.errno + ')' : '');
      } else {
        vanishedRetries = 0;
        page.persisted += 1;
      }
      if (persistAgain) {
        persistAgain = false;
        persist();
      }
    });
  }

  // --- the hidden text field: what the input method commits, its composition, and editing keys ---
  const keyNames = {
    Backspace: 'Backspace', Delete: 'Delete', Enter: 'Return', Escape: 'Escape', Tab: 'Tab',
    ArrowLeft: 'Left', ArrowRight: 'Right', ArrowUp: 'Up', ArrowDown: 'Down', Home: 'Home', End: 'End',
  };
  const commit = (text) => { if (text) call('pelora_text_commit', ['string'], [text]); };
  const composing = (text) => call('pelora_text_composing', ['string'], [text]);
  const key = (name) => call('pelora_text_key', ['string'], [name]);

  field.addEventListener('keydown', (e) => {
    if (e.isComposing || e.keyCode === 229) return;  // the input method's own keys
    const name = keyNames[e.key];
    if (!name) return;
    e.preventDefault();
    key(name);
  });
  field.addEventListener('beforeinput', (e) => {
    switch (e.inputType) {
      case 'insertCompositionText':
        return;  // composing: the field holds it until the input method commits
      case 'insertText':
      case 'insertReplacementText':
      case 'insertFromPaste':
      case 'insertFromDrop':
        commit(e.data !== null ? e.data : e.dataTransfer ? e.dataTransfer.getData('text/plain') : '');
        break;
      case 'insertLineBreak':
      case 'insertParagraph':
        key('Return');
        break;
      case 'deleteContentBackward':
      case 'deleteWordBackward':
        key('Backspace');
        break;
      case 'deleteContentForward':
        key('Delete');
        break;
      default:
        break;
    }
    e.preventDefault();
  });
  field.addEventListener('compositionupdate', (e) => composing(e.data || ''));
  field.addEventListener('compositionend', (e) => {
    composing('');
    commit(e.data || '');
    field.value = '';
  });
  function focusField() {
    field.value = '';
    field.focus({ preventScroll: true });
  }

  // A tap is handled at once, inside the browser's gesture, so a text field it focuses can open the phone's
  // keyboard (phones open it only from a gesture) and a link it opens is not taken for a pop-up.
  function afterGesture() {
    if (!running) return;
    call('pelora_run_frame_now', [], []);
    if (textActive && document.activeElement !== field) focusField();
  }
  window.addEventListener('touchend', afterGesture);
  window.addEventListener('mouseup', afterGesture);

  // Full screen and portrait on a phone, asked for at the first tap (browsers allow it only then).
  const phone = window.matchMedia('(pointer: coarse)').matches;
  function goFullScreen() {
    if (!phone || params.has('windowed') || document.fullscreenElement) return;
    const root = document.documentElement;
    if (!root.requestFullscreen) return;
    root.requestFullscreen({ navigationUI: 'hide' })
      .then(() => screen.orientation && screen.orientation.lock ? screen.orientation.lock('portrait') : null)
      .catch(() => {});
  }
  canvas.addEventListener('pointerdown', () => {
    goFullScreen();
    if (!textActive) canvas.focus({ preventScroll: true });
  });

  // Hidden (another tab, the home screen) or closed: the game flushes at once, the folder is copied.
  document.addEventListener('visibilitychange', () => {
    if (running) call('pelora_page_visible', ['number'], [document.visibilityState === 'visible' ? 1 : 0]);
  });
  window.addEventListener('pagehide', () => {
    if (running) call('pelora_page_visible', ['number'], [0]);
  });

  const page = {
    downloads: [],  // names of the files offered, for the tests
    persisted: 0,   // copies to IndexedDB finished
    firstFrameMs: null,
    openLink(url) {
      window.open(url, '_blank', 'noopener,noreferrer');
    },
    offerDownload(path) {
      const name = path.split('/').pop();
      const type = /\.gif$/i.test(name) ? 'image/gif' : /\.jpe?g$/i.test(name) ? 'image/jpeg' : '';
      const url = URL.createObjectURL(new Blob([Module.FS.readFile(path)], { type }));
      const link = document.createElement('a');
      link.href = url;
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(url), 60000);
      page.downloads.push(name);
    },
    vibrate(ms) {
      if (navigator.vibrate) navigator.vibrate(ms);
    },
    textFieldActive(on) {
      textActive = on;
      if (on) {
        focusField();
      } else {
        if (document.activeElement === field) field.blur();
        canvas.focus({ preventScroll: true });
      }
    },
    persist,
    // The game's window closes, as the native game's does; the page says so in the game's language, and
    // why it could not go on goes to the console.
    gameEnded(code, message) {
      running = false;
      canvas.hidden = true;
      status.hidden = false;
      status.textContent = code === 0 ? '感谢游玩。刷新页面即可再次开始。' : '游戏无法继续。刷新页面即可再次开始。';
      if (code !== 0) console.error('PeloraStory: the game ended (' + code + '): ' + message);
      page.ended = { code, message };
    },
    scriptDone(code, message) {
      Module.scriptResult = { status: code, message };
    },
    firstFrame() {
      running = true;
      page.firstFrameMs = performance.now();
      status.hidden = true;
      // The game's window takes the whole page, however the page is sized now and later.
      window.dispatchEvent(new Event('resize'));
    },
  };

  window.Module = {
    page,
    canvas,
    arguments: args,
    preRun: [function () {
      const FS = Module.FS;
      FS.mkdir('/persistent');
      FS.mount(FS.filesystems.IDBFS, {}, '/persistent');
      Module.addRunDependency('persistent');
      FS.syncfs(true, (error) => {
        if (error) console.error('PeloraStory: the saves could not be read from IndexedDB:', error);
        Module.removeRunDependency('persistent');
      });
      if (script !== null) {
        Module.addRunDependency('script');
        fetch('scripts/' + script)
          .then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(new Error('HTTP ' + r.status))))
          .then((bytes) => {
            FS.mkdirTree('/scripts');
            FS.writeFile('/scripts/' + script, new Uint8Array(bytes));
          })
          .catch((error) => console.error('PeloraStory: script ' + script + ':', error))
          .finally(() => Module.removeRunDependency('script'));
      }
    }],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    // While the download runs: the game's own loading dot and how much has arrived, no words.
    setStatus: (text) => {
      if (running || !text) return;
      const progress = /\(([\d.]+)\/([\d.]+)\)/.exec(text);
      status.textContent = progress ? '● ' + Math.round((100 * progress[1]) / progress[2]) + ' %' : '●';
    },
  };
  // The game, or the page's benchmark (one of the names the build puts beside the page, nothing else).
  const programs = ['pelora-story', 'pelora-frame-bench'];
  const program = programs.includes(params.get('program')) ? params.get('program') : programs[0];
  const loader = document.createElement('script');
  loader.src = program + '.js';
  loader.async = true;
  document.body.appendChild(loader);

  window.addEventListener('error', (e) => {
    if (!page.ended) page.gameEnded(1, String(e.message));
  });
})();
