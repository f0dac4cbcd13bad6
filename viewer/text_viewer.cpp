#include "viewer/text_viewer.h"

namespace viewer {

// Placeholder until the viewer is built: nothing is shown.
ViewResult view_text_file(const std::string&) {
    return ViewResult::cannot_open;
}

}  // namespace viewer
