// Message maps: the static tables that bind window messages and control notifications to member
// handlers, each chained to the map of its base class.
//
// A class declares its map with DECLARE_MESSAGE_MAP() and defines it between BEGIN_MESSAGE_MAP and
// END_MESSAGE_MAP. Each entry carries a small function that casts the window back to the class and
// calls the handler with typed arguments, so a handler with the wrong signature fails to compile
// instead of being called through a cast. Entries are tried in map order, the derived class's map
// first; the first entry that matches handles the message.
#pragma once

#include "ui/framework/win32.h"

class CWnd;

struct MessageMapEntry {
  UINT message;       // WM_...
  UINT code;          // for WM_COMMAND: the notification code (BN_CLICKED, CBN_SELCHANGE, ...)
  UINT id;            // for WM_COMMAND: the control id
  bool anyCommandCode;  // for ON_COMMAND: code 0, or 1 from an accelerator (lParam 0)
  LRESULT (*handler)(CWnd* window, WPARAM wParam, LPARAM lParam);
};

struct MessageMap {
  const MessageMap* (*baseMap)();  // null at the root
  const MessageMapEntry* entries;  // ends with an entry whose handler is null
};

#define DECLARE_MESSAGE_MAP()                         \
 protected:                                           \
  static const MessageMap* GetThisMessageMap();       \
  const MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                       \
  const MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const MessageMap* theClass::GetThisMessageMap() {                                  \
    using ThisClass [[maybe_unused]] = theClass;                                   \
    using TheBaseClass = baseClass;                                                \
    static const MessageMapEntry entries[] = {

#define END_MESSAGE_MAP()                                                        \
  {0, 0, 0, false, nullptr}};                                                    \
  static const MessageMap map = {&TheBaseClass::GetThisMessageMap, &entries[0]}; \
  return &map;                                                                   \
  }

#define QUORVEL_THIS(window) static_cast<ThisClass*>(window)

// void OnSysCommand(UINT nID, LPARAM lParam)
#define ON_WM_SYSCOMMAND()                                                        \
  {WM_SYSCOMMAND, 0, 0, false, [](CWnd* w, WPARAM wp, LPARAM lp) -> LRESULT {     \
     QUORVEL_THIS(w)->OnSysCommand(static_cast<UINT>(wp), lp);                   \
     return 0;                                                                    \
   }},

// void OnPaint()
#define ON_WM_PAINT()                                                   \
  {WM_PAINT, 0, 0, false, [](CWnd* w, WPARAM, LPARAM) -> LRESULT {      \
     QUORVEL_THIS(w)->OnPaint();                                        \
     return 0;                                                          \
   }},

// HCURSOR OnQueryDragIcon()
#define ON_WM_QUERYDRAGICON()                                                      \
  {WM_QUERYDRAGICON, 0, 0, false, [](CWnd* w, WPARAM, LPARAM) -> LRESULT {         \
     return reinterpret_cast<LRESULT>(QUORVEL_THIS(w)->OnQueryDragIcon());         \
   }},

// void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct), for owner-drawn controls.
#define ON_WM_DRAWITEM()                                                                  \
  {WM_DRAWITEM, 0, 0, false, [](CWnd* w, WPARAM wp, LPARAM lp) -> LRESULT {               \
     QUORVEL_THIS(w)->OnDrawItem(static_cast<int>(wp), reinterpret_cast<LPDRAWITEMSTRUCT>(lp)); \
     return TRUE;                                                                         \
   }},

// void memberFxn(), for a WM_COMMAND with the given notification code from control id.
#define ON_CONTROL(code, id, memberFxn)                                             \
  {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), false,               \
   [](CWnd* w, WPARAM, LPARAM) -> LRESULT {                                         \
     QUORVEL_THIS(w)->memberFxn();                                                  \
     return 0;                                                                      \
   }},

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)

// void memberFxn(), for a command (a button's click, a menu item, an accelerator, or the dialog
// manager's IDOK and IDCANCEL from Enter, Escape and the close box).
#define ON_COMMAND(id, memberFxn)                                                   \
  {WM_COMMAND, 0, static_cast<UINT>(id), true, [](CWnd* w, WPARAM, LPARAM) -> LRESULT { \
     QUORVEL_THIS(w)->memberFxn();                                                  \
     return 0;                                                                      \
   }},
