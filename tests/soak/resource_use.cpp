// Reading a program's GDI objects, USER objects and private memory, with the fallbacks that Wine
// needs. Each fallback is proved on this process first (objects made, the count must rise by exactly
// that many), so that a soak never passes on a counter that does not count.
#include "tests/soak/resource_use.h"

#include <winternl.h>
#include <psapi.h>

#include <stdexcept>
#include <vector>

namespace quorvel::soak {
namespace {

// --- GDI objects: the process's GDI handle table ---------------------------------------------
// The 64-bit PEB holds the address of the process's GDI handle table in GdiSharedHandleTable, at
// offset 0xF8. The table has 0x10000 entries of 24 bytes (the object's address, the owner, a
// reuse count, the object type, flags, a user pointer); a free entry has type 0. Windows has long
// laid the table out so, and Wine 8's win32u keeps the same table and fills the same PEB field
// (Wine's include/ntgdi.h, GDI_HANDLE_ENTRY and GDI_SHARED_MEMORY).
constexpr SIZE_T kPebGdiSharedHandleTableOffset = 0xF8;
constexpr size_t kGdiHandleCount = 0x10000;

struct GdiHandleEntry {
  UINT64 object;
  ULONG owner;
  USHORT unique;
  UCHAR type;
  UCHAR flags;
  UINT64 userPointer;
};
static_assert(sizeof(GdiHandleEntry) == 24);

using NtQueryInformationProcessFn = NTSTATUS(NTAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);

const void* GdiTableOf(HANDLE process) {
  // ntdll exports NtQueryInformationProcess everywhere; mingw's import library may lack it.
  auto query = reinterpret_cast<NtQueryInformationProcessFn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
  if (!query) return nullptr;
  PROCESS_BASIC_INFORMATION basic{};
  ULONG length = 0;
  if (query(process, ProcessBasicInformation, &basic, sizeof basic, &length) != 0 || !basic.PebBaseAddress) {
    return nullptr;
  }
  const void* table = nullptr;
  SIZE_T read = 0;
  if (!ReadProcessMemory(process, reinterpret_cast<const char*>(basic.PebBaseAddress) + kPebGdiSharedHandleTableOffset,
                         &table, sizeof table, &read) ||
      read != sizeof table) {
    return nullptr;
  }
  return table;
}

// The live entries of the table; -1 when the table cannot be read.
int64_t CountGdiTableEntries(HANDLE process) {
  const void* table = GdiTableOf(process);
  if (!table) return -1;
  std::vector<GdiHandleEntry> entries(kGdiHandleCount);
  SIZE_T read = 0;
  if (!ReadProcessMemory(process, table, entries.data(), entries.size() * sizeof(GdiHandleEntry), &read) ||
      read != entries.size() * sizeof(GdiHandleEntry)) {
    return -1;
  }
  int64_t live = 0;
  for (const GdiHandleEntry& entry : entries) {
    if (entry.type != 0) ++live;
  }
  return live;
}

bool GdiTableCountsThisProcess() {
  constexpr int kBrushes = 16;
  const int64_t before = CountGdiTableEntries(GetCurrentProcess());
  HBRUSH brushes[kBrushes];
  for (HBRUSH& brush : brushes) brush = CreateSolidBrush(RGB(1, 2, 3));
  const int64_t during = CountGdiTableEntries(GetCurrentProcess());
  for (HBRUSH brush : brushes) DeleteObject(brush);
  const int64_t after = CountGdiTableEntries(GetCurrentProcess());
  return before >= 0 && during == before + kBrushes && after == before;
}

// --- USER objects: the process's windows -----------------------------------------------------
// Wine 8 has no per-process count of USER handles that another process can read; windows are the
// USER objects that a program makes per box and per dialog, and every one of them can be listed:
// the top-level windows (hidden ones included), their descendants, and message-only windows.
struct WindowCount {
  DWORD processId;
  uint64_t windows = 0;
};

BOOL CALLBACK CountChild(HWND, LPARAM param) {
  ++reinterpret_cast<WindowCount*>(param)->windows;
  return TRUE;
}

void CountWithDescendants(HWND window, WindowCount& count) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != count.processId) return;
  ++count.windows;
  EnumChildWindows(window, CountChild, reinterpret_cast<LPARAM>(&count));  // every descendant
}

uint64_t CountWindowsOf(DWORD processId) {
  WindowCount count{processId};
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        CountWithDescendants(window, *reinterpret_cast<WindowCount*>(param));
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  // EnumWindows leaves out message-only windows; FindWindowEx lists them under HWND_MESSAGE.
  for (HWND window = FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); window;
       window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr)) {
    CountWithDescendants(window, count);
  }
  return count.windows;
}

bool WindowCountCountsThisProcess() {
  const DWORD self = GetCurrentProcessId();
  // A thread's first window brings the thread's default IME window with it (a hidden top-level
  // window of its own); one window made first keeps that out of the count.
  HWND first = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  const uint64_t before = CountWindowsOf(self);
  HWND top = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  HWND child = top ? CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 5, 5, top, nullptr, nullptr, nullptr) : nullptr;
  HWND messageOnly = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  const uint64_t during = CountWindowsOf(self);
  if (messageOnly) DestroyWindow(messageOnly);
  if (top) DestroyWindow(top);  // and its child
  const uint64_t after = CountWindowsOf(self);
  if (first) DestroyWindow(first);
  return first && top && child && messageOnly && during == before + 3 && after == before;
}

// --- private memory ----------------------------------------------------------------------------
PROCESS_MEMORY_COUNTERS_EX MemoryCountersOf(HANDLE process) {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters)) {
    throw std::runtime_error("GetProcessMemoryInfo failed (error " + std::to_string(GetLastError()) + ")");
  }
  return counters;
}

// Wine fills PagefileUsage from the Linux process's resident anonymous memory and swap (its
// /proc/PID/status RssAnon and VmSwap): the pages the process has written to, the private memory.
// Proved by committing and touching 8 MiB here and seeing the figure rise by at least 7 MiB.
bool PagefileUsageCountsThisProcess() {
  constexpr SIZE_T kBytes = 8 << 20;
  const SIZE_T before = MemoryCountersOf(GetCurrentProcess()).PagefileUsage;
  auto* block = static_cast<volatile char*>(VirtualAlloc(nullptr, kBytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
  if (!block) return false;
  for (SIZE_T offset = 0; offset < kBytes; offset += 4096) block[offset] = 1;
  const SIZE_T during = MemoryCountersOf(GetCurrentProcess()).PagefileUsage;
  VirtualFree(const_cast<char*>(block), 0, MEM_RELEASE);
  return during >= before + kBytes - (1 << 20);
}

}  // namespace

ResourceUse::ResourceUse(DWORD processId) : processId_(processId) {
  process_ = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
  if (!process_) throw std::runtime_error("cannot open the program's process (error " + std::to_string(GetLastError()) + ")");

  SetLastError(0);
  const DWORD gdi = GetGuiResources(process_, GR_GDIOBJECTS);
  const bool guiResourcesMissing = gdi == 0 && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED;
  if (!guiResourcesMissing) {
    sources_.gdi = "GetGuiResources(GR_GDIOBJECTS)";
    sources_.user = "GetGuiResources(GR_USEROBJECTS)";
  } else {
    if (!GdiTableCountsThisProcess()) throw std::runtime_error("no way to count GDI objects on this system");
    if (!WindowCountCountsThisProcess()) throw std::runtime_error("no way to count windows on this system");
    gdiFromTable_ = true;
    userFromWindows_ = true;
    sources_.gdi = "live entries of the process's GDI handle table (GetGuiResources is not implemented here)";
    sources_.user = "windows of the process (GetGuiResources is not implemented here)";
  }

  if (MemoryCountersOf(process_).PrivateUsage != 0) {
    sources_.memory = "PrivateUsage";
  } else {
    if (!PagefileUsageCountsThisProcess()) throw std::runtime_error("no way to read private memory on this system");
    memoryFromPagefile_ = true;
    sources_.memory = "PagefileUsage (PrivateUsage reads 0 here)";
  }
}

ResourceUse::~ResourceUse() { CloseHandle(process_); }

ResourceSample ResourceUse::Read() const {
  ResourceSample sample;
  if (gdiFromTable_) {
    const int64_t live = CountGdiTableEntries(process_);
    if (live < 0) throw std::runtime_error("cannot read the program's GDI handle table");
    sample.gdiObjects = static_cast<uint64_t>(live);
  } else {
    sample.gdiObjects = GetGuiResources(process_, GR_GDIOBJECTS);
  }
  sample.userObjects = userFromWindows_ ? CountWindowsOf(processId_) : GetGuiResources(process_, GR_USEROBJECTS);
  const PROCESS_MEMORY_COUNTERS_EX counters = MemoryCountersOf(process_);
  sample.memoryBytes = memoryFromPagefile_ ? counters.PagefileUsage : counters.PrivateUsage;
  return sample;
}

}  // namespace quorvel::soak
