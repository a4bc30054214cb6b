# For the fuzz preset: cJSON and pugixml built from Debian's sources of the installed versions
# (tools/fuzz_sources.sh fetches them into TIPOFF_FUZZ_SOURCES) with the project's own flags,
# so that the fuzzers' instrumentation sees inside the JSON and property-list readers. The
# targets take the names that the system's packages give theirs, which find_package then
# leaves alone. Without the sources the system's libraries are used, unseen.
set(TIPOFF_FUZZ_SOURCES "" CACHE PATH "Debian's sources of cJSON and pugixml, unpacked")
file(GLOB cjson_source LIST_DIRECTORIES true "${TIPOFF_FUZZ_SOURCES}/cjson-*")
file(GLOB pugixml_source LIST_DIRECTORIES true "${TIPOFF_FUZZ_SOURCES}/pugixml-*")
if(NOT TIPOFF_FUZZ_SOURCES OR NOT EXISTS "${cjson_source}/cJSON.c"
   OR NOT EXISTS "${pugixml_source}/src/pugixml.cpp")
  message(WARNING "No sources of cJSON and pugixml in \"${TIPOFF_FUZZ_SOURCES}\" (tools/fuzz_sources.sh "
                  "fetches them): the fuzzers use the system's libraries, without instrumentation")
  return()
endif()
set(headers ${CMAKE_BINARY_DIR}/fuzz-sources/include)
file(COPY ${cjson_source}/cJSON.h DESTINATION ${headers}/cjson)
add_library(cjson STATIC ${cjson_source}/cJSON.c)
target_include_directories(cjson SYSTEM BEFORE PUBLIC ${headers})
add_library(pugixml_from_source STATIC ${pugixml_source}/src/pugixml.cpp)
target_include_directories(pugixml_from_source SYSTEM BEFORE PUBLIC ${pugixml_source}/src)
foreach(name IN ITEMS pugixml pugixml::pugixml pugixml::static pugixml::shared)
  add_library(${name} ALIAS pugixml_from_source)
endforeach()
message(STATUS "cJSON and pugixml are built from ${TIPOFF_FUZZ_SOURCES}")
