// SPDX-License-Identifier: GPL-2.0-or-later
// A play shared: its link (the address with the play's language and keys in
// the fragment, which no server sees) copied to the clipboard, or handed to
// the system's share sheet on a touch screen that has one; a link opened,
// which the program plays at once to its screen; and the play so far saved
// as an animation. The link and the animation are the program's own
// (tools/share, as orvokki-replay makes them); a link is only ever read as
// keys. What happens is told in one line over the screen.
var orvokkiShare = function (options) {
  'use strict';

  // The longest link text (tools/share/PlayLink.h).
  var kLongestLink = 8192;
  // A notice stays this long, unless another takes its place.
  var kNoticeMs = 6000;

  var notice = document.getElementById('notice');
  var noticeTimer = null;

  function words() {
    return options.words();
  }

  function tell(text) {
    notice.textContent = text;
    notice.hidden = false;
    if (noticeTimer !== null) clearTimeout(noticeTimer);
    noticeTimer = setTimeout(function () {
      noticeTimer = null;
      notice.hidden = true;
    }, kNoticeMs);
  }

  function address(link) {
    return location.href.split('#')[0] + '#' + link;
  }

  // The play so far as a link: on the clipboard, or in the share sheet.
  function share() {
    if (!options.isPlaying()) return;
    // Called directly, not through ccall: the play is waiting inside the
    // program, and ccall would hand back a promise of the play's end.
    var link = UTF8ToString(Module._orvokki_share_link());
    if (link === '') {
      tell(words().shareTooLong);
      return;
    }
    var url = address(link);
    document.body.dataset.link = link;
    if ('touch' in document.body.dataset && navigator.share) {
      navigator.share({ title: document.title, url: url }).catch(function () {});
      return;
    }
    var copied = navigator.clipboard && navigator.clipboard.writeText
      ? navigator.clipboard.writeText(url) : Promise.reject(new Error('no clipboard'));
    copied.then(function () {
      tell(words().copied);
    }, function () {
      // No clipboard for the page: the link is shown, to be copied by hand.
      tell(words().copyThis + ' ' + url);
    });
  }

  // The program that makes animations (app/web/movie.cpp), fetched the first
  // time one is asked for: the first screen's download does not carry it.
  var movieMaker = null;
  function makerOfMovies() {
    if (movieMaker === null) {
      movieMaker = new Promise(function (resolve, reject) {
        var script = document.createElement('script');
        script.src = 'orvokki-movie.js';
        script.onload = function () {
          orvokkiMovie().then(resolve, reject);
        };
        script.onerror = reject;
        document.head.appendChild(script);
      });
      // Fetched again at the next request, should this one fail.
      movieMaker.catch(function () {
        movieMaker = null;
      });
    }
    return movieMaker;
  }

  function download(bytes) {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
    link.download = 'orvokki.png';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () {
      URL.revokeObjectURL(link.href);
    }, 60000);
    tell(words().movieSaved);
  }

  // The play so far (or the play just ended) as an animated PNG, downloaded.
  function saveMovie() {
    // Called directly, not through ccall, as in share().
    var language = UTF8ToString(Module._orvokki_play_language());
    var count = Module._orvokki_play_key_count();
    var at = Module._orvokki_play_keys();
    var keys = HEAPU8.slice(at, at + 2 * count);
    makerOfMovies().then(function (maker) {
      var code = new TextEncoder().encode(language + '\0');
      var codeAt = maker._malloc(code.length);
      var keysAt = maker._malloc(Math.max(keys.length, 1));
      maker.HEAPU8.set(code, codeAt);
      maker.HEAPU8.set(keys, keysAt);
      var size = maker._orvokki_movie_make(codeAt, keysAt, count);
      maker._free(codeAt);
      maker._free(keysAt);
      if (size === 0) return;
      var movieAt = maker._orvokki_movie_bytes();
      download(maker.HEAPU8.slice(movieAt, movieAt + size));
    }).catch(function () {
      // No animation where its program cannot be had (no network, and not
      // kept yet): the play goes on.
    });
  }

  // Reads the link in the address, if there is one, for the next play, and
  // takes it out of the address (a reload then starts afresh). Returns the
  // link's language code, or null when there is no link to play (a bad one
  // is told).
  function takeFromAddress() {
    var link = location.hash.replace(/^#/, '');
    // The page's body says which link the play was opened with.
    delete document.body.dataset.opened;
    if (link === '') return null;
    try {
      history.replaceState(null, '', location.href.split('#')[0]);
    } catch (e) {
      // An address the page may not rewrite: the link stays in it.
    }
    // The program refuses a link longer than its longest; it is handed no
    // more than that and one character, however long the address is.
    var fault = Module.ccall('orvokki_open_link', 'number', ['string'],
                             [link.slice(0, kLongestLink + 1)]);
    if (fault !== 0) {
      tell(words().badLink[fault] || words().badLink[1]);
      return null;
    }
    document.body.dataset.opened = link;
    return Module.ccall('orvokki_language', 'string', [], []);
  }

  // The buttons give the keys back to the game.
  document.getElementById('share').addEventListener('click', function () {
    share();
    options.done();
  });
  document.getElementById('movie').addEventListener('click', function () {
    saveMovie();
    options.done();
  });
  // A link put into the address of the open page: a play of its own.
  window.addEventListener('hashchange', function () {
    if (location.hash.replace(/^#/, '') !== '') options.linkArrived();
  });

  return {
    share: share,
    takeFromAddress: takeFromAddress,
    pastTheEnd: function () {
      tell(words().badLink[5]);
    },
  };
};
