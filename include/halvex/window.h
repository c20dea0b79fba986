/* Top-level windows, the message loop, timers and window utilities. */
#ifndef HALVEX_WINDOW_H
#define HALVEX_WINDOW_H

#include <halvex/program.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Callers first name the variable for the handle with hvx_set_openwindow_assign_ptr, then store
   the result in it as well. */
int32_t hvx_openwindow(int32_t left, int32_t top, int32_t width, int32_t height,
                       uint32_t flags, int32_t parent, const char* title,
                       hvx_handler handler);
int32_t hvx_closewindow(int32_t handle);
/* Callers repeat this while their own run flag is nonzero; the handler clears the flag on
   HVX_MSG_CLOSE, and the caller then closes the window. */
int32_t hvx_message_loop(void);
int32_t hvx_wait_gui(int32_t ticks);
int32_t hvx_showwindow(int32_t handle, int32_t show, int32_t control_id);
void hvx_rastermode(int32_t handle, int32_t mode);

/* Each returns a newly allocated string that the caller owns. */
char* GETCAPTION(int32_t handle);
char* SETCAPTION(int32_t handle, const char* text);
char* SETICON(int32_t handle, const char* path);

#ifdef _WIN32
/* The result differs by platform, a string here and nothing elsewhere, so code meant for both
   builds must not use it. */
char* STARTTIMER(int32_t handle, int32_t interval_ms, int32_t timer_id);
char* STOPTIMER(int32_t handle, int32_t timer_id);
void* hvx_gtk_wine_fixup_window(void* window);
#else
/* Expiries reach the window's handler as HVX_MSG_TIMER; an interval of 40 gives at most about 25 a
   second. */
void STARTTIMER(int32_t handle, int32_t interval_ms, int32_t timer_id);
void STOPTIMER(int32_t handle, int32_t timer_id);
void hvx_gtk_wine_fixup_window(void* window);

/* On Windows these are the system's own functions. */
typedef struct hvx_rect32 { int32_t left, top, right, bottom; } hvx_rect32;
void Sleep(int32_t ms);
int32_t GetSystemMetrics(int32_t index);
int32_t AdjustWindowRectEx(hvx_rect32* rect, uint32_t style, int32_t menu,
                           uint32_t ex_style);
#endif
void hvx_gtk_win_fixup_window(void* window);

#ifdef __cplusplus
}
#endif

#endif
