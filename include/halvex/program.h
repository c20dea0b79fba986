/* Program model: start-up, handler messages, system variables and the
   window, control and handle tables. */
#ifndef HALVEX_PROGRAM_H
#define HALVEX_PROGRAM_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A handler subroutine of the program; its result is ignored. */
typedef int (*hvx_handler)(void);

/* Message numbers a handler can observe with hvx_get_message(). */
enum {
  HVX_MSG_CREATE = 0,
  HVX_MSG_SIZE = 5,
  HVX_MSG_CLOSE = 16,
  HVX_MSG_KEYDOWN = 256,
  HVX_MSG_CHAR = 258,
  HVX_MSG_INITDIALOG = 272,
  HVX_MSG_COMMAND = 273,
  HVX_MSG_TIMER = 275,
  HVX_MSG_HSCROLL = 276,
  HVX_MSG_MENUPICK = 32771
};

/* System variables, read and written directly by compiled programs. */
extern int32_t CODE;
extern int32_t CONTROLID;
extern int32_t NOTIFYCODE;
extern int32_t QUAL;
extern int32_t MOUSEX;
extern int32_t MOUSEY;
extern int32_t FrontBuffer;
extern int32_t BackBuffer;
extern int32_t SpriteBuffer;
extern int32_t MENUNUM;
extern int32_t CLASS;
extern intptr_t HITWINDOW;

void hvx_init(int argc, char** argv);
int32_t hvx_get_message(void);
int32_t hvx_get_menunum(void);
int32_t* hvx_set_openwindow_assign_ptr(int32_t* target);
int32_t* hvx_commit_openwindow_assign(int32_t handle);
int32_t hvx_invoke_user_handler(hvx_handler handler);
void hvx_trace(const char* text);

/* Window, control and handle tables. */
void* hvx_lookup_window_platform(int32_t handle);
int32_t hvx_window_closed(int32_t handle);
void* hvx_register_control(int32_t window, int32_t id, void* platform);
void* hvx_lookup_control_widget(int32_t window, int32_t id);
void* GetControlWidget(int32_t window, int32_t id);
int32_t CONTROLEXISTS(int32_t window, int32_t id);
int32_t hvx_hwnd_register(void* object);
void* hvx_hwnd_resolve(int32_t index);

#ifdef __cplusplus
}
#endif

#endif
