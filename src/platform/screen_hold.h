// The screen changed in one step: while a ScreenHold lives, the window
// system serves this program alone, so no other program (a compositor, a
// screen reader's magnifier, a screen grab) draws or looks between the
// steps of a change. On X11 the server is grabbed, and held from the
// moment the hold is made; elsewhere, where the window system shows each
// window's finished frame anyway, a hold does nothing. Keep it short:
// every other program waits meanwhile.
#pragma once

namespace corvanel {

class ScreenHold {
 public:
  ScreenHold();
  ~ScreenHold();
  ScreenHold(const ScreenHold&) = delete;
  ScreenHold& operator=(const ScreenHold&) = delete;

  // Whether the window system is held (X11); false where holds do nothing.
  bool Held() const { return connection_ != nullptr; }

 private:
  void* connection_ = nullptr;
};

}  // namespace corvanel
