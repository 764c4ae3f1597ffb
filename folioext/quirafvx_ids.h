// The ids of the research menu QUIRAFVX hands to Folio, written once:
// quirafvx.rc includes this header (only its #defines count there) and the
// extension's menu code uses them. Folio adds its menu base to every item.
#pragma once

#define IDM_QUIRAFVX 1
#define IDM_QUIRAFVX_CITATION 5
#define IDM_QUIRAFVX_GET 7
#define IDM_QUIRAFVX_BOOLEAN 10
#define IDM_QUIRAFVX_QUIRACITE 20
#define IDM_QUIRAFVX_PROSA 25
#define IDM_QUIRAFVX_UPDATE 30
#define IDM_QUIRAFVX_SEARCH_LIST 35
#define IDM_QUIRAFVX_OPEN_CLOSE 40
#define IDM_QUIRAFVX_OPTIONS 50
#define IDM_QUIRAFVX_ABOUT 55
// The divider lines: items drawn as text, sharing one id no command answers.
#define IDM_QUIRAFVX_DIVIDER 40011
