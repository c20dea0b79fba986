/*
 * Gives every key query the answer -1, whatever the key code.
 */
#include "3d/key_query.h"

int32_t hvx3d_key_query(int32_t) { return -1; }
