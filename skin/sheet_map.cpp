/*
 * Lists the named rectangles of sheet 1 and checks where they lie. Each sprite must fit inside one
 * of the four covered areas, counting only the rows it ever shows. No two sprites may overlap
 * unless one contains the other whole. sheet1_sprites supplies the list and covered_areas the
 * bounds, and check_sprite_places combines both into readable problem lines.
 */
#include "skin/sheet_map.h"

namespace skin {

std::vector<Sprite> sheet1_sprites() {
    using namespace s1;
    // Most sprites show every row, so shown_h is just the rectangle's height.
    auto full = [](const char* n, Rect r) { return Sprite{n, r, r.h}; };
    return {
        full("pressed command", PRESSED_CMD),
        full("pressed command col 5", PRESSED_CMD5),
        full("pressed dialog button", PRESSED_DIALOG),
        full("REFRESH pressed", REFRESH_PRESSED),
        full("close pressed", CLOSE_PRESSED),
        full("About pressed", ABOUT_PRESSED),
        full("top arrow pressed", TOP_ARROW_PRESSED),
        full("bottom arrow pressed", BOTTOM_ARROW_PRESSED),
        full("ALL pressed", ALL_PRESSED),
        full("NONE pressed", NONE_PRESSED),
        full("INV pressed", INV_PRESSED),
        full("PAT pressed", PAT_PRESSED),
        full("CLONE right pressed", CLONE_RIGHT_PRESSED),
        full("CLONE left pressed", CLONE_LEFT_PRESSED),
        full("SWAP pressed", SWAP_PRESSED),
        full("SWAP left active", SWAP_LEFT_ACTIVE),
        full("CHANGE DRIVE pressed", DRIVE_PRESSED),
        full("path active", PATH_ACTIVE),
        full("path inactive", PATH_INACTIVE),
        full("entry dialog", ENTRY_DIALOG),
        full("attributes dialog", ATTR_DIALOG),
        full("message box", MESSAGE_BOX),
        full("drive dialog", DRIVE_DIALOG),
        full("small up", SMALL_UP),
        full("small down", SMALL_DOWN),
        full("small up pressed", SMALL_UP_PRESSED),
        full("small down pressed", SMALL_DOWN_PRESSED),
        full("Cancel", CANCEL_BUTTON),
        full("Yes", YES_BUTTON),
        full("Ok", OK_BUTTON),
        full("No", NO_BUTTON),
        full("All", ALL_BUTTON),
        full("Exit", EXIT_BUTTON),
        full("New file name", NEW_FILE_NAME),
        full("New volume name", NEW_VOLUME_NAME),
        full("Rename", RENAME),
        full("New dir name", NEW_DIR_NAME),
        full("Enter pattern", ENTER_PATTERN),
        full("Command line", COMMAND_LINE),
        full("No disk", NO_DISK),
        full("Not ready", NOT_READY),
        full("Find prompt", FIND_PROMPT),
        full("pointer", POINTER),
        full("MORE left", MORE_LEFT),
        full("MORE right", MORE_RIGHT),
        full("thumb top", THUMB_TOP),
        full("thumb bottom", THUMB_BOTTOM),
        full("cross", CROSS),
        full("tick", TICK),
        full("viewer top left", VIEW_TOP_LEFT),
        full("viewer top right", VIEW_TOP_RIGHT),
        // Drawn at y 436, so only 44 of the 46 rows ever reach the screen.
        Sprite{"viewer bottom left", VIEW_BOTTOM_LEFT, 44},
        Sprite{"viewer bottom right", VIEW_BOTTOM_RIGHT, 44},
        full("page up", PAGE_UP),
        full("page down", PAGE_DOWN),
        full("page up pressed", PAGE_UP_PRESSED),
        full("page down pressed", PAGE_DOWN_PRESSED),
        full("first page", FIRST_PAGE),
        full("last page", LAST_PAGE),
        full("first page pressed", FIRST_PAGE_PRESSED),
        full("last page pressed", LAST_PAGE_PRESSED),
        full("font", FONT),
    };
}

// A sprite must fit inside a single one of these rectangles; one that straddles two adjacent areas
// still counts as outside.
std::vector<Rect> covered_areas() {
    return {{2, 49, 292, 306}, {337, 49, 292, 306}, {50, 357, 112, 24}, {204, 357, 99, 24}};
}

namespace {

// Sprites that are parts of another on purpose (the small arrows of the drive dialog, the
// check marks in the attributes dialog's boxes).
bool nested(const Rect& inner, const Rect& outer) {
    // Containment in either direction exempts an overlapping pair, which is why
    // check_sprite_places calls this in both orders.
    return outer.contains(inner);
}

bool overlap(const Rect& a, const Rect& b) {
    // The comparisons against right() and bottom() are strict, so two rectangles that only touch
    // along an edge (one's right() equal to the other's x) do not overlap.
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

}  // namespace

std::vector<std::string> check_sprite_places() {
    std::vector<std::string> problems;
    auto sprites = sheet1_sprites();
    for (auto& s : sprites) {
        // Containment uses only the shown rows, so the viewer bottom sprites are tested with 44
        // rows even where their full height would run past an area's bottom.
        Rect shown{s.rect.x, s.rect.y, s.rect.w, s.shown_h};
        bool inside = false;
        // One area holding the whole shown rectangle is enough; once inside is true, the || skips
        // the remaining tests.
        for (auto& a : covered_areas()) inside = inside || a.contains(shown);
        if (!inside) problems.push_back(s.name + " lies outside the covered areas");
    }
    // Each unordered pair is tested once because j starts after i. The overlap test uses the full
    // rect, not shown_h.
    for (size_t i = 0; i < sprites.size(); ++i)
        for (size_t j = i + 1; j < sprites.size(); ++j) {
            const Rect &a = sprites[i].rect, &b = sprites[j].rect;
            if (overlap(a, b) && !nested(a, b) && !nested(b, a))
                problems.push_back(sprites[i].name + " overlaps " + sprites[j].name);
        }
    return problems;
}

}  // namespace skin
