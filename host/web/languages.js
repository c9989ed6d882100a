// SPDX-License-Identifier: GPL-2.0-or-later
// The page's language: Finnish on the first visit, afterwards the player's
// last choice (kept by the browser); the switch among the page's buttons,
// shown where the program knows more than one of the page's languages; the
// page's own words in the present language.
var orvokkiLanguages = function (options) {
  'use strict';

  var kStored = 'orvokki-language';
  var kFirst = 'fi';

  var buttons = document.getElementById('languages');
  var language = kFirst;
  try {
    var stored = window.localStorage.getItem(kStored);
    if (stored && orvokkiWords[stored]) language = stored;
  } catch (e) {
    // No storage (a private window): Finnish each time.
  }

  function words() {
    return orvokkiWords[language];
  }

  // The page's own texts in the present language.
  function showWords() {
    var w = words();
    document.documentElement.lang = language;
    document.getElementById('hint').textContent = w.hint;
    document.getElementById('fullscreen').textContent = w.fullscreen;
    [['share', w.shareShort, w.share, w.shareTitle], ['movie', w.movieShort, w.movie, w.movie]]
      .forEach(function (button) {
        var element = document.getElementById(button[0]);
        element.textContent = button[1];
        element.setAttribute('aria-label', button[2]);
        element.title = button[3];
      });
    document.getElementById('again').textContent = w.again;
    var licence = document.getElementById('licence');
    licence.textContent = w.licence;
    licence.title = w.licenceLabel;
    var keyEnd = document.getElementById('key-end');
    keyEnd.textContent = w.end;
    keyEnd.setAttribute('aria-label', w.endLabel);
    document.getElementById('typing').setAttribute('aria-label', w.answer);
    buttons.setAttribute('aria-label', w.languages);
    Array.prototype.forEach.call(buttons.querySelectorAll('button'), function (button) {
      button.setAttribute('aria-pressed', String(button.dataset.language === language));
    });
  }

  // Which of the page's languages the program knows (the others' buttons go),
  // and the program set to the present one. The switch shows when there is a
  // choice. The play that starts next lays the page out.
  function setUp() {
    var known = Object.keys(orvokkiWords).filter(function (code) {
      return typeof Module._orvokki_set_language === 'function' &&
             Module.ccall('orvokki_set_language', 'number', ['string'], [code]) === 1;
    });
    if (known.indexOf(language) < 0) language = kFirst;
    Array.prototype.forEach.call(buttons.querySelectorAll('button'), function (button) {
      if (known.indexOf(button.dataset.language) < 0) button.remove();
    });
    buttons.hidden = known.length < 2;
    showWords();
  }

  // The program set to the present language, for the play about to start.
  function tellProgram() {
    if (typeof Module._orvokki_set_language === 'function') {
      Module.ccall('orvokki_set_language', 'number', ['string'], [language]);
    }
  }

  // A new language holds from the next play on; chosen during a play, the
  // play starts again in it. (A link opened chooses its own.)
  function choose(code) {
    if (code === language || !orvokkiWords[code]) return;
    language = code;
    try {
      window.localStorage.setItem(kStored, code);
    } catch (e) {
      // Remembered for this visit only.
    }
    showWords();
    options.changed();
    options.chosen();
  }

  buttons.addEventListener('click', function (e) {
    var button = e.target.closest('button');
    if (button) choose(button.dataset.language);
  });
  showWords();

  return { words: words, setUp: setUp, tellProgram: tellProgram, choose: choose };
};
