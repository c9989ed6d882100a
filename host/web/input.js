// SPDX-License-Identifier: GPL-2.0-or-later
// The page's input for the program: key events, and a hidden text field for
// text that comes without a key event of its own (input methods, dead keys,
// soft keyboards and their word replacements), queued as the events of
// host/web/PageEvent.h until the program takes them; the on-screen keys of a
// touch screen; and which of the game and the page's own buttons has the keys.
var orvokkiInput = function (options) {
  'use strict';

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
  // Queued events the program has not taken yet (its host takes them all at
  // each look and holds their keys until the game takes them); more than
  // this at once is a flood.
  var kMaxQueued = 65536;
  // An answer's line holds this many characters (console/LineEditor.h): the
  // rest of a longer line of a paste is cut, so that a paste costs no more
  // than what its lines can use.
  var kLineLength = 255;
  // Stands after the text in the field, selected: a selection that is not a
  // caret has nothing to blink, and what is typed replaces it.
  var kSentinel = '\u00a0';

  var body = document.body;
  var stage = document.getElementById('stage');
  var typing = document.getElementById('typing');
  var fullscreen = document.getElementById('fullscreen');

  var events = [];
  var wakeUp = null;
  var waits = 0;
  // What the text field holds for the program, before its sentinel: the
  // characters of the answer being typed, as far as the field has seen them.
  var typed = '';

  function playing() {
    return options.isPlaying();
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
      options.woken();
      // The program goes on once this event's handler has finished.
      queueMicrotask(resume);
    }
  }

  function queueKey(code, text, flags) {
    queue({ kind: kKeyDown, flags: flags || 0, code: code, text: text || '' });
  }

  // The program's host learns the canvas's new size.
  function queueResize(width, height) {
    queue({ kind: kResize, flags: 0, code: '', text: '', width: width, height: height });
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
    if (!playing()) return;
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
      if (!e.repeat) options.toggleFullscreen();
      return;
    }
    // Ctrl+Alt+S, which the game does not take, shares the play so far.
    if (ctrl && alt && code === 'KeyS' && !e.shiftKey) {
      e.preventDefault();
      if (!e.repeat) options.share();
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
    } else if (character && !ctrl && !alt && Array.from(typed).length < kLineLength) {
      typed += character;
      resetField();
    }
  }

  function onKeyUp(e) {
    if (!playing()) return;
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
    if (!playing()) {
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
    var kept = before.slice(0, before.length - erase);
    for (var at = same; at < after.length; ++at) {
      var character = after[at];
      if (character === '\n' || character === '\r') {
        queueKey('Enter', '');
        kept = [];
      } else if (kept.length < kLineLength) {
        queue({ kind: kText, flags: 0, code: '', text: character });
        kept.push(character);
      }
    }
    typed = kept.join('');
    resetField();
  }

  function onInput(e) {
    if (e.isComposing) return;
    takeTyped();
  }

  function focusTyping() {
    if (playing() && document.activeElement !== typing) typing.focus({ preventScroll: true });
  }

  function noteKeys() {
    body.dataset.keys = playing() && document.activeElement === typing ? 'game' : 'page';
  }

  // An on-screen key: pressed without taking the focus from the field, so
  // that a soft keyboard stays open.
  function onScreenKey(button, press) {
    button.addEventListener('pointerdown', function (e) {
      e.preventDefault();
    });
    button.addEventListener('click', function () {
      if (!playing()) return;
      press();
      focusTyping();
    });
  }
  onScreenKey(document.getElementById('key-esc'), function () {
    queueKey('Escape', '');
    forgetTyped();
  });
  onScreenKey(document.getElementById('key-end'), endPlay);

  // The break key, as Ctrl+Break gives it.
  function endPlay() {
    queueKey('Pause', '', kCtrl);
  }

  typing.addEventListener('input', onInput);
  typing.addEventListener('compositionend', takeTyped);
  typing.addEventListener('focus', function () {
    resetField();
  });
  window.addEventListener('keydown', onKeyDown, true);
  window.addEventListener('keyup', onKeyUp, true);
  window.addEventListener('blur', function () {
    if (playing()) queue({ kind: kFocusLost, flags: 0, code: '', text: '' });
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
      options.touched();
    }
    if (!playing()) return;
    e.preventDefault();
    notFresh();
    focusTyping();
  });
  // Some browsers open a soft keyboard only for a focus in the tap's click.
  stage.addEventListener('click', focusTyping);
  if (window.matchMedia && window.matchMedia('(pointer: coarse)').matches) body.dataset.touch = '';

  return {
    queueResize: queueResize,
    endPlay: endPlay,
    focusTyping: focusTyping,
    noteKeys: noteKeys,
    // A new play: nothing queued, nothing typed.
    clear: function () {
      events = [];
      wakeUp = null;
      forgetTyped();
    },
    takeEvent: function () {
      return events.shift();
    },
    // `resume` goes on at the next event, at once when one is queued.
    whenEvent: function (resume) {
      if (events.length > 0) {
        resume();
        return;
      }
      wakeUp = resume;
      body.dataset.waits = String(++waits);
      options.waiting();
    },
  };
};
