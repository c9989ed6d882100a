// SPDX-License-Identifier: GPL-2.0-or-later
// The page around the program, and the play's life: a play starts once the
// module is ready and again at each "play again" or choice of language; the
// panel shown when a play ends; the live region that a screen reader reads
// the story from; and the calls the program makes (library.js), each handed
// to the part of the page it is for: the layout (layout.js, with fit.js), the
// input (input.js), the language (languages.js, with words.js) and the play
// shared as a link or an animation (share.js). Nothing
// here runs unless an event arrives: there is no frame loop and no timer.
var orvokkiPage = (function () {
  'use strict';

  var body = document.body;
  var canvas = document.getElementById('screen');
  var panel = document.getElementById('ended');
  var message = document.getElementById('ended-message');
  var report = document.getElementById('ended-report');
  var again = document.getElementById('again');
  var storyText = document.getElementById('story-text');

  var playing = false;
  var restartPending = false;
  var shows = 0;

  function setState(state) {
    body.dataset.state = state;
  }

  var input = orvokkiInput({
    isPlaying: function () {
      return playing;
    },
    woken: function () {
      setState('playing');
    },
    waiting: function () {
      setState('waiting');
      keepFiles();
    },
    toggleFullscreen: toggleFullscreen,
    share: function () {
      share.share();
    },
    touched: function () {
      display.layout();
    },
  });
  var display = orvokkiLayout({
    resized: function () {
      if (playing) queueSize();
    },
  });
  var language = orvokkiLanguages({
    changed: function () {
      display.layout();
    },
    // Chosen during a play: the play ends, and the next starts in the new
    // language.
    chosen: function () {
      if (!playing) return;
      restartPending = true;
      input.endPlay();
    },
  });

  // The page's files are kept for playing with no network (sw.js), once the
  // first screen waits: the worker fetches them all again, which would take
  // a slow link's bytes from the first load. Browsers offer service workers
  // on https and on the machine's own addresses only.
  var workerAsked = false;
  function keepFiles() {
    if (workerAsked || !navigator.serviceWorker) return;
    workerAsked = true;
    navigator.serviceWorker.register('sw.js').catch(function () {});
  }

  var share = orvokkiShare({
    words: function () {
      return language.words();
    },
    isPlaying: function () {
      return playing;
    },
    done: function () {
      input.focusTyping();
    },
    // A link put into the address: the play ends, and the next plays it.
    linkArrived: function () {
      if (!playing) {
        start();
        return;
      }
      restartPending = true;
      input.endPlay();
    },
  });

  function queueSize() {
    var size = display.size();
    input.queueResize(size.width, size.height);
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(function () {});
    }
    input.focusTyping();
  }

  function start() {
    // A link in the address plays in its own language (chosen before the
    // play is under way, so that the choice starts nothing).
    var linked = share.takeFromAddress();
    if (linked) language.choose(linked);
    input.clear();
    delete body.dataset.end;
    panel.hidden = true;
    canvas.hidden = false;
    storyText.textContent = '';
    body.dataset.fresh = '';
    playing = true;
    setState('playing');
    display.layout();
    // The program's host is new: it learns the size first.
    queueSize();
    input.focusTyping();
    input.noteKeys();
    language.tellProgram();
    Module.ccall('orvokki_play', null, [], [], { async: true });
  }

  document.getElementById('fullscreen').addEventListener('click', toggleFullscreen);
  again.addEventListener('click', start);


  Module.onRuntimeInitialized = function () {
    language.setUp();
    start();
  };
  Module.onAbort = function () {
    playing = false;
    canvas.hidden = true;
    message.textContent = language.words().failed;
    report.hidden = true;
    again.hidden = true;
    panel.hidden = false;
    setState('failed');
    input.noteKeys();
  };

  return {
    enter: function () {
      display.clearScreen();
    },
    show: function (rgba, width, height) {
      if (display.show(rgba, width, height)) body.dataset.shows = String(++shows);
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
    takeEvent: input.takeEvent,
    whenEvent: input.whenEvent,
    // The display is given back: nothing of the game's screen stays.
    leave: function () {
      playing = false;
      input.clear();
      display.clearScreen();
      canvas.hidden = true;
      if (document.fullscreenElement) document.exitFullscreen();
    },
    finished: function (how, text) {
      var endings = ['closing', 'break', 'error'];
      if (how === 3) {
        // The link opened led past the end of a play: a fresh one.
        share.pastTheEnd();
        setTimeout(start, 0);
        return;
      }
      if (restartPending) {
        // Ended for a new language: the new play starts once this call into
        // the program has returned.
        restartPending = false;
        setTimeout(start, 0);
        return;
      }
      message.textContent = language.words().ended[how];
      report.textContent = text;
      report.hidden = text === '';
      again.hidden = false;
      panel.hidden = false;
      body.dataset.end = endings[how];
      setState('ended');
      again.focus();
      input.noteKeys();
    },
  };
})();
