// String settings behind hvx_reggetstring, read the platform's own way.
#pragma once

#include <string>

// The value of a setting; false when there is none.
bool hvx_read_setting(const char* key, const char* value_name, std::string* value);
