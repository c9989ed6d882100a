// SPDX-License-Identifier: GPL-2.0-or-later
// The page's own words, one table for each language the program tells the
// story in, by the language's code (console/Language.h lists them; the test
// tests/web/languages.test.mjs holds this table, index.html's switch, the
// desktop entry and the software centres' text to that list).
var orvokkiWords = {
  fi: {
    hint: 'Kirjoita vastaus ja paina Enter. Backspace ja ← pyyhkivät, Esc tyhjentää rivin, ' +
          'Ctrl+Break tai Ctrl+Scroll Lock lopettaa. Vaihto+Sarkain vie näppäimet pois pelistä, ' +
          'napsautus ruutuun takaisin. Ctrl+Alt+S jakaa linkin tähän kohtaan.',
    fullscreen: 'Koko näyttö', again: 'Pelaa uudelleen', end: 'Lopeta', endLabel: 'Lopeta peli',
    answer: 'Vastaus', languages: 'Kieli',
    ended: ['Peli päättyi.', 'Peli keskeytettiin.', 'Peli päättyi virheeseen:'],
    failed: 'Peliä ei voitu ladata tai se pysähtyi.',
    licence: 'GPL-2.0-or-later · lähdekoodi',
    licenceLabel: 'Vapaa ohjelma: lisenssi GPL-2.0-or-later ja lähdekoodi',
    share: 'Jaa linkki', shareShort: 'Jaa', shareTitle: 'Jaa linkki tähän kohtaan (Ctrl+Alt+S)',
    movie: 'Tallenna animaatio', movieShort: 'Animaatio',
    copied: 'Linkki tähän kohtaan on kopioitu leikepöydälle.',
    copyThis: 'Kopioi linkki:', shareTooLong: 'Peli on liian pitkä linkiksi.',
    movieSaved: 'Animaatio pelistä tallennettiin.',
    // By the fault the program gives (app/web/main.cpp).
    badLink: [null, 'Linkki on vioittunut, joten peli alkaa alusta.',
              'Linkki on liian pitkä, joten peli alkaa alusta.',
              'Linkki on pelin toisesta versiosta, joten peli alkaa alusta.',
              'Linkin kieltä ei ole tässä pelissä, joten peli alkaa alusta.',
              'Linkki vie pelin lopun ohi, joten peli alkaa alusta.'],
  },
  en: {
    hint: 'Type your answer and press Enter. Backspace and ← erase, Esc clears the line, ' +
          'Ctrl+Break or Ctrl+Scroll Lock ends the game. Shift+Tab takes the keys away from the ' +
          'game, a click on the screen gives them back. Ctrl+Alt+S shares a link to this ' +
          'moment.',
    fullscreen: 'Full screen', again: 'Play again', end: 'End', endLabel: 'End the game',
    answer: 'Answer', languages: 'Language',
    ended: ['The game is over.', 'The game was stopped.', 'The game ended in an error:'],
    failed: 'The game could not be loaded, or it stopped.',
    licence: 'GPL-2.0-or-later · source',
    licenceLabel: 'Free software: the licence, GPL-2.0-or-later, and the source',
    share: 'Share a link', shareShort: 'Share', shareTitle: 'Share a link to this moment (Ctrl+Alt+S)',
    movie: 'Save an animation', movieShort: 'Animation',
    copied: 'A link to this moment is on the clipboard.',
    copyThis: 'Copy the link:', shareTooLong: 'The play is too long for a link.',
    movieSaved: 'An animation of the play was saved.',
    // By the fault the program gives (app/web/main.cpp).
    badLink: [null, 'The link is damaged, so the game starts from the beginning.',
              'The link is too long, so the game starts from the beginning.',
              'The link is from another version of the game, so it starts from the beginning.',
              'The link is in a language this game lacks, so it starts from the beginning.',
              'The link leads past the end of the game, so it starts from the beginning.'],
  },
};
