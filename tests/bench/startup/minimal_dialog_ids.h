// Resource ids of the minimal dialog program.
#pragma once

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
#define IDD_MINIMAL 100
#define IDC_MINIMAL_EDIT 1000
#define IDC_MINIMAL_LIST 1001
