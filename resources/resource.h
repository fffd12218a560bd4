/* Every resource id of ordwell.exe: IDI_ icons, IDD_ dialog templates and
   IDC_ controls, grouped by the dialog that holds them. Plain #defines so
   that the resource compiler and C++ both read them. Control ids are
   unique within their dialog only; the test driver and the screenshot
   helper find controls by these same names. */
#ifndef ORDWELL_RESOURCES_RESOURCE_H
#define ORDWELL_RESOURCES_RESOURCE_H

/* Icons */
#define IDI_ORDWELL               101

/* Dialog templates */
#define IDD_ABOUT                 102
#define IDD_MAIN                  103
#define IDD_OPTIONS               104
#define IDD_DETAILS               105

/* Main window */
#define IDC_MAIN_READ_FROM        102
#define IDC_MAIN_WRITE_TO         103
#define IDC_MAIN_BROWSE_IN        1000
#define IDC_MAIN_BROWSE_OUT       1001
#define IDC_MAIN_GENERATE         1002
#define IDC_MAIN_LOG              1003
#define IDC_MAIN_CLOSE            1004
#define IDC_MAIN_ABOUT            1005
#define IDC_MAIN_OPTIONS          1006
#define IDC_MAIN_STATUS_ICON      1007
#define IDC_MAIN_STATUS           1008
#define IDC_MAIN_DETAILS          1009
#define IDC_MAIN_OPEN_FOLDER      1010

/* About dialog */
#define IDC_ABOUT_TEXT            1006
#define IDC_ABOUT_CLOSE           1007

/* Options dialog */
#define IDC_OPTIONS_APPLY         3
#define IDC_OPTIONS_CANCEL        1009
#define IDC_OPTIONS_OK            1010
#define IDC_OPTIONS_SETS          1011
#define IDC_OPTIONS_BINDS         1012
#define IDC_OPTIONS_ALIASES       1013
#define IDC_OPTIONS_INTRO         1014
#define IDC_OPTIONS_SETA          1015
#define IDC_OPTIONS_NO_SORT       1016
#define IDC_OPTIONS_NO_UNBINDALL  1017
#define IDC_OPTIONS_PREFIXES      1018
#define IDC_OPTIONS_KEEP_COMMENTS 1019

/* Details: the lines not kept as written by the last Generate */
#define IDC_DETAILS_TEXT          1020
#define IDC_DETAILS_CLOSE         1021

#endif
