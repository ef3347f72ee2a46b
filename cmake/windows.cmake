# The shipped Quillmore.asi, and the stand-in host plus runner that play it under Wine.

set(QUILLMORE_STATIC_RUNTIME -static -static-libgcc -static-libstdc++)

# Import library for the host: plain extern "C" names bound to its decorated exports.
set(QUILLMORE_HOST_IMPORT_LIB ${CMAKE_BINARY_DIR}/libScriptHookRDR2-import.a)
add_custom_command(
  OUTPUT ${QUILLMORE_HOST_IMPORT_LIB}
  COMMAND ${CMAKE_DLLTOOL} -d ${PROJECT_SOURCE_DIR}/cmake/ScriptHookRDR2.def
          -l ${QUILLMORE_HOST_IMPORT_LIB} -m i386:x86-64
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/ScriptHookRDR2.def
  COMMENT "Import library for ScriptHookRDR2.dll")
add_custom_target(quillmore_host_import DEPENDS ${QUILLMORE_HOST_IMPORT_LIB})

add_library(Quillmore SHARED $<TARGET_OBJECTS:quillmore_plugin>)
set_target_properties(Quillmore PROPERTIES PREFIX "" SUFFIX ".asi")
add_dependencies(Quillmore quillmore_host_import)
# The plug-in exports nothing: the host finds it through DllMain's registration.
target_link_options(Quillmore PRIVATE ${QUILLMORE_STATIC_RUNTIME} -Wl,--exclude-all-symbols
                    $<$<CONFIG:Release>:-s>)
target_link_libraries(Quillmore PRIVATE ${QUILLMORE_HOST_IMPORT_LIB})

# A plug-in that never waits, for the Wine test of how a stall is reported
# (tests/wine/check_runner_failures.sh).
add_library(Stalling SHARED ${PROJECT_SOURCE_DIR}/tests/wine/stalling_plugin.cpp)
set_target_properties(Stalling PROPERTIES PREFIX "" SUFFIX ".asi")
target_include_directories(Stalling PRIVATE ${PROJECT_SOURCE_DIR}/src)
add_dependencies(Stalling quillmore_host_import)
target_link_options(Stalling PRIVATE ${QUILLMORE_STATIC_RUNTIME} -Wl,--exclude-all-symbols)
target_link_libraries(Stalling PRIVATE ${QUILLMORE_HOST_IMPORT_LIB})

# Header-only libraries of the simulator's tool, taken from the build machine's Debian packages
# one folder at a time, so the cross compiler never sees the host's own system headers.
set(QUILLMORE_CROSS_INCLUDE ${CMAKE_BINARY_DIR}/cross-include)
foreach(dir CLI toml++)
  if(EXISTS /usr/include/${dir})
    file(COPY /usr/include/${dir} DESTINATION ${QUILLMORE_CROSS_INCLUDE})
  endif()
endforeach()

add_library(ScriptHookRDR2 SHARED
  ${QUILLMORE_SIM_APP_SOURCES}
  ${PROJECT_SOURCE_DIR}/sim/standin/windows_entry.cpp
  ${PROJECT_SOURCE_DIR}/sim/standin/ScriptHookRDR2.def)
set_target_properties(ScriptHookRDR2 PROPERTIES PREFIX "")
target_include_directories(ScriptHookRDR2 SYSTEM PRIVATE ${QUILLMORE_CROSS_INCLUDE})
target_include_directories(ScriptHookRDR2 PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/sim ${PROJECT_SOURCE_DIR}/src
                                                  ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(ScriptHookRDR2 PRIVATE quillmore_sim_core)
target_link_options(ScriptHookRDR2 PRIVATE ${QUILLMORE_STATIC_RUNTIME})

add_executable(quillmore-runner ${PROJECT_SOURCE_DIR}/sim/standin/runner_main.cpp)
target_link_libraries(quillmore-runner PRIVATE ScriptHookRDR2)
target_link_options(quillmore-runner PRIVATE ${QUILLMORE_STATIC_RUNTIME})

# The release zip: Quillmore.asi with the shipped Quillmore.ini and the player's README.
include(${PROJECT_SOURCE_DIR}/packaging/release.cmake)

# The stand-in XInput libraries the runner's plug-in loads from beside it, one per name it tries
# (sim/standin/xinput_entry.cpp); the runner's machine has the one the scenario names.
foreach(xinput xinput1_4 xinput1_3 xinput9_1_0)
  add_library(${xinput} SHARED ${PROJECT_SOURCE_DIR}/sim/standin/xinput_entry.cpp)
  set_target_properties(${xinput} PROPERTIES PREFIX "")
  target_compile_definitions(${xinput} PRIVATE QUILLMORE_XINPUT_NAME="${xinput}.dll")
  target_link_libraries(${xinput} PRIVATE ScriptHookRDR2)
  target_link_options(${xinput} PRIVATE ${QUILLMORE_STATIC_RUNTIME})
  add_dependencies(quillmore-runner ${xinput})
endforeach()
