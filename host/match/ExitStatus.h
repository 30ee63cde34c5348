#pragma once
// The exit statuses of `brivane-host play`; the batch runner reads a match's end from them.

namespace host {

inline constexpr int kExitPlayed = 0;        // the match was played to its end
inline constexpr int kExitBadInput = 1;      // a bad map, module library or output folder
inline constexpr int kExitUsage = 2;         // bad options
inline constexpr int kExitModuleHung = 3;    // a thread of the module never ended
inline constexpr int kExitModuleThrew = 4;   // an exception escaped the module

}  // namespace host
