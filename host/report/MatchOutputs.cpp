/*
 * Owns one match's output folder. The constructor creates it, clears the outputs of an earlier run
 * and opens the log, and each writer then replaces its own file whole.
 */
#include "host/report/MatchOutputs.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "host/render/MatchPicture.h"
#include "host/render/Png.h"

namespace host {
namespace {

// Errors are checked after opening and again after close, which flushes, so a write that fails
// partway still throws.
void writeFile(const std::filesystem::path& path, const auto& write) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path.string());
  write(out);
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Outputs of an earlier run in the same folder: ours by name, nothing else is touched.
bool isOurOutput(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  if (name == kLogFile || name == kSummaryFile || name == kTimingFile) return true;
  // Pictures count only by their own names: frame-000120.png and end.png do, and other .png files
  // stay.
  return file.extension() == ".png" && (name.rfind("frame-", 0) == 0 || name == "end.png");
}

}  // namespace

MatchOutputs::MatchOutputs(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  // The error_code overloads report failure here instead of throwing, so the message can add the
  // system's reason.
  if (error || !std::filesystem::is_directory(folder_))
    throw std::runtime_error("cannot create the output folder " + folder_.string() +
                             (error ? ": " + error.message() : ""));
  // With the error_code overloads, a listing or removal that fails does not throw, and the loop
  // goes on.
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error))
    if (entry.is_regular_file() && isOurOutput(entry.path())) std::filesystem::remove(entry.path(), error);
  // The log opens after the clean-up, which would otherwise delete the new log.txt.
  log_ = std::make_unique<MatchLog>((folder_ / kLogFile).string());
}

void MatchOutputs::writeSummary(const MatchSummary& summary) const {
  writeFile(folder_ / kSummaryFile, [&](std::ostream& out) { writeSummaryJson(summary, out); });
}

void MatchOutputs::writeTiming(const TimingSummary& timing) const {
  writeFile(folder_ / kTimingFile, [&](std::ostream& out) { writeTimingJson(timing, out); });
}

std::filesystem::path MatchOutputs::writePicture(const World& world, const HostPlayer* viewer,
                                                const std::string& name) const {
  const std::filesystem::path path = folder_ / name;
  std::string error;
  if (!writePng(drawMatchPicture(world, viewer), path.string(), &error))
    throw std::runtime_error("cannot write the picture " + path.string() + ": " + error);
  return path;
}

std::filesystem::path MatchOutputs::writeFramePicture(const World& world, const HostPlayer* viewer) const {
  char name[32];
  // Six digits keep the names sorting by frame: frame 1234 gives frame-001234.png.
  std::snprintf(name, sizeof name, "frame-%06d.png", world.frame());
  return writePicture(world, viewer, name);
}

std::filesystem::path MatchOutputs::writeEndPicture(const World& world, const HostPlayer* viewer) const {
  return writePicture(world, viewer, "end.png");
}

}  // namespace host
