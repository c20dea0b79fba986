#ifndef HALVEX_STRINGS_H
#define HALVEX_STRINGS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif

#endif
