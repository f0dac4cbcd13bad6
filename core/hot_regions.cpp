#include "core/hot_regions.h"

#include "core/command_ids.h"

namespace core {

using namespace skin;

// Order matters: the first region holding the point wins (the right path line covers the
// column x = 599 of the right REFRESH button).
const ui::HotRegion main_hot_regions[49] = {
    ui::region(CMD_LEFT_LIST, place::LEFT_LIST),
    ui::region(CMD_RIGHT_LIST, place::RIGHT_LIST),
    ui::region(CMD_CENTRE_CHANGE_DRIVE, place::CENTRE_CHANGE_DRIVE),
    ui::region(CMD_CLONE_RIGHT, place::CLONE_RIGHT),
    ui::region(CMD_CLONE_LEFT, place::CLONE_LEFT),
    ui::region(CMD_SWAP, place::SWAP),
    ui::region(CMD_ALL, place::ALL),
    ui::region(CMD_NONE_SELECTED, place::NONE_SELECTED),
    ui::region(CMD_INVERT, place::INVERT),
    ui::region(CMD_PATTERN, place::PATTERN),
    ui::region(CMD_LEFT_REFRESH, place::LEFT_REFRESH),
    ui::region(CMD_CLOSE_BOX, place::CLOSE_BOX),
    ui::region(CMD_LEFT_TOP_ARROW, place::LEFT_TOP_ARROW),
    ui::region(CMD_LEFT_BOTTOM_ARROW, place::LEFT_BOTTOM_ARROW),
    ui::region(CMD_LEFT_PATH, place::LEFT_PATH),
    ui::region(CMD_RIGHT_PATH, place::RIGHT_PATH),
    ui::region(CMD_RIGHT_REFRESH, place::RIGHT_REFRESH),
    ui::region(CMD_RIGHT_TOP_ARROW, place::RIGHT_TOP_ARROW),
    ui::region(CMD_RIGHT_BOTTOM_ARROW, place::RIGHT_BOTTOM_ARROW),
    ui::region(CMD_LEFT_SCROLL_BAR, place::LEFT_SCROLL_BAR),
    ui::region(CMD_RIGHT_SCROLL_BAR, place::RIGHT_SCROLL_BAR),
    ui::region(CMD_CHANGE_DRIVE, place::CHANGE_DRIVE),
    ui::region(CMD_ROOT, place::ROOT),
    ui::region(CMD_RELABEL, place::RELABEL),
    ui::region(CMD_OPTIONS, place::OPTIONS),
    ui::region(CMD_EXIT, place::EXIT),
    ui::region(CMD_READ, place::READ),
    ui::region(CMD_SHOW, place::SHOW),
    ui::region(CMD_PLAY, place::PLAY),
    ui::region(CMD_EDIT_TEXT, place::EDIT_TEXT),
    ui::region(CMD_EDIT_BINARY, place::EDIT_BINARY),
    ui::region(CMD_COPY, place::COPY),
    ui::region(CMD_COPY_AS, place::COPY_AS),
    ui::region(CMD_RENAME, place::RENAME),
    ui::region(CMD_DELETE, place::DELETE),
    ui::region(CMD_MOVE, place::MOVE),
    ui::region(CMD_MAKE_DIR, place::MAKE_DIR),
    ui::region(CMD_ATTRIBUTES, place::ATTRIBUTES),
    ui::region(CMD_FIND, place::FIND),
    ui::region(CMD_LIST_ARCHIVE, place::LIST_ARCHIVE),
    ui::region(CMD_EXTRACT_ARCHIVE, place::EXTRACT_ARCHIVE),
    ui::region(CMD_MAKE_ARCHIVE, place::MAKE_ARCHIVE),
    ui::region(CMD_DIR_SIZE, place::DIR_SIZE),
    ui::region(CMD_DRIVE_INFO, place::DRIVE_INFO),
    ui::region(CMD_RUN, place::RUN),
    ui::region(CMD_SHELL, place::SHELL),
    ui::region(CMD_FORMAT, place::FORMAT),
    ui::region(CMD_ABOUT, place::ABOUT),
    ui::END_RECORD,
};

}  // namespace core
