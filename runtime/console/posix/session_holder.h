// The console session's part in job control: its raw keyboard and its
// alternate screen, handed back at a stop and taken again at fg.
#pragma once

#include "console/posix/job_control.h"

extern const hvx_term_holder hvx_term_session_holder;
