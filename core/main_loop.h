// The one event loop: poll, hit-test, dispatch with its guards, pace, age the status line.
#pragma once

namespace core {

void run_main_loop();
// Makes panel p the active one (or only redraws the SWAP button when it already is).
void activate_panel(int p);

}  // namespace core
