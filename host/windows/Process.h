// SPDX-License-Identifier: GPL-2.0-or-later
// What a Windows program needs from the system around it: its command line in
// UTF-8, standard output without newline translation, and somewhere to tell
// the player about an error (the console it was started from, or a message
// box when it was started from Explorer).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvokki::windows {

// The program's arguments (without the program's own name) in UTF-8; main's
// argv holds them in the ANSI code page, which has no room for most text.
std::vector<std::string> utf8Arguments();

// Standard output writes bytes as they are: "\n" stays one byte and a PNG
// written there comes out whole.
void binaryStandardOutput();

// True when the program shares its console with the program it was started
// from (a command prompt), or its standard error goes to a file or a pipe:
// then messages go there. False when it has a console of its own, as a
// program started from Explorer gets; `releaseOwnConsole` then puts that
// console away, so that no empty console window stays beside the game.
bool hasConsoleOrRedirection(bool releaseOwnConsole);

// For --plain in the program built for the window, which has no console of
// its own (started from Explorer, from a shortcut, or as orvokki.exe from a
// shell that does not wait for it): where standard input or output goes
// nowhere, the program gets a console of its own and plays there, rather
// than reading keys that a shell reads too. Standard input and output that
// are redirected (a pipe, a file) are kept as they are.
void consoleForPlainPlay();

// Writes "program: message" to standard error, or shows it in a message box
// when the program was started without a console to read it in.
void reportError(std::string_view program, std::string_view message, bool toConsole);

// The system's own words for an error code (GetLastError), in UTF-8.
std::string systemMessage(unsigned long error);

// UTF-8 to UTF-16 and back, for the system's wide-character functions.
std::wstring wide(std::string_view utf8);
std::string utf8(std::wstring_view text);

}  // namespace orvokki::windows
