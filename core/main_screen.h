// The main screen as sheet 1 shows it, with the sprite areas covered.
#pragma once

namespace core {

// Sets the mode and the palette, copies sheet 1 and covers the areas that carry sprites; the
// pointer waits at (0,0) to be drawn.
void draw_main_screen();

}  // namespace core
