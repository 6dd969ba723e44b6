// The application object's registration and the global accessors; see app.h.
#include "ui/framework/app.h"

namespace {
CWinApp* theApp = nullptr;
}  // namespace

CWinApp::CWinApp() : m_hInstance(GetModuleHandleW(nullptr)) { theApp = this; }

CWinApp::~CWinApp() {
  if (theApp == this) theApp = nullptr;
}

HICON CWinApp::LoadIcon(UINT id) const { return ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(id)); }

CWinApp* AfxGetApp() { return theApp; }

CWnd* AfxGetMainWnd() { return theApp != nullptr ? theApp->m_pMainWnd : nullptr; }

HINSTANCE AfxGetResourceHandle() { return GetModuleHandleW(nullptr); }

const std::wstring& AfxGetAppName() {
  static const std::wstring name = [] {
    // The path can be longer than MAX_PATH; grow the buffer until it fits (GetModuleFileNameW
    // truncates and returns the buffer size when it does not).
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
      const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
      if (length == 0) return std::wstring();
      if (length < path.size()) {
        path.resize(length);
        break;
      }
      path.resize(path.size() * 2);
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    std::wstring file = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const std::size_t dot = file.find_last_of(L'.');
    if (dot != std::wstring::npos && dot > 0) file.resize(dot);
    return file;
  }();
  return name;
}
