// <windows.h> for the class layer, without the A/W name macros that collide with its members.
//
// With UNICODE, <windows.h> makes MessageBox, SetWindowText and the like macros for their W
// functions; the class layer has members of those names, and the program calls the W functions by
// their full names anyway.
#pragma once

#include <windows.h>
#include <commctrl.h>

#undef AppendMenu
#undef GetWindowText
#undef LoadIcon
#undef LoadString
#undef MessageBox
#undef SendMessage
#undef SetWindowText
