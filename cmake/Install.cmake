# What cmake --install lays out, and the Debian packages that cpack makes of it.
#
# On Linux the programs live in lib/kestra3/ and bin/ holds relative links
# to them; a program finds its files through its real path, which the links
# do not change. What they load from beside themselves (mapper/*.nut, the .qm
# catalogues) is architecture-independent data in share/kestra3/, linked
# from lib/kestra3/. Release builds install stripped programs; their debug
# information is the component "debug" (lib/kestra3/.debug/, where gdb looks
# for a program's debug link). The other components are the packages
# (cmake/Package.cmake): "kestra3" the window, "cli" the command line,
# "vdev" the virtual reader and kestra3-mkcart, "data" what the window and
# the command line share. On Windows the programs and their files are bin/
# as it is.
set(KESTRA3_COMPONENTS kestra3 cli vdev data)

# The Debian package of an install component: kestra3 for the window,
# kestra3-COMPONENT for the others.
function(kestra3_package_name out component)
    if(component STREQUAL "kestra3")
        set(${out} kestra3 PARENT_SCOPE)
    else()
        set(${out} kestra3-${component} PARENT_SCOPE)
    endif()
endfunction()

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

if(TARGET kestra3)
    kestra3_install_program(kestra3 kestra3)
endif()
kestra3_install_program(kestra3-cli cli)
if(TARGET kestra3-mkcart)
    kestra3_install_program(kestra3-mkcart vdev)
endif()
if(TARGET kestra3-vdev)
    kestra3_install_program(kestra3-vdev vdev)
endif()

if(NOT WIN32)
    # The data's links, relative like bin/'s. A real mapper/ folder that an
    # older install left in lib/kestra3/ gives way to the link.
    file(RELATIVE_PATH _to_data /${KESTRA3_INSTALL_DIR} /${KESTRA3_DATA_INSTALL_DIR})
    set(_data_link_code [[
set(_programs "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/@KESTRA3_INSTALL_DIR@")
set(_data "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/@KESTRA3_DATA_INSTALL_DIR@")
file(MAKE_DIRECTORY "${_programs}")
if(IS_DIRECTORY "${_programs}/mapper" AND NOT IS_SYMLINK "${_programs}/mapper")
    file(REMOVE_RECURSE "${_programs}/mapper")
endif()
file(GLOB _names RELATIVE "${_data}" "${_data}/mapper" "${_data}/*.qm")
foreach(_name IN LISTS _names)
    file(CREATE_LINK "@_to_data@/${_name}" "${_programs}/${_name}" SYMBOLIC)
    message(STATUS "Installing: ${_programs}/${_name} -> @_to_data@/${_name}")
endforeach()
]])
    string(CONFIGURE "${_data_link_code}" _code @ONLY)
    install(CODE "${_code}" COMPONENT data)

    # packaging/changelog.py makes the packages' changelog and the metainfo's releases.
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    add_subdirectory(packaging)
    add_subdirectory(desktop)
    add_subdirectory(man)
    include(cmake/Package.cmake)
endif()
