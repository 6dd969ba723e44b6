// What a running program holds of the system's resources, read from outside: its GDI objects, its
// USER objects and its private memory. A leak shows as growth of one of them over many cycles.
//
// Windows answers GetGuiResources and PrivateUsage directly. Wine 8 answers GetGuiResources with 0
// and ERROR_CALL_NOT_IMPLEMENTED and leaves PrivateUsage at 0, so each figure falls back to the
// nearest measure that Wine does keep, and says which one it read (`source`).
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace quorvel::soak {

struct ResourceSample {
  uint64_t gdiObjects = 0;
  uint64_t userObjects = 0;
  uint64_t memoryBytes = 0;
};

struct ResourceSources {
  std::string gdi;
  std::string user;
  std::string memory;
};

class ResourceUse {
 public:
  // Opens the process for reading and chooses each figure's source; throws when a figure has no
  // source that works (a fallback is first checked against objects that this process makes).
  explicit ResourceUse(DWORD processId);
  ~ResourceUse();
  ResourceUse(const ResourceUse&) = delete;
  ResourceUse& operator=(const ResourceUse&) = delete;

  ResourceSample Read() const;
  const ResourceSources& sources() const { return sources_; }

 private:
  HANDLE process_ = nullptr;
  DWORD processId_ = 0;
  bool gdiFromTable_ = false;
  bool userFromWindows_ = false;
  bool memoryFromPagefile_ = false;
  ResourceSources sources_;
};

}  // namespace quorvel::soak
