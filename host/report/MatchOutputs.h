#pragma once
// Everything a match leaves in its output folder:
//   log.txt        what the module printed and sent, with frames (MatchLog.h)
//   summary.json   map, seed, opponent, winner and why, frames, per-player counts (MatchSummary.h)
//   timing.json    the module's time per frame and the tournament verdict (FrameTiming.h)
//   frame-N.png    pictures at chosen frames (N with six digits, so they sort), end.png at the end
// Older outputs of these names in the folder are removed first, so a folder never mixes two runs.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/report/MatchLog.h"
#include "host/report/MatchSummary.h"

namespace host {

inline constexpr const char* kLogFile = "log.txt";
inline constexpr const char* kSummaryFile = "summary.json";
inline constexpr const char* kTimingFile = "timing.json";

class MatchOutputs {
 public:
  // Creates the folder (and its parents); throws std::runtime_error naming it when it cannot.
  explicit MatchOutputs(std::filesystem::path folder);

  const std::filesystem::path& folder() const { return folder_; }
  void recordText(const TextLine& line, bool sentToAll) { log_->write(line, sentToAll); }
  void writeSummary(const MatchSummary& summary) const;
  void writeTiming(const TimingSummary& timing) const;
  // The match as it stands, through the viewer's fog (null: none), as frame-N.png or end.png.
  // Returns the file's path.
  std::filesystem::path writeFramePicture(const World& world, const HostPlayer* viewer) const;
  std::filesystem::path writeEndPicture(const World& world, const HostPlayer* viewer) const;

 private:
  std::filesystem::path writePicture(const World& world, const HostPlayer* viewer, const std::string& name) const;

  std::filesystem::path folder_;
  std::unique_ptr<MatchLog> log_;
};

}  // namespace host
