// The numbers programs use for text views: CONTROLCMD's text-view commands
// and the Win32-style messages of hvx_gtk_sendmessage.
#pragma once

#include <cstdint>

enum hvx_text_view_command : int32_t {
  HVX_TV_DELETE_SELECTION = 1,
  HVX_TV_LIMIT_TEXT = 9,  // single-line edits only
  HVX_TV_GET_LINE = 11,
  HVX_TV_LINE_COUNT = 12,
  HVX_TV_SELECT = 15,
  HVX_TV_LINE_OF_OFFSET = 20,
  HVX_TV_LINE_START = 187
};

enum hvx_text_view_message : int32_t {
  HVX_TVM_SET_REDRAW = 11,           // redraws when wparam is not 0
  HVX_TVM_SET_SELECTION = 1025,      // selects wparam .. lparam
  HVX_TVM_SET_OPTIONS = 1051,        // accepted, no effect
  HVX_TVM_EVENT_MASK = 1093,         // swaps the stored mask
  HVX_TVM_LINE_INDEX = 1211,         // the start of line wparam
  HVX_TVM_FIRST_VISIBLE_LINE = 1230,
  HVX_TVM_SCROLL_POSITION = 1245,    // in pixels; 1246 answers the same
  HVX_TVM_SCROLL_POSITION_TOO = 1246
};
