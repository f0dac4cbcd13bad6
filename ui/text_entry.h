// The text-entry dialog: Ok and Cancel on the left, a one-line field under a caption.
#pragma once

#include <functional>
#include <string>

#include "screen/skin_sheet.h"
#include "skin/layout.h"

namespace ui {

// The caption's picture and where it goes inside the dialog.
struct Caption {
    const screen::SkinSheet* sheet;
    skin::Rect art;
    skin::Point at;
};

enum class Editor { Appending, LongName };
// The name dialogs (RENAME, MAKE DIR, COPY AS) peek at each key first, so the two bytes of a
// grey cursor key are handled as one key.
enum class KeyReading { Plain, NameDialog };

struct EntryAnswer {
    bool accepted = false;
    bool escaped = false;  // cancelled with the Escape key (COPY AS ends there)
    std::string text;
};

// `each_pass`, when given, runs once in every pass of the dialog loop (RENAME ages the status
// line with it while the dialog waits).
EntryAnswer text_entry(const Caption& caption, const std::string& initial, Editor editor,
                       KeyReading reading, const std::function<void()>& each_pass = {});

}  // namespace ui
