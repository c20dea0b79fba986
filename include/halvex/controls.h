#ifndef HALVEX_CONTROLS_H
#define HALVEX_CONTROLS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif

#endif
