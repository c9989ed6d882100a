// The imports the program calls (see WebHost.cpp): each hands over to the page
// object of page.js. The wait for an event is the one import that suspends.
mergeInto(LibraryManager.library, {
  orvokki_page_set_palette: function (rgb) {
    orvokkiPage.setPalette(HEAPU8.slice(rgb, rgb + 48));
  },
  orvokki_page_enter: function () {
    orvokkiPage.enter();
  },
  orvokki_page_show: function (pixels) {
    orvokkiPage.show(HEAPU8.subarray(pixels, pixels + 640 * 350));
  },
  orvokki_page_describe: function (text) {
    orvokkiPage.describe(UTF8ToString(text));
  },
  // Fills in a PageEvent (host/web/PageEvent.h) with the oldest queued event.
  orvokki_page_take_event: function (event) {
    var e = orvokkiPage.takeEvent();
    if (!e) return 0;
    HEAP32[event >> 2] = e.kind;
    HEAP32[(event + 4) >> 2] = e.flags;
    stringToUTF8(e.code, event + 8, 32);
    stringToUTF8(e.text, event + 40, 16);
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
