/* Template and control ids of the About and Options dialogs.
   Plain #defines so that the resource compiler and C++ both read them. */
#ifndef ORDWELL_RESOURCES_DIALOG_IDS_H
#define ORDWELL_RESOURCES_DIALOG_IDS_H

/* About dialog */
#define DLGID_ABOUT            102
#define DLGID_ABOUT_TEXT       1006
#define DLGID_ABOUT_CLOSE      1007

/* Options dialog */
#define DLGID_OPTIONS          104
#define DLGID_OPT_APPLY        3
#define DLGID_OPT_CANCEL       1009
#define DLGID_OPT_OK           1010
#define DLGID_OPT_SETS         1011
#define DLGID_OPT_BINDS        1012
#define DLGID_OPT_ALIASES      1013
#define DLGID_OPT_INTRO        1014
#define DLGID_OPT_SETA         1015
#define DLGID_OPT_NO_SORT      1016
#define DLGID_OPT_NO_UNBINDALL 1017
#define DLGID_OPT_PREFIXES     1018
#define DLGID_OPT_KEEP_COMMENTS 1019

/* Details: the lines not kept as written by the last Generate */
#define DLGID_DETAILS          105
#define DLGID_DETAILS_TEXT     1020
#define DLGID_DETAILS_CLOSE    1021

#endif
