// The status line at the top of the screen and the idle count that ages its message.
#pragma once

namespace ui {

// The idle count: passes since the last click or status message; the main loop wipes the
// message when it reaches status_delay.
int idle_passes();
// One more pass; the count stops at the largest int rather than wrapping. Returns the count.
int count_idle_pass();
// A click or a message of a command: the line is fresh again.
void restart_idle_count();

void wipe_status_line();

// The texts are UTF-8, as they name files by their host names: one cell a character.
// Wipes the line, writes the text and restarts the idle count.
void status_message(const char* text);
// Writes the text over the line without wiping or touching the idle count.
void status_text(const char* text);
// The same at another column of the line (names after a label, "Press <ECS> to abort").
void status_text_at(int x, const char* text);
// Reads a waiting key; true when it was Escape. Other keys are consumed.
bool escape_pressed();

}  // namespace ui
