// SPDX-License-Identifier: GPL-2.0-or-later
// The page around the program: the canvas that shows the 640 x 350 screen in
// the largest sharp 4:3 area, one canvas pixel to a device pixel (the program
// draws it at that size with the shared scaler); the keyboard (key events, and
// a hidden text field for text that comes without a key event of its own: input
// methods, dead keys, soft keyboards); the page's own buttons, the on-screen
// keys of a touch screen, and the panel shown when a play ends; and the live
// region that a screen reader reads the story from. Nothing here runs unless an
// event arrives: there is no frame loop and no timer.
var orvokkiPage = (function () {
  'use strict';

  var kWidth = 640;
  var kHeight = 350;
  // Kinds and flags of host/web/PageEvent.h.
  var kKeyDown = 1, kKeyUp = 2, kText = 3, kFocusLost = 4, kResize = 5;
  var kShift = 1, kCtrl = 2, kAlt = 4, kAltGr = 8, kNumLock = 16, kRepeat = 32, kAltHeld = 64;
  // The browser's own fullscreen and developer keys stay the browser's.
  var kLeftToBrowser = { F11: true, F12: true };
  var kModifiers = {
    ShiftLeft: true, ShiftRight: true, ControlLeft: true, ControlRight: true,
    AltLeft: true, AltRight: true, MetaLeft: true, MetaRight: true,
    CapsLock: true, NumLock: true, OSLeft: true, OSRight: true,
  };
  // Keys that a soft keyboard may send without a place (`code`), by name.
  var kPlaceOfKey = {
    Enter: 'Enter', Backspace: 'Backspace', Escape: 'Escape', Tab: 'Tab', ArrowLeft: 'ArrowLeft',
    ArrowRight: 'ArrowRight', ArrowUp: 'ArrowUp', ArrowDown: 'ArrowDown', Delete: 'Delete',
  };
  // Queued events the program has not taken yet; more than this while the
  // program is busy is a flood, and the keyboard queue would drop them anyway.
  var kMaxQueued = 256;

  // A side bar narrower than this leaves the page's controls over the screen.
  var kSideBarCss = 170;
  // A touch screen's on-screen keys need no more than this beside the screen.
  var kKeysBarCss = 40;
  // Stands after the text in the field, selected: a selection that is not a
  // caret has nothing to blink, and what is typed replaces it.
  var kSentinel = '\u00a0';

  var body = document.body;
  var stage = document.getElementById('stage');
  var canvas = document.getElementById('screen');
  var typing = document.getElementById('typing');
  var panel = document.getElementById('ended');
  var message = document.getElementById('ended-message');
  var report = document.getElementById('ended-report');
  var again = document.getElementById('again');
  var fullscreen = document.getElementById('fullscreen');
  var controls = document.getElementById('controls');
  var keyEsc = document.getElementById('key-esc');
  var keyEnd = document.getElementById('key-end');
  var storyText = document.getElementById('story-text');
  var languages = document.getElementById('languages');
  var hint = document.getElementById('hint');
  var context = canvas.getContext('2d', { alpha: false });

  // The page's own words in each language the program can tell the story in.
  var kWords = {
    fi: {
      hint: 'Kirjoita vastaus ja paina Enter. Backspace ja ← pyyhkivät, Esc tyhjentää rivin, ' +
            'Ctrl+Break tai Ctrl+Scroll Lock lopettaa. Vaihto+Sarkain vie näppäimet pois pelistä, ' +
            'napsautus ruutuun takaisin.',
      fullscreen: 'Koko näyttö', again: 'Pelaa uudelleen', end: 'Lopeta', endLabel: 'Lopeta peli',
      answer: 'Vastaus', languages: 'Kieli',
      ended: ['Peli päättyi.', 'Peli keskeytettiin.', 'Peli päättyi virheeseen:'],
      failed: 'Peliä ei voitu ladata tai se pysähtyi.',
    },
    en: {
      hint: 'Type your answer and press Enter. Backspace and ← erase, Esc clears the line, ' +
            'Ctrl+Break or Ctrl+Scroll Lock ends the game. Shift+Tab takes the keys away from the ' +
            'game, a click on the screen gives them back.',
      fullscreen: 'Full screen', again: 'Play again', end: 'End', endLabel: 'End the game',
      answer: 'Answer', languages: 'Language',
      ended: ['The game is over.', 'The game was stopped.', 'The game ended in an error:'],
      failed: 'The game could not be loaded, or it stopped.',
    },
  };
  var kStoredLanguage = 'orvokki-language';
  // Finnish the first time; afterwards the player's last choice.
  var language = 'fi';
  try {
    var stored = window.localStorage.getItem(kStoredLanguage);
    if (stored && kWords[stored]) language = stored;
  } catch (e) {
    // No storage (a private window): Finnish each time.
  }
  var restartPending = false;

  var events = [];
  var wakeUp = null;
  var playing = false;
  var shows = 0;
  var waits = 0;
  // What the text field holds for the program, before its sentinel: the
  // characters of the answer being typed, as far as the field has seen them.
  var typed = '';

  function setState(state) {
    body.dataset.state = state;
  }

  // A grid for the 4:3 area: the fewest device pixels that make a whole
  // number of CSS pixels (1 at a ratio of 1, 2 at 2, 3 at 1.5, 5 at 1.25), or
  // single device pixels where no small step does (0 then).
  function exactStep(ratio) {
    for (var step = 1; step <= 12; ++step) {
      var css = step / ratio;
      if (Math.abs(css - Math.round(css)) < 0.001) return step;
    }
    return 0;
  }

  function gridStep(ratio) {
    return exactStep(ratio) || 1;
  }

  // The largest 4:3 area on that grid in the box (CSS pixels), in device
  // pixels: centred across, and down too when `atTop` is false.
  function fitArea(left, top, right, bottom, ratio, step, atTop) {
    var cellsLeft = Math.ceil((left * ratio) / step - 0.001);
    var cellsTop = Math.ceil((top * ratio) / step - 0.001);
    var across = Math.floor((right * ratio) / step + 0.001) - cellsLeft;
    var down = Math.floor((bottom * ratio) / step + 0.001) - cellsTop;
    if (across <= 0 || down <= 0) return null;
    var across43, down43;
    if (step >= 3) {
      // Cells of three device pixels or more would leave the rounded side too
      // far from 4:3: the area is whole groups of 4 x 3 cells.
      var groups = Math.min(Math.floor(across / 4), Math.floor(down / 3));
      across43 = groups * 4;
      down43 = groups * 3;
    } else if (across * 3 > down * 4) {
      down43 = down;
      across43 = Math.round((down * 4) / 3);
    } else {
      across43 = across;
      down43 = Math.round((across * 3) / 4);
    }
    return {
      width: across43 * step,
      height: down43 * step,
      left: (cellsLeft + Math.floor((across - across43) / 2)) * step,
      top: (cellsTop + (atTop ? 0 : Math.floor((down - down43) / 2))) * step,
    };
  }

  // The screen takes the largest 4:3 area of the window, as in the game's own
  // window; the page's controls go below it where the window is taller than
  // that (a phone held upright: the screen at the top, above the keyboard), in
  // a side bar where that is wide enough, and otherwise over the screen's foot
  // until the play's first key or tap and while the keys are not the game's; on a touch screen (a tablet held
  // sideways) the on-screen keys take a narrow bar beside it, or stay over
  // its right edge where the screen fills the whole width. The area's sides
  // fall on the grid
  // because the browser places and sizes a canvas in whole CSS pixels: one of
  // half a pixel (as centring in a stage of odd size would give) is drawn half
  // a pixel over or one pixel narrower, and the browser would resample it. The
  // canvas has exactly the area's device pixels, so that it is shown unscaled.
  function layout() {
    var ratio = window.devicePixelRatio || 1;
    var step = gridStep(ratio);
    var box = stage.getBoundingClientRect();
    body.dataset.controls = 'below';
    var controlsHeight = controls.getBoundingClientRect().height;
    var whole = fitArea(box.left, box.top, box.right, box.bottom, ratio, step, false);
    if (!whole) return;
    var above = fitArea(box.left, box.top, box.right, box.bottom - controlsHeight, ratio, step, true);
    var area = whole;
    var sideBar = (box.width - whole.width / ratio) / 2;
    if (above && above.width === whole.width) {
      area = above;
      controls.style.top = (area.top + area.height) / ratio - box.top + 'px';
      controls.style.width = '';
    } else if (sideBar >= kSideBarCss) {
      body.dataset.controls = 'beside';
      controls.style.top = '';
      controls.style.width = Math.floor(sideBar) + 'px';
    } else if ('touch' in body.dataset && sideBar >= kKeysBarCss) {
      body.dataset.controls = 'keys';
      controls.style.top = '';
      controls.style.width = Math.floor(sideBar) + 'px';
    } else {
      body.dataset.controls = 'over';
      controls.style.top = '';
      controls.style.width = '';
    }
    // The panel at the end of a play takes the screen's place.
    [canvas, panel].forEach(function (element) {
      element.style.width = area.width / ratio + 'px';
      element.style.height = area.height / ratio + 'px';
      element.style.left = (area.left - box.left * ratio) / ratio + 'px';
      element.style.top = (area.top - box.top * ratio) / ratio + 'px';
    });
    setCanvasSize(area.width, area.height);
  }

  // A new size clears the canvas; the program draws it again at once.
  function setCanvasSize(width, height) {
    if (width < 1 || height < 1) return;
    if (canvas.width === width && canvas.height === height) return;
    canvas.width = width;
    canvas.height = height;
    clearScreen();
    if (playing) queueResize();
  }

  function queueResize() {
    queue({ kind: kResize, flags: 0, code: '', text: '', width: canvas.width, height: canvas.height });
  }

  // At a pixel ratio the grid cannot meet, the browser's own rounding of the
  // CSS size decides how many device pixels the canvas covers; where the
  // browser tells that size, it is the one drawn. (Near the size the grid
  // gives: an emulated pixel ratio can make the browser tell CSS pixels.)
  function watchDeviceSize() {
    try {
      new ResizeObserver(function (entries) {
        var size = entries[0].devicePixelContentBoxSize;
        if (!size || !size[0] || exactStep(window.devicePixelRatio || 1)) return;
        var width = size[0].inlineSize;
        var height = size[0].blockSize;
        if (Math.abs(width - canvas.width) <= 2 && Math.abs(height - canvas.height) <= 2) {
          setCanvasSize(width, height);
        }
      }).observe(canvas, { box: 'device-pixel-content-box' });
    } catch (e) {
      // Not in this browser: the grid's size stands.
    }
  }

  function clearScreen() {
    context.fillStyle = '#000';
    context.fillRect(0, 0, canvas.width, canvas.height);
    delete body.dataset.shown;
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

  function queueKey(code, text, flags) {
    queue({ kind: kKeyDown, flags: flags || 0, code: code, text: text || '' });
  }

  // The field again holds the answer as typed and the selected sentinel.
  function resetField() {
    typing.value = typed + kSentinel;
    if (document.activeElement === typing) typing.setSelectionRange(typed.length, typing.value.length);
  }

  function forgetTyped() {
    typed = '';
    resetField();
  }

  // The play has had its first key or tap: controls over the screen go.
  function notFresh() {
    if ('fresh' in body.dataset) delete body.dataset.fresh;
  }

  function onKeyDown(e) {
    if (!playing) return;
    if (document.activeElement === typing) notFresh();
    // Keys that build an input method's text, and a soft keyboard's keys,
    // reach the program as the text they put into the field.
    if (e.isComposing || e.keyCode === 229) return;
    // A soft keyboard's own keys can come without the key's place: their
    // names are the places' names.
    var code = e.code || kPlaceOfKey[e.key] || '';
    if (kLeftToBrowser[code] || e.metaKey) return;
    var flags = flagsOf(e);
    if (kModifiers[code]) {
      queue({ kind: kKeyDown, flags: flags, code: code, text: '' });
      return;
    }
    var ctrl = (flags & kCtrl) !== 0 && (flags & kAltGr) === 0;
    var alt = (flags & kAlt) !== 0;
    if (alt && !ctrl && (code === 'Enter' || code === 'NumpadEnter')) {
      e.preventDefault();
      if (!e.repeat) toggleFullscreen();
      return;
    }
    // Shift+Tab gives the keys to the page: the focus goes to its buttons.
    if (code === 'Tab' && e.shiftKey && !ctrl && !alt && document.activeElement === typing) {
      e.preventDefault();
      queue({ kind: kFocusLost, flags: 0, code: '', text: '' });
      // Shown first: controls over the screen are hidden while the game has the keys.
      body.dataset.keys = 'page';
      fullscreen.focus();
      return;
    }
    if (document.activeElement !== typing && document.activeElement !== body &&
        document.activeElement !== null) {
      return;  // the page's buttons have the keys
    }
    var character = isOneCharacter(e.key) ? e.key : '';
    // Ctrl with a digit or a sign gives the program nothing; the browser keeps
    // it (zoom and the like).
    if (ctrl && character && !/^Key[A-Z]$/.test(code)) return;
    // A dead key's character comes later, as text input into the field.
    if (e.key !== 'Dead') e.preventDefault();
    queueKey(code, character, flags);
    // The field follows the answer, for an input method that reads it.
    if (code === 'Enter' || code === 'NumpadEnter' || code === 'Escape') {
      forgetTyped();
    } else if (code === 'Backspace') {
      typed = Array.from(typed).slice(0, -1).join('');
      resetField();
    } else if (character && !ctrl && !alt) {
      typed += character;
      resetField();
    }
  }

  function onKeyUp(e) {
    if (!playing) return;
    if (e.code === 'AltLeft' || e.code === 'AltRight') {
      queue({ kind: kKeyUp, flags: e.altKey ? kAltHeld : 0, code: e.code, text: '' });
    }
  }

  // What came into the field by itself, not from a key press the page has
  // already handled (an input method's text, a dead key's character, a soft
  // keyboard's typing and its word replacements): the field's new text
  // against the old is erased and typed, from where the two part.
  function takeTyped() {
    notFresh();
    var now = typing.value;
    var sentinelAt = now.lastIndexOf(kSentinel);
    var sentinelGone = sentinelAt < 0;
    if (!sentinelGone) now = now.slice(0, sentinelAt) + now.slice(sentinelAt + 1);
    if (!playing) {
      forgetTyped();
      return;
    }
    var before = Array.from(typed);
    var after = Array.from(now);
    var same = 0;
    while (same < before.length && same < after.length && before[same] === after[same]) ++same;
    var erase = before.length - same;
    // Backspace with the sentinel selected takes only the sentinel.
    if (sentinelGone && erase === 0 && after.length === before.length && before.length > 0) erase = 1;
    for (var i = 0; i < erase; ++i) queueKey('Backspace', '');
    typed = before.slice(0, before.length - erase).join('');
    after.slice(same).forEach(function (character) {
      if (character === '\n' || character === '\r') {
        queueKey('Enter', '');
        typed = '';
      } else {
        queue({ kind: kText, flags: 0, code: '', text: character });
        typed += character;
      }
    });
    resetField();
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
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(function () {});
    }
    focusTyping();
  }

  function noteKeys() {
    body.dataset.keys = playing && document.activeElement === typing ? 'game' : 'page';
  }

  function words() {
    return kWords[language];
  }

  // The page's own texts in the present language.
  function showWords() {
    var w = words();
    document.documentElement.lang = language;
    hint.textContent = w.hint;
    fullscreen.textContent = w.fullscreen;
    again.textContent = w.again;
    keyEnd.textContent = w.end;
    keyEnd.setAttribute('aria-label', w.endLabel);
    typing.setAttribute('aria-label', w.answer);
    languages.setAttribute('aria-label', w.languages);
    Array.prototype.forEach.call(languages.querySelectorAll('button'), function (button) {
      button.setAttribute('aria-pressed', String(button.dataset.language === language));
    });
  }

  // Which of the page's languages the program knows (the others' buttons go),
  // and the program set to the present one. The switch shows when there is a
  // choice.
  function setUpLanguages() {
    var known = Object.keys(kWords).filter(function (code) {
      return typeof Module._orvokki_set_language === 'function' &&
             Module.ccall('orvokki_set_language', 'number', ['string'], [code]) === 1;
    });
    if (known.indexOf(language) < 0) language = 'fi';
    Array.prototype.forEach.call(languages.querySelectorAll('button'), function (button) {
      if (known.indexOf(button.dataset.language) < 0) button.remove();
    });
    languages.hidden = known.length < 2;
    showWords();
    layout();
  }

  // A new language holds from the next play on; chosen during a play, the
  // play starts again in it.
  function chooseLanguage(code) {
    if (code === language || !kWords[code]) return;
    language = code;
    try {
      window.localStorage.setItem(kStoredLanguage, code);
    } catch (e) {
      // Remembered for this visit only.
    }
    showWords();
    layout();
    if (playing) {
      restartPending = true;
      queueKey('Pause', '', kCtrl);
    }
  }

  function start() {
    events = [];
    delete body.dataset.end;
    panel.hidden = true;
    canvas.hidden = false;
    storyText.textContent = '';
    body.dataset.fresh = '';
    playing = true;
    setState('playing');
    layout();
    // The program's host is new: it learns the size first.
    queueResize();
    forgetTyped();
    focusTyping();
    noteKeys();
    if (typeof Module._orvokki_set_language === 'function') {
      Module.ccall('orvokki_set_language', 'number', ['string'], [language]);
    }
    Module.ccall('orvokki_play', null, [], [], { async: true });
  }

  // An on-screen key: pressed without taking the focus from the field, so
  // that a soft keyboard stays open.
  function onScreenKey(button, press) {
    button.addEventListener('pointerdown', function (e) {
      e.preventDefault();
    });
    button.addEventListener('click', function () {
      if (!playing) return;
      press();
      focusTyping();
    });
  }
  onScreenKey(keyEsc, function () {
    queueKey('Escape', '');
    forgetTyped();
  });
  onScreenKey(keyEnd, function () {
    queueKey('Pause', '', kCtrl);
  });

  typing.addEventListener('input', onInput);
  typing.addEventListener('compositionend', takeTyped);
  typing.addEventListener('focus', function () {
    resetField();
  });
  window.addEventListener('keydown', onKeyDown, true);
  window.addEventListener('keyup', onKeyUp, true);
  window.addEventListener('blur', function () {
    if (playing) queue({ kind: kFocusLost, flags: 0, code: '', text: '' });
  });
  document.addEventListener('focusin', noteKeys);
  document.addEventListener('focusout', function () {
    // The focus is on its way; where it lands is known after this event.
    queueMicrotask(noteKeys);
  });
  // A tap on the screen gives it the keys, which brings up a soft keyboard.
  stage.addEventListener('pointerdown', function (e) {
    if ((e.pointerType === 'touch' || e.pointerType === 'pen') && !('touch' in body.dataset)) {
      body.dataset.touch = '';
      layout();
    }
    if (!playing) return;
    e.preventDefault();
    notFresh();
    focusTyping();
  });
  // Some browsers open a soft keyboard only for a focus in the tap's click.
  stage.addEventListener('click', focusTyping);
  if (window.matchMedia && window.matchMedia('(pointer: coarse)').matches) body.dataset.touch = '';
  fullscreen.addEventListener('click', toggleFullscreen);
  again.addEventListener('click', start);
  new ResizeObserver(layout).observe(stage);
  new ResizeObserver(layout).observe(controls);
  watchDeviceSize();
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

  // The page's files are kept for playing with no network (sw.js). Browsers
  // offer service workers on https and on the machine's own addresses only.
  if (navigator.serviceWorker) navigator.serviceWorker.register('sw.js').catch(function () {});

  languages.addEventListener('click', function (e) {
    var button = e.target.closest('button');
    if (button) chooseLanguage(button.dataset.language);
  });
  showWords();

  Module.onRuntimeInitialized = function () {
    setUpLanguages();
    start();
  };
  Module.onAbort = function () {
    playing = false;
    canvas.hidden = true;
    message.textContent = words().failed;
    report.hidden = true;
    again.hidden = true;
    panel.hidden = false;
    setState('failed');
    noteKeys();
  };

  return {
    enter: function () {
      clearScreen();
    },
    // Shows the program's picture of the screen, drawn at the canvas's size;
    // one drawn for a size the canvas no longer has is left, as a new one is
    // on its way.
    show: function (rgba, width, height) {
      if (width !== canvas.width || height !== canvas.height) return;
      context.putImageData(new ImageData(rgba, width, height), 0, 0);
      body.dataset.shows = String(++shows);
      body.dataset.shown = width + 'x' + height;
    },
    // The story's new text for the screen reader: at a wait it takes the
    // place of the last wait's, and what follows within a wait (the answer
    // given) is added after it.
    announce: function (text, atWait) {
      if (atWait) storyText.textContent = '';
      if (text === '') return;
      var part = document.createElement('span');
      part.textContent = text;
      storyText.appendChild(part);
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
      forgetTyped();
      if (document.fullscreenElement) document.exitFullscreen();
    },
    finished: function (how, text) {
      var endings = ['closing', 'break', 'error'];
      if (restartPending) {
        // Ended for a new language: the new play starts once this call into
        // the program has returned.
        restartPending = false;
        setTimeout(start, 0);
        return;
      }
      message.textContent = words().ended[how];
      report.textContent = text;
      report.hidden = text === '';
      again.hidden = false;
      panel.hidden = false;
      body.dataset.end = endings[how];
      setState('ended');
      again.focus();
      noteKeys();
    },
  };
})();
