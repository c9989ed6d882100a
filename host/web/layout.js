// SPDX-License-Identifier: GPL-2.0-or-later
// The page's layout: the canvas in the largest sharp 4:3 area of the stage,
// one canvas pixel to a device pixel (the program draws the screen at that
// size with the shared scaler, so the browser resamples nothing), and the
// page's controls below the screen, beside it or over its foot. Laid out
// again whenever the window, the controls or the pixel ratio change.
var orvokkiLayout = function (options) {
  'use strict';

  var body = document.body;
  var stage = document.getElementById('stage');
  var canvas = document.getElementById('screen');
  var panel = document.getElementById('ended');
  var controls = document.getElementById('controls');
  var context = canvas.getContext('2d', { alpha: false });

  // The screen takes the largest 4:3 area of the window that leaves room
  // for the page's controls below or beside it at a cost of at most about a
  // sixth of its area (orvokkiFit.placeControls); otherwise, as on a phone
  // held sideways, they lie over the screen's foot until the play's first key
  // or tap and while the keys are not the game's, and a touch screen's
  // on-screen keys take a narrow bar beside it where one fits, or stay over
  // its right edge. The canvas has exactly the area's device pixels, so that
  // it is shown unscaled.
  function layout() {
    var ratio = window.devicePixelRatio || 1;
    var box = stage.getBoundingClientRect();
    body.dataset.controls = 'below';
    var place = orvokkiFit.placeControls(box, ratio, controls.getBoundingClientRect().height,
                                         'touch' in body.dataset);
    if (!place) return;
    var area = place.area;
    body.dataset.controls = place.controls;
    controls.style.top = place.controls === 'below' ? (area.top + area.height) / ratio - box.top + 'px' : '';
    controls.style.width = place.sideBar ? Math.floor(place.sideBar) + 'px' : '';
    // The panel at the end of a play takes the screen's place.
    [canvas, panel].forEach(function (element) {
      element.style.width = area.width / ratio + 'px';
      element.style.height = area.height / ratio + 'px';
      element.style.left = (area.left - box.left * ratio) / ratio + 'px';
      element.style.top = (area.top - box.top * ratio) / ratio + 'px';
    });
    setCanvasSize(area.width, area.height);
    // Said for whoever waits for the layout of a new size (the page's test).
    body.dataset.laidOut = Math.round(box.width) + 'x' + Math.round(box.height);
  }

  // A new size clears the canvas; the program draws it again at once.
  function setCanvasSize(width, height) {
    if (width < 1 || height < 1) return;
    if (canvas.width === width && canvas.height === height) return;
    canvas.width = width;
    canvas.height = height;
    clearScreen();
    options.resized();
  }

  // At a pixel ratio the grid cannot meet, the browser's own rounding of the
  // CSS size decides how many device pixels the canvas covers; where the
  // browser tells that size, it is the one drawn. (Near the size the grid
  // gives: an emulated pixel ratio can make the browser tell CSS pixels.)
  function watchDeviceSize() {
    try {
      new ResizeObserver(function (entries) {
        var size = entries[0].devicePixelContentBoxSize;
        if (!size || !size[0] || orvokkiFit.exactStep(window.devicePixelRatio || 1)) return;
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

  function clearScreen() {
    context.fillStyle = '#000';
    context.fillRect(0, 0, canvas.width, canvas.height);
    delete body.dataset.shown;
  }

  // Shows the program's picture of the screen, drawn at the canvas's size;
  // one drawn for a size the canvas no longer has is left, as a new one is
  // on its way. Says whether it was shown.
  function show(rgba, width, height) {
    if (width !== canvas.width || height !== canvas.height) return false;
    context.putImageData(new ImageData(rgba, width, height), 0, 0);
    body.dataset.shown = width + 'x' + height;
    return true;
  }

  new ResizeObserver(layout).observe(stage);
  new ResizeObserver(layout).observe(controls);
  watchDeviceSize();
  window.addEventListener('resize', layout);
  watchPixelRatio();

  return {
    layout: layout,
    clearScreen: clearScreen,
    show: show,
    size: function () {
      return { width: canvas.width, height: canvas.height };
    },
  };
};
