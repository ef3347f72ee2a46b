#include "core/working_folder.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace sim {

namespace {

// Test names and scenario names become folder names: a "/" would ask for a folder inside one
// that does not exist, and Windows refuses <>:"\|?* and names that end in a dot or a space.
std::string SafeFolderName(const std::string& prefix) {
  std::string name;
  for (const char c : prefix.substr(0, 80)) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.';
    name += plain ? c : '_';
  }
  return name;
}

}  // namespace

std::filesystem::path NewTemporaryFolder(const std::string& prefix) {
  std::random_device device;
  std::mt19937_64 random(
      device() ^
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  const std::filesystem::path parent = std::filesystem::temp_directory_path();
  for (;;) {
    std::string name = SafeFolderName(prefix);
    for (int i = 0; i < 8; ++i) name += "0123456789abcdefghijklmnopqrstuvwxyz"[random() % 36];
    if (std::filesystem::create_directory(parent / name)) return parent / name;
  }
}

WorkingFolder::WorkingFolder(const std::filesystem::path& folder)
    : previous_(std::filesystem::current_path()), folder_(folder), remove_(false) {
  std::filesystem::current_path(folder_);
}

WorkingFolder::WorkingFolder(const FreshFolder& fresh)
    : previous_(std::filesystem::current_path()),
      folder_(NewTemporaryFolder(fresh.prefix)),
      remove_(true) {
  std::filesystem::current_path(folder_);
}

void WorkingFolder::Keep() {
  remove_ = false;
}

WorkingFolder::~WorkingFolder() {
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
  if (remove_) std::filesystem::remove_all(folder_, ignored);
}

}  // namespace sim
