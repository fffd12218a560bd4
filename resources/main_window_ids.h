/* Template, icon and control ids of the main window.
   Plain #defines so that the resource compiler and C++ both read them. */
#ifndef ORDWELL_RESOURCES_MAIN_WINDOW_IDS_H
#define ORDWELL_RESOURCES_MAIN_WINDOW_IDS_H

#define IDI_ORDWELL         101
#define DLGID_MAIN          103

#define DLGID_MAIN_READ_FROM   102
#define DLGID_MAIN_WRITE_TO    103
#define DLGID_MAIN_BROWSE_IN   1000
#define DLGID_MAIN_BROWSE_OUT  1001
#define DLGID_MAIN_GENERATE    1002
#define DLGID_MAIN_LOG         1003
#define DLGID_MAIN_CLOSE       1004
#define DLGID_MAIN_ABOUT       1005
#define DLGID_MAIN_OPTIONS     1006
#define DLGID_MAIN_STATUS_ICON 1007
#define DLGID_MAIN_STATUS      1008
#define DLGID_MAIN_DETAILS     1009

#endif
