// SPDX-License-Identifier: GPL-2.0-or-later
// The page's own words, one table for each language the program tells the
// story in, by the language's code (console/Language.h lists them; the test
// tests/web/languages.test.mjs holds this table, index.html's switch, the
// desktop entry and the software centres' text to that list).
var orvokkiWords = {
  fi: {
    hint: 'Kirjoita vastaus ja paina Enter. Backspace ja ← pyyhkivät, Esc tyhjentää rivin, ' +
          'Ctrl+Break tai Ctrl+Scroll Lock lopettaa. Vaihto+Sarkain vie näppäimet pois pelistä, ' +
          'napsautus ruutuun takaisin.',
    fullscreen: 'Koko näyttö', again: 'Pelaa uudelleen', end: 'Lopeta', endLabel: 'Lopeta peli',
    answer: 'Vastaus', languages: 'Kieli',
    ended: ['Peli päättyi.', 'Peli keskeytettiin.', 'Peli päättyi virheeseen:'],
    failed: 'Peliä ei voitu ladata tai se pysähtyi.',
    licence: 'GPL-2.0-or-later · lähdekoodi',
    licenceLabel: 'Vapaa ohjelma: lisenssi GPL-2.0-or-later ja lähdekoodi',
  },
  en: {
    hint: 'Type your answer and press Enter. Backspace and ← erase, Esc clears the line, ' +
          'Ctrl+Break or Ctrl+Scroll Lock ends the game. Shift+Tab takes the keys away from the ' +
          'game, a click on the screen gives them back.',
    fullscreen: 'Full screen', again: 'Play again', end: 'End', endLabel: 'End the game',
    answer: 'Answer', languages: 'Language',
    ended: ['The game is over.', 'The game was stopped.', 'The game ended in an error:'],
    failed: 'The game could not be loaded, or it stopped.',
    licence: 'GPL-2.0-or-later · source',
    licenceLabel: 'Free software: the licence, GPL-2.0-or-later, and the source',
  },
};
