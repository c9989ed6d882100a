// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/windows/Process.h"

// windows.h first: the other system headers build on it.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>

namespace orvokki::windows {

// Converts text between UTF-8 and the system's UTF-16, and builds the command line, error texts
// and message box on that. The other functions look at the process's standard handles and console,
// which are the only state shared here. Both conversions return early on empty text, because the
// system calls treat a length of zero as an error.
std::wstring wide(std::string_view utf8Text) {
  if (utf8Text.empty()) return {};
  const int size = static_cast<int>(utf8Text.size());
  // Without an output buffer the call only returns the length needed. As the size is passed
  // explicitly, no terminating null is counted: the two bytes C3 A4 give n = 1.
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8Text.data(), size, nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8Text.data(), size, out.data(), n);
  return out;
}

std::string utf8(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), n, nullptr, nullptr);
  return out;
}

std::string systemMessage(unsigned long error) {
  wchar_t* text = nullptr;
  // With ALLOCATE_BUFFER the system stores a pointer to its own buffer in `text`, hence the cast;
  // LocalFree releases it below. IGNORE_INSERTS leaves placeholders such as %1 alone, since no
  // arguments are passed for them.
  const DWORD n = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string message = n > 0 ? utf8(std::wstring_view(text, n)) : std::string();
  if (text != nullptr) LocalFree(text);
  // The system ends its words with a full stop and a line end.
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                              message.back() == ' ' || message.back() == '.')) {
    message.pop_back();
  }
  return message.empty() ? "error " + std::to_string(error) : message;
}

std::vector<std::string> utf8Arguments() {
  int count = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  if (argv == nullptr) return args;
  for (int i = 1; i < count; ++i) args.push_back(utf8(argv[i]));
  // The array and its strings are one block, so a single call frees them all, after the copies are
  // made.
  LocalFree(argv);
  return args;
}

void binaryStandardOutput() {
  _setmode(_fileno(stdout), _O_BINARY);
}

bool hasConsoleOrRedirection(bool releaseOwnConsole) {
  const DWORD type = GetFileType(GetStdHandle(STD_ERROR_HANDLE));
  if (type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE) return true;
  if (GetConsoleWindow() == nullptr) return false;
  DWORD processes[2] = {0, 0};
  // The call returns the number of attached processes even when they exceed the array, so two
  // slots are enough to tell a shared console from one used by this process alone.
  if (GetConsoleProcessList(processes, 2) > 1) return true;
  if (releaseOwnConsole) FreeConsole();
  return false;
}

namespace {

bool goesNowhere(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  return handle == nullptr || handle == INVALID_HANDLE_VALUE ||
         GetFileType(handle) == FILE_TYPE_UNKNOWN;
}

// Points standard handle `which` at the console's own input or screen.
void useConsole(DWORD which, const wchar_t* name) {
  const HANDLE handle =
      CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_EXISTING, 0, nullptr);
  if (handle != INVALID_HANDLE_VALUE) SetStdHandle(which, handle);
}

}  // namespace

void consoleForPlainPlay() {
  if (GetConsoleWindow() != nullptr) return;
  // Both handles are examined before AllocConsole, which can set standard handles itself;
  // afterwards it would no longer be clear which of them went nowhere.
  const bool input = goesNowhere(STD_INPUT_HANDLE);
  const bool output = goesNowhere(STD_OUTPUT_HANDLE);
  if (!input && !output) return;
  if (AllocConsole() == 0) return;
  if (input) useConsole(STD_INPUT_HANDLE, L"CONIN$");
  if (output) useConsole(STD_OUTPUT_HANDLE, L"CONOUT$");
}

void reportError(std::string_view program, std::string_view message, bool toConsole) {
  const std::string line = std::string(program) + ": " + std::string(message);
  if (toConsole) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    return;
  }
  MessageBoxW(nullptr, wide(line).c_str(), wide(program).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace orvokki::windows
