// The page around the program: the canvas that shows the 640 x 350 screen in a
// sharp 4:3 area, the keyboard (key events and a hidden text field for text
// that comes without a key event of its own), the fullscreen button and the
// panel shown when a play ends. Nothing here runs unless an event arrives:
// there is no frame loop and no timer.
var orvokkiPage = (function () {
  'use strict';

  var kWidth = 640;
  var kHeight = 350;
  // Kinds and flags of host/web/PageEvent.h.
  var kKeyDown = 1, kKeyUp = 2, kText = 3, kFocusLost = 4;
  var kShift = 1, kCtrl = 2, kAlt = 4, kAltGr = 8, kNumLock = 16, kRepeat = 32, kAltHeld = 64;
  // The browser's own fullscreen and developer keys stay the browser's.
  var kLeftToBrowser = { F11: true, F12: true };
  var kModifiers = {
    ShiftLeft: true, ShiftRight: true, ControlLeft: true, ControlRight: true,
    AltLeft: true, AltRight: true, MetaLeft: true, MetaRight: true,
    CapsLock: true, NumLock: true, OSLeft: true, OSRight: true,
  };
  // Queued events the program has not taken yet; more than this while the
  // program is busy is a flood, and the keyboard queue would drop them anyway.
  var kMaxQueued = 256;

  var body = document.body;
  var stage = document.getElementById('stage');
  var canvas = document.getElementById('screen');
  var typing = document.getElementById('typing');
  var panel = document.getElementById('ended');
  var message = document.getElementById('ended-message');
  var report = document.getElementById('ended-report');
  var again = document.getElementById('again');
  var fullscreen = document.getElementById('fullscreen');
  var context = canvas.getContext('2d', { alpha: false });

  // The screen at its own size; the visible canvas is drawn from it.
  var source = document.createElement('canvas');
  source.width = kWidth;
  source.height = kHeight;
  var sourceContext = source.getContext('2d', { alpha: false });
  var image = sourceContext.createImageData(kWidth, kHeight);

  var palette = new Uint8Array(48);
  var events = [];
  var wakeUp = null;
  var playing = false;
  var shows = 0;
  var waits = 0;

  function setState(state) {
    body.dataset.state = state;
  }

  // A grid for the 4:3 area: the fewest device pixels that make a whole
  // number of CSS pixels (1 at a ratio of 1, 2 at 2, 3 at 1.5, 5 at 1.25), or
  // single device pixels where no small step does.
  function gridStep(ratio) {
    for (var step = 1; step <= 12; ++step) {
      var css = step / ratio;
      if (Math.abs(css - Math.round(css)) < 0.001) return step;
    }
    return 1;
  }

  // The largest 4:3 area on that grid in the stage, centred, and a canvas that
  // is a whole multiple of the screen in each direction and at least that
  // large: every screen pixel becomes the same block of canvas pixels, and the
  // browser's final scale to the area only ever shrinks by less than a block.
  // The area's sides fall on the grid because the browser places and sizes a
  // canvas in whole CSS pixels: one of half a pixel (as centring in a stage of
  // odd size would give) is drawn half a pixel over or one pixel narrower,
  // and its rows or columns come out uneven.
  function layout() {
    var ratio = window.devicePixelRatio || 1;
    var step = gridStep(ratio);
    var box = stage.getBoundingClientRect();
    // Grid cells that lie wholly in the stage; the slack absorbs rounding.
    var stageLeft = Math.ceil((box.left * ratio) / step - 0.001);
    var stageTop = Math.ceil((box.top * ratio) / step - 0.001);
    var cellsAcross = Math.floor((box.right * ratio) / step + 0.001) - stageLeft;
    var cellsDown = Math.floor((box.bottom * ratio) / step + 0.001) - stageTop;
    if (cellsAcross <= 0 || cellsDown <= 0) return;
    var across43, down43;
    if (cellsAcross * 3 > cellsDown * 4) {
      down43 = cellsDown;
      across43 = Math.round((cellsDown * 4) / 3);
    } else {
      across43 = cellsAcross;
      down43 = Math.round((cellsAcross * 3) / 4);
    }
    var width = across43 * step;
    var height = down43 * step;
    var left = (stageLeft + Math.floor((cellsAcross - across43) / 2)) * step;
    var top = (stageTop + Math.floor((cellsDown - down43) / 2)) * step;
    var across = Math.max(1, Math.ceil(width / kWidth));
    var down = Math.max(1, Math.ceil(height / kHeight));
    if (canvas.width !== kWidth * across || canvas.height !== kHeight * down) {
      canvas.width = kWidth * across;
      canvas.height = kHeight * down;
    }
    canvas.style.width = width / ratio + 'px';
    canvas.style.height = height / ratio + 'px';
    canvas.style.left = (left - box.left * ratio) / ratio + 'px';
    canvas.style.top = (top - box.top * ratio) / ratio + 'px';
    paint();
  }

  function paint() {
    context.imageSmoothingEnabled = false;
    context.drawImage(source, 0, 0, canvas.width, canvas.height);
  }

  function clearScreen() {
    sourceContext.fillStyle = '#000';
    sourceContext.fillRect(0, 0, kWidth, kHeight);
    paint();
  }

  function flagsOf(e) {
    var altGr = e.getModifierState && e.getModifierState('AltGraph');
    var flags = 0;
    if (e.shiftKey) flags |= kShift;
    if (e.ctrlKey) flags |= kCtrl;
    if (e.altKey && !altGr) flags |= kAlt;
    if (altGr) flags |= kAltGr;
    if (e.getModifierState && e.getModifierState('NumLock')) flags |= kNumLock;
    if (e.repeat) flags |= kRepeat;
    return flags;
  }

  function isOneCharacter(text) {
    return typeof text === 'string' && text.length > 0 && Array.from(text).length === 1;
  }

  function queue(event) {
    if (events.length >= kMaxQueued) return;
    events.push(event);
    if (wakeUp) {
      var resume = wakeUp;
      wakeUp = null;
      setState('playing');
      // The program goes on once this event's handler has finished.
      queueMicrotask(resume);
    }
  }

  function onKeyDown(e) {
    if (!playing) return;
    // Keys that build an input method's text reach the program as that text.
    if (e.isComposing || e.keyCode === 229) return;
    if (kLeftToBrowser[e.code] || e.metaKey) return;
    if (kModifiers[e.code]) {
      queue({ kind: kKeyDown, flags: flagsOf(e), code: e.code, text: '' });
      return;
    }
    var flags = flagsOf(e);
    var ctrl = (flags & kCtrl) !== 0 && (flags & kAltGr) === 0;
    var alt = (flags & kAlt) !== 0;
    if (alt && !ctrl && (e.code === 'Enter' || e.code === 'NumpadEnter')) {
      e.preventDefault();
      if (!e.repeat) toggleFullscreen();
      return;
    }
    var character = isOneCharacter(e.key) ? e.key : '';
    // Ctrl with a digit or a sign gives the program nothing; the browser keeps
    // it (zoom and the like).
    if (ctrl && character && !/^Key[A-Z]$/.test(e.code)) return;
    // A dead key's character comes later, as text input into the field.
    if (e.key !== 'Dead') e.preventDefault();
    queue({ kind: kKeyDown, flags: flags, code: e.code, text: character });
  }

  function onKeyUp(e) {
    if (!playing) return;
    if (e.code === 'AltLeft' || e.code === 'AltRight') {
      queue({ kind: kKeyUp, flags: e.altKey ? kAltHeld : 0, code: e.code, text: '' });
    }
  }

  // Text that came into the field by itself, not from a key press the page
  // has already handled: every character of it is typed.
  function takeTyped() {
    var text = typing.value;
    typing.value = '';
    if (!playing) return;
    Array.from(text).forEach(function (character) {
      queue({ kind: kText, flags: 0, code: '', text: character });
    });
  }

  function onInput(e) {
    if (e.isComposing) return;
    takeTyped();
  }

  function focusTyping() {
    if (playing && document.activeElement !== typing) typing.focus({ preventScroll: true });
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (stage.requestFullscreen) {
      stage.requestFullscreen().catch(function () {});
    }
    focusTyping();
  }

  function start() {
    events = [];
    delete body.dataset.end;
    panel.hidden = true;
    canvas.hidden = false;
    playing = true;
    setState('playing');
    layout();
    focusTyping();
    Module.ccall('orvokki_play', null, [], [], { async: true });
  }

  typing.addEventListener('input', onInput);
  typing.addEventListener('compositionend', takeTyped);
  window.addEventListener('keydown', onKeyDown, true);
  window.addEventListener('keyup', onKeyUp, true);
  window.addEventListener('blur', function () {
    if (playing) queue({ kind: kFocusLost, flags: 0, code: '', text: '' });
  });
  stage.addEventListener('pointerdown', function (e) {
    if (!playing) return;
    e.preventDefault();
    focusTyping();
  });
  fullscreen.addEventListener('click', toggleFullscreen);
  again.addEventListener('click', start);
  new ResizeObserver(layout).observe(stage);
  window.addEventListener('resize', layout);
  // A new pixel ratio (the window moved to another monitor, or zoomed) needs a
  // new layout even when the stage keeps its size in CSS pixels; the query
  // matches only the present ratio, so it is set up again at each change.
  function watchPixelRatio() {
    if (!window.matchMedia) return;
    var query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    query.addEventListener('change', function () {
      layout();
      watchPixelRatio();
    }, { once: true });
  }
  watchPixelRatio();

  Module.onRuntimeInitialized = start;
  Module.onAbort = function () {
    playing = false;
    canvas.hidden = true;
    message.textContent = 'Peliä ei voitu ladata tai se pysähtyi.';
    report.hidden = true;
    again.hidden = true;
    panel.hidden = false;
    setState('failed');
  };

  return {
    setPalette: function (rgb) {
      palette = rgb;
    },
    enter: function () {
      clearScreen();
    },
    // Draws the program's 640 x 350 colour indices.
    show: function (pixels) {
      var data = image.data;
      for (var i = 0, j = 0; i < pixels.length; ++i, j += 4) {
        var p = pixels[i] * 3;
        data[j] = palette[p];
        data[j + 1] = palette[p + 1];
        data[j + 2] = palette[p + 2];
        data[j + 3] = 255;
      }
      sourceContext.putImageData(image, 0, 0);
      paint();
      body.dataset.shows = String(++shows);
    },
    describe: function (text) {
      canvas.setAttribute('aria-label', text);
    },
    takeEvent: function () {
      return events.shift();
    },
    whenEvent: function (resume) {
      if (events.length > 0) {
        resume();
        return;
      }
      wakeUp = resume;
      body.dataset.waits = String(++waits);
      setState('waiting');
    },
    // The display is given back: nothing of the game's screen stays.
    leave: function () {
      playing = false;
      events = [];
      wakeUp = null;
      clearScreen();
      canvas.hidden = true;
      canvas.removeAttribute('aria-label');
      if (document.fullscreenElement) document.exitFullscreen();
    },
    finished: function (how, text) {
      var endings = ['closing', 'break', 'error'];
      message.textContent = [
        'Peli päättyi.',
        'Peli keskeytettiin.',
        'Peli päättyi virheeseen:',
      ][how];
      report.textContent = text;
      report.hidden = text === '';
      again.hidden = false;
      panel.hidden = false;
      body.dataset.end = endings[how];
      setState('ended');
      again.focus();
    },
  };
})();
