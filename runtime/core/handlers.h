// Calling the program's handler subroutines.
#pragma once

#include <halvex/program.h>

// Guarded call: dropped while another guarded call runs; traced.
void hvx_deliver_guarded(hvx_handler handler, int32_t message);

// Direct call: ignores the busy flag and is not traced.
void hvx_deliver_direct(hvx_handler handler, int32_t message);
