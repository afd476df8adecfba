# What cmake --install lays out, and the .deb that cpack makes of it.
#
# On Linux the programs live in lib/kestra3/ with what they load from beside
# themselves (mapper/*.nut, the .qm catalogues), and bin/ holds relative links
# to them; a program finds its files through its real path, which the links
# do not change. Release builds install stripped programs; their debug
# information is the component "debug" (lib/kestra3/.debug/, where gdb looks
# for a program's debug link). The virtual reader and kestra3-mkcart are the
# component "vdev", which a packager may leave out; the rest is "kestra3".
# On Windows the programs and their files are bin/ as it is.

set(_split_debug OFF)
if(NOT WIN32 AND CMAKE_OBJCOPY AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    set(_split_debug ON)
endif()

# The link in bin/, relative, so the installed tree may be moved as a whole.
set(_bin_link_code [[
set(_link "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/@_name@")
file(MAKE_DIRECTORY "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
file(CREATE_LINK "../@KESTRA3_INSTALL_DIR@/@_name@" "${_link}" SYMBOLIC)
message(STATUS "Installing: ${_link} -> ../@KESTRA3_INSTALL_DIR@/@_name@")
]])
# The installed copy stripped, also of the compilers' names (.comment), with a
# link to the debug file taken from the build's program after it was linked.
set(_strip_code [[
set(_program "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/@KESTRA3_INSTALL_DIR@/@_name@")
execute_process(COMMAND "@CMAKE_OBJCOPY@" --strip-all --remove-section=.comment "${_program}" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "@CMAKE_OBJCOPY@" "--add-gnu-debuglink=@_debug@" "${_program}" COMMAND_ERROR_IS_FATAL ANY)
]])

function(kestra3_install_program target component)
    target_compile_definitions(${target} PRIVATE KESTRA3_VERSION="${PROJECT_VERSION}")
    install(TARGETS ${target} RUNTIME DESTINATION ${KESTRA3_INSTALL_DIR} COMPONENT ${component})
    if(WIN32)
        return()
    endif()
    set(_name ${target})
    if(_split_debug)
        set(_debug ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${target}.debug)
        add_custom_command(OUTPUT ${_debug}
            COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}> ${_debug}
            DEPENDS ${target})
        add_custom_target(${target}_debug_info ALL DEPENDS ${_debug})
        string(CONFIGURE "${_strip_code}" _code @ONLY)
        install(CODE "${_code}" COMPONENT ${component})
        install(FILES ${_debug} DESTINATION ${KESTRA3_INSTALL_DIR}/.debug COMPONENT debug)
    endif()
    string(CONFIGURE "${_bin_link_code}" _code @ONLY)
    install(CODE "${_code}" COMPONENT ${component})
endfunction()

kestra3_install_program(kestra3 kestra3)
kestra3_install_program(kestra3-cli kestra3)
if(TARGET kestra3-mkcart)
    kestra3_install_program(kestra3-mkcart vdev)
endif()
if(TARGET kestra3-vdev)
    kestra3_install_program(kestra3-vdev vdev)
endif()

if(NOT WIN32)
    add_subdirectory(desktop)
    add_subdirectory(man)
    include(cmake/Package.cmake)
endif()
