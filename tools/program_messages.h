// Status-line texts that several outside-program commands share.
#pragma once

namespace tools {

inline constexpr const char* TEXT_EDITOR_MISSING =
    "Defined text editor not found! Edit options manually! ";
inline constexpr const char* DRIVE_ERROR = "Undefined error!? Drive not ready?";
inline constexpr const char* ABORTED = "Aborted by user... ";

}  // namespace tools
