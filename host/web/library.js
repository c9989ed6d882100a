// SPDX-License-Identifier: GPL-2.0-or-later
// The imports the program calls (see WebHost.cpp): each hands over to the page
// object of page.js. The wait for an event is the one import that suspends.
mergeInto(LibraryManager.library, {
  orvokki_page_enter: function () {
    orvokkiPage.enter();
  },
  orvokki_page_show: function (rgba, width, height) {
    orvokkiPage.show(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height);
  },
  orvokki_page_announce: function (text, atWait) {
    orvokkiPage.announce(UTF8ToString(text), atWait !== 0);
  },
  // Fills in a PageEvent (host/web/PageEvent.h) with the oldest queued event.
  orvokki_page_take_event: function (event) {
    var e = orvokkiPage.takeEvent();
    if (!e) return 0;
    HEAP32[event >> 2] = e.kind;
    HEAP32[(event + 4) >> 2] = e.flags;
    stringToUTF8(e.code, event + 8, 32);
    stringToUTF8(e.text, event + 40, 16);
    HEAP32[(event + 56) >> 2] = e.width || 0;
    HEAP32[(event + 60) >> 2] = e.height || 0;
    return 1;
  },
  orvokki_page_wait_for_event__deps: ['$Asyncify'],
  orvokki_page_wait_for_event: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      orvokkiPage.whenEvent(wakeUp);
    });
  },
  orvokki_page_leave: function () {
    orvokkiPage.leave();
  },
  orvokki_page_finished: function (how, report) {
    orvokkiPage.finished(how, UTF8ToString(report));
  },
});
