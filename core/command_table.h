// The main screen's commands, one row each: where it answers, its button, its guards, its work.
#pragma once

#include "core/command_ids.h"
#include "skin/layout.h"
#include "ui/pressed_button.h"

namespace core {

// The guard letters: what the active panel, as it was when the click pass began, must offer.
enum Guard : unsigned {
    ANY = 0,
    E = 1,             // it holds entries
    S = 2,             // something in it is selected
    P = 4,             // the inactive panel's path could be entered
    E_OFF_FLOPPY = 8,  // E, waived while the current drive is A or B
};

// The guard values of one click pass.
struct Guards {
    bool empty = false;         // E holds: the active panel holds no entries
    bool no_selection = false;  // S holds: nothing is selected in it
    bool bad_target = false;    // P holds: the inactive panel's path could not be entered
};

struct Click;

struct Command {
    CommandId id;
    skin::Rect place;      // the hot region
    ui::ButtonArt button;  // released and pressed pictures; empty where there is no button
    unsigned guards;
    int panel;  // the panel a list, path, arrow or REFRESH belongs to; 0 for none
    void (*run)(Click&);
};

// What a command's work sees of its click.
struct Click {
    const Command& command;
    Guards guards;
    int seen_as;  // the id the end-of-pass test sees; EXIT makes it the close box
};

// Every row, in hit-test order: the first region holding the point wins.
extern const Command commands[48];

const Command* find_command(int id);
// True when no guard of the row holds in this pass.
bool guards_pass(const Command& c, const Guards& g);

}  // namespace core
