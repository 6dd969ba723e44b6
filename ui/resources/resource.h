// Resource and control ids, shared by quorvel.rc and the program. The numbers are fixed: the
// end-to-end driver and anyone who automates the program find the controls by them.
#pragma once

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// The About item of the main window's system menu (a system command id: its low four bits are 0).
#define IDM_ABOUTBOX 0x0010

#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_MAIL_DIALOG 102
#define IDR_MAINFRAME 128
#define IDD_PASSWORD_DIALOG 130

// Main dialog: the lists.
#define IDC_OBJECTIVE 1000
#define IDC_CLIENT 1001
#define IDC_TARGET 1002
#define IDC_ITEM 1004
#define IDC_REWARD_TYPE 1005
#define IDC_REWARD_ITEM 1006
#define IDC_REWARD_AREA 1007
#define IDC_DUNGEON 1008
// Main dialog: the numbers, their up-downs and the hidden fields' labels.
#define IDC_FLOOR 1009
#define IDC_FLOOR_SPIN 1010
#define IDC_MAIL_TEXT_LABEL 1011
#define IDC_MAIL_ID_LABEL 1012
#define IDC_MAIL_TEXT 1013
#define IDC_MAIL_TEXT_SPIN 1015
#define IDC_MAIL_ID 1016
#define IDC_MAIL_ID_SPIN 1017
// Main dialog: the commands ("終了" is IDCANCEL).
#define IDC_CREATE_MAIL 1018
#define IDC_ANALYSE_MAIL 1019

// Main dialog: the status line below the form, whether the game takes the mission.
#define IDC_STATUS 1021

// Password dialog.
#define IDC_PASSWORD 1020
