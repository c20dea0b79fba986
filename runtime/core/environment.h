// Configuration switches read from the environment at the moment of use.
#pragma once

// True when the variable is set, not empty and not exactly "0".
bool hvx_env_on(const char* name);

// The variable's value when it is set and not empty, else null.
const char* hvx_env_value(const char* name);
