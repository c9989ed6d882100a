// SPDX-License-Identifier: GPL-2.0-or-later
// Where the screen's 4:3 area lies in a box, in device pixels, and where the
// page's controls go beside it: pure arithmetic of sizes, with no page of its own, so that it is tested by itself
// (tests/web/fit.test.mjs). The area's sides fall on a grid of whole CSS
// pixels, because the browser places and sizes a canvas in whole CSS pixels:
// one of half a pixel (as centring in a box of odd size would give) is drawn
// half a pixel over or one pixel narrower, and the browser would resample it.
var orvokkiFit = (function () {
  'use strict';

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
  // pixels: centred across, and down too when `atTop` is false; null where
  // the box holds no cell.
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

  // What the page's controls may cost the screen's area where they go below
  // or beside it instead of over it: about a sixth.
  var kMostCost = 1 / 6;
  // The narrowest side bar the page's controls are laid out in, on each side
  // of the screen; a touch screen's on-screen keys alone need far less.
  var kSideBarCss = 170;
  var kKeysBarCss = 40;

  function size(area) {
    return area ? area.width * area.height : 0;
  }

  // Where the page's controls go in the box (CSS pixels) and where the screen
  // is then, in device pixels. Where there is room as the screen is: below it
  // (at the top of a tall box, above a phone's keyboard), in a bar on each
  // side, or on a touch screen its on-screen keys alone in a narrow bar.
  // Otherwise below or beside a smaller screen, whichever leaves the larger
  // one, where that costs the screen at most about a sixth of its area; and
  // only where nothing of that fits, over the screen's foot, the screen as
  // large as the box allows. `controlsHeight` is theirs laid out below.
  function placeControls(box, ratio, controlsHeight, touch) {
    var step = gridStep(ratio);
    var whole = fitArea(box.left, box.top, box.right, box.bottom, ratio, step, false);
    if (!whole) return null;
    var sideBar = function (area) {
      return (box.width - area.width / ratio) / 2;
    };
    var below = fitArea(box.left, box.top, box.right, box.bottom - controlsHeight, ratio, step, true);
    if (below && below.width === whole.width) return { controls: 'below', area: below };
    if (sideBar(whole) >= kSideBarCss) return { controls: 'beside', area: whole, sideBar: sideBar(whole) };
    if (touch && sideBar(whole) >= kKeysBarCss) return { controls: 'keys', area: whole, sideBar: sideBar(whole) };
    var enough = size(whole) * (1 - kMostCost) - 0.5;
    var beside = fitArea(box.left + kSideBarCss, box.top, box.right - kSideBarCss, box.bottom, ratio, step,
                         false);
    if (size(below) >= enough && size(below) >= size(beside)) return { controls: 'below', area: below };
    if (size(beside) >= enough) return { controls: 'beside', area: beside, sideBar: sideBar(beside) };
    return { controls: 'over', area: whole };
  }

  return { exactStep: exactStep, gridStep: gridStep, fitArea: fitArea, placeControls: placeControls,
           kMostCost: kMostCost };
})();
