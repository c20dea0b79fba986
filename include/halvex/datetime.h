#ifndef HALVEX_DATETIME_H
#define HALVEX_DATETIME_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif

#endif
