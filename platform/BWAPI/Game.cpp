/*
 * Holds the global game pointer and the three printf-style calls, each formatting into a string
 * for its virtual receiver.
 */
#include "BWAPI/Game.h"

#include <cstdio>

namespace BWAPI {

Game* Broodwar = nullptr;

namespace {

__attribute__((format(printf, 1, 0))) std::string formatText(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  // A sizing pass on a copy, because vsnprintf consumes the va_list; the length excludes the
  // terminator.
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length), '\0');
  // size() + 1 leaves room for the terminator vsnprintf writes, which lands on the string's own
  // closing null.
  std::vsnprintf(text.data(), text.size() + 1, format, args);
  return text;
}

}  // namespace

void Game::printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = formatText(format, args);
  va_end(args);
  printText(text);
}

void Game::sendText(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = formatText(format, args);
  va_end(args);
  sendTextToAll(text);
}

void Game::drawTextMap(int x, int y, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = formatText(format, args);
  va_end(args);
  drawTextAt(x, y, text);
}

}  // namespace BWAPI
