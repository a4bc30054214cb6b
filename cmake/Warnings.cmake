# Every target of the project compiles with the same strict warnings, as errors.
add_library(tipoff_warnings INTERFACE)
target_compile_options(tipoff_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wshadow -Wcast-align -Wformat=2 -Wundef
  $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual>
  $<$<COMPILE_LANGUAGE:C>:-Wstrict-prototypes>)

# Every layer includes by path from src/, e.g. "engine/core/Dictionary.h".
function(tipoff_layer target)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE tipoff_warnings)
endfunction()
