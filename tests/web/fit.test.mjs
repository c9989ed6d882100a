// SPDX-License-Identifier: GPL-2.0-or-later
// Where the page puts the screen's 4:3 area (host/web/fit.js): the grid of
// whole CSS pixels for each pixel ratio, and the area for boxes of every kind.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { pageScript } from './sources.mjs';

const fit = pageScript('fit.js', 'orvokkiFit');

test('the grid step is the fewest device pixels that make whole CSS pixels', () => {
  const cases = [
    { ratio: 1, step: 1 }, { ratio: 2, step: 2 }, { ratio: 3, step: 3 }, { ratio: 1.5, step: 3 },
    { ratio: 1.25, step: 5 }, { ratio: 1.75, step: 7 }, { ratio: 1.1, step: 11 },
    // As a browser tells a zoom of 110 %: a hair off the step.
    { ratio: 1.100000023841858, step: 11 },
    // No step of twelve or fewer: single device pixels.
    { ratio: 1.3, step: 0, grid: 1 }, { ratio: 2.625, step: 0, grid: 1 },
  ];
  for (const c of cases) {
    assert.equal(fit.exactStep(c.ratio), c.step, `exact step at ratio ${c.ratio}`);
    assert.equal(fit.gridStep(c.ratio), c.grid ?? c.step, `grid step at ratio ${c.ratio}`);
  }
});

test('the area of a box, in device pixels', () => {
  const cases = [
    { name: 'exactly 4:3', box: [0, 0, 1024, 768], ratio: 1, step: 1, atTop: false,
      area: { width: 1024, height: 768, left: 0, top: 0 } },
    { name: 'wide: centred across', box: [0, 0, 1280, 720], ratio: 1, step: 1, atTop: false,
      area: { width: 960, height: 720, left: 160, top: 0 } },
    { name: 'tall: centred down', box: [0, 0, 600, 900], ratio: 1, step: 1, atTop: false,
      area: { width: 600, height: 450, left: 0, top: 225 } },
    { name: 'tall: at the top', box: [0, 0, 600, 900], ratio: 1, step: 1, atTop: true,
      area: { width: 600, height: 450, left: 0, top: 0 } },
    { name: 'odd margin: the left edge on a whole pixel', box: [0, 0, 1001, 600], ratio: 1, step: 1,
      atTop: false, area: { width: 800, height: 600, left: 100, top: 0 } },
    { name: 'ratio 2: whole CSS pixels', box: [0, 0, 1001, 600], ratio: 2, step: 2, atTop: false,
      area: { width: 1600, height: 1200, left: 200, top: 0 } },
    { name: 'ratio 1.5: whole groups of 4 x 3 cells', box: [0, 0, 1000, 900], ratio: 1.5, step: 3,
      atTop: false, area: { width: 1500, height: 1125, left: 0, top: 111 } },
    { name: 'ratio 1.5: a width not of whole groups', box: [0, 0, 1002, 900], ratio: 1.5, step: 3,
      atTop: false, area: { width: 1500, height: 1125, left: 0, top: 111 } },
    { name: 'wide, the width rounded to the nearest pixel', box: [0, 0, 1280, 701], ratio: 1, step: 1,
      atTop: false, area: { width: 935, height: 701, left: 172, top: 0 } },
    { name: 'an edge a hair past a whole pixel, as layouts give it', box: [160.0000001, 0, 1120, 720],
      ratio: 1, step: 1, atTop: false, area: { width: 960, height: 720, left: 160, top: 0 } },
    { name: 'ratio 1.25: cells of five', box: [0, 0, 800, 600], ratio: 1.25, step: 5, atTop: false,
      area: { width: 1000, height: 750, left: 0, top: 0 } },
    { name: 'a box off the grid: its edges rounded inwards', box: [10.5, 0, 650.5, 480], ratio: 1,
      step: 1, atTop: false, area: { width: 639, height: 479, left: 11, top: 0 } },
    { name: 'a box below a bar', box: [0, 40, 800, 640], ratio: 1, step: 1, atTop: true,
      area: { width: 800, height: 600, left: 0, top: 40 } },
  ];
  for (const c of cases) {
    assert.deepEqual({ ...fit.fitArea(...c.box, c.ratio, c.step, c.atTop) }, c.area, c.name);
  }
});

test('a box with no whole cell has no area', () => {
  const cases = [
    { name: 'no width', box: [0, 0, 0, 100], ratio: 1, step: 1 },
    { name: 'no height', box: [0, 50, 100, 50], ratio: 1, step: 1 },
    { name: 'upside down', box: [0, 100, 100, 0], ratio: 1, step: 1 },
    { name: 'smaller than a cell of five', box: [0, 0, 3, 3], ratio: 1.25, step: 5 },
  ];
  for (const c of cases) assert.equal(fit.fitArea(...c.box, c.ratio, c.step, false), null, c.name);
});

// Over many boxes at each ratio: the area lies in the box on the grid, is 4:3
// to within a cell, and is the largest such (it fills the box one way, or no
// further group of 4 x 3 cells fits).
test('the area is the largest 4:3 one on the grid inside every box', () => {
  for (const ratio of [1, 2, 3, 1.5, 1.25, 1.3]) {
    const step = fit.gridStep(ratio);
    for (let width = 37; width <= 2000; width += 97) {
      for (let height = 29; height <= 1500; height += 83) {
        const what = `${width} x ${height} at ratio ${ratio}`;
        const a = fit.fitArea(3, 7, 3 + width, 7 + height, ratio, step, false);
        const [left, top, right, bottom] = [3 * ratio, 7 * ratio, (3 + width) * ratio, (7 + height) * ratio];
        if (a === null) {
          assert.ok(width * ratio < 4 * step || height * ratio < 3 * step, `${what}: an area fits`);
          continue;
        }
        for (const v of [a.left, a.top, a.width, a.height]) assert.equal(v % step, 0, `${what}: on the grid`);
        assert.ok(a.left >= left - 0.01 && a.top >= top - 0.01 && a.left + a.width <= right + 0.01 &&
                  a.top + a.height <= bottom + 0.01, `${what}: inside the box`);
        assert.ok(Math.abs(a.width * 3 - a.height * 4) <= 4 * step, `${what}: 4:3 (${a.width} x ${a.height})`);
        // The box's whole cells.
        const across = Math.floor(right / step + 1e-3) - Math.ceil(left / step - 1e-3);
        const down = Math.floor(bottom / step + 1e-3) - Math.ceil(top / step - 1e-3);
        const fillsAcross = a.width === across * step;
        const fillsDown = a.height === down * step;
        const noFurtherGroup = a.width + 4 * step > across * step || a.height + 3 * step > down * step;
        assert.ok(step >= 3 ? noFurtherGroup : fillsAcross || fillsDown, `${what}: the largest`);
        // Centred to within a cell.
        const slack = [right - (a.left + a.width) - (a.left - left), bottom - (a.top + a.height) - (a.top - top)];
        assert.ok(Math.abs(slack[0]) <= 2 * step && Math.abs(slack[1]) <= 2 * step, `${what}: centred`);
      }
    }
  }
});

// Where the page's controls go, for windows of every shape (CSS pixels at a
// ratio of 1, `controls` their height laid out below the screen).
test("the page's controls go below or beside the screen where that costs it at most a sixth", () => {
  const box = (width, height) => ({ left: 0, top: 0, right: width, bottom: height, width, height });
  const cases = [
    { name: 'tall: below, the screen as large', size: [390, 844], controls: 100, touch: false,
      want: { controls: 'below', area: { width: 390, height: 293, left: 0, top: 0 } } },
    { name: 'near 4:3: below, the screen a little smaller', size: [1400, 1100], controls: 60, touch: false,
      want: { controls: 'below', area: { width: 1387, height: 1040, left: 6, top: 0 } } },
    { name: '4:3: below, at a cost of 13 %', size: [1024, 768], controls: 50, touch: false,
      want: { controls: 'below', area: { width: 957, height: 718, left: 33, top: 0 } } },
    { name: 'wide: beside, the screen as large', size: [1920, 1080], controls: 50, touch: false,
      want: { controls: 'beside', area: { width: 1440, height: 1080, left: 240, top: 0 }, sideBar: 240 } },
    { name: 'wide but short: beside, at a cost of 6 %', size: [844, 390], controls: 100, touch: false,
      want: { controls: 'beside', area: { width: 504, height: 378, left: 170, top: 6 }, sideBar: 170 } },
    { name: 'a phone held sideways: its keys beside, the screen as large', size: [844, 390], controls: 40,
      touch: true, want: { controls: 'keys', area: { width: 520, height: 390, left: 162, top: 0 }, sideBar: 162 } },
    { name: '4:3 with tall controls: over, as nothing else costs a sixth or less', size: [1024, 768],
      controls: 140, touch: false, want: { controls: 'over', area: { width: 1024, height: 768, left: 0, top: 0 } } },
    { name: 'a small 4:3 window: over', size: [640, 480], controls: 110, touch: false,
      want: { controls: 'over', area: { width: 640, height: 480, left: 0, top: 0 } } },
  ];
  for (const c of cases) {
    assert.deepEqual(JSON.parse(JSON.stringify(fit.placeControls(box(...c.size), 1, c.controls, c.touch))), c.want,
                     c.name);
  }
});
