// SPDX-License-Identifier: GPL-2.0-or-later
// The window system's key events in the host's own terms: key positions and
// held modifiers. Usable without a display.
#pragma once

#include <SDL.h>

#include "host/common/KeyTranslation.h"
#include "host/common/Keys.h"

namespace orvokki::sdl {

// The key at a scan code's position; Key::unknown for keys the PC lacks.
Key keyOf(SDL_Scancode scancode);

// The modifiers of an event's modifier state.
Modifiers modifiersOf(Uint16 mod);

// After `released` comes up, is an Alt key still held according to `mod`?
bool altHeldAfter(SDL_Scancode released, Uint16 mod);

// What a key or text event gives (nothing for other events).
KeyTranslator::Output translateEvent(KeyTranslator& translator, const SDL_Event& event);

}  // namespace orvokki::sdl
