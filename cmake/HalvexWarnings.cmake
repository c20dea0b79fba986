# Warnings every target of the project builds with.
add_library(halvex_warnings INTERFACE)
target_compile_options(halvex_warnings INTERFACE
  $<$<COMPILE_LANGUAGE:C,CXX>:-Wall -Wextra>)
