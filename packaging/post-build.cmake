# Run by cpack once the packages are made (CPACK_POST_BUILD_SCRIPTS).
#
# Installed-Size: cpack counts a symbolic link as the file it leads to, so
# the links in /usr/bin would count each program twice. Each package is
# unpacked and built again by dpkg-deb with the size dpkg-gencontrol would
# give: every file in whole KiB, 1 KiB for each link and folder.
#
# The source archive: kestra3-VERSION.tar.gz, git archive of the commit the
# packages were built from, beside them; their copyright file names it.

find_program(DPKG_DEB dpkg-deb REQUIRED)
foreach(_deb IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(_tree "${_deb}" NAME_WE)
    set(_tree "${CPACK_TOPLEVEL_DIRECTORY}/resize/${_tree}")
    file(REMOVE_RECURSE "${_tree}")
    file(MAKE_DIRECTORY "${_tree}")
    execute_process(COMMAND ${DPKG_DEB} --raw-extract "${_deb}" "${_tree}" COMMAND_ERROR_IS_FATAL ANY)

    file(GLOB_RECURSE _entries LIST_DIRECTORIES true "${_tree}/*")
    set(_kib 0)
    foreach(_entry IN LISTS _entries)
        if(_entry MATCHES "^${_tree}/DEBIAN(/|$)")
            continue()
        endif()
        if(IS_SYMLINK "${_entry}" OR IS_DIRECTORY "${_entry}")
            math(EXPR _kib "${_kib} + 1")
        else()
            file(SIZE "${_entry}" _bytes)
            math(EXPR _kib "${_kib} + (${_bytes} + 1023) / 1024")
        endif()
    endforeach()

    file(READ "${_tree}/DEBIAN/control" _control)
    string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${_kib}\n" _control "${_control}")
    file(WRITE "${_tree}/DEBIAN/control" "${_control}")
    execute_process(COMMAND ${DPKG_DEB} --root-owner-group --build "${_tree}" "${_deb}"
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${_tree}")
endforeach()

set(_source "${CPACK_KESTRA3_SOURCE_DIR}")
set(_name "${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}")
find_program(GIT git)
if(NOT GIT OR NOT EXISTS "${_source}/.git")
    message(STATUS "Not a git checkout: the source archive is the one this tree came from")
    return()
endif()
execute_process(COMMAND ${GIT} -C "${_source}" diff --quiet HEAD -- RESULT_VARIABLE _changed)
if(_changed)
    message(WARNING "The tree differs from its last commit: ${_name}.tar.gz holds the commit, "
        "not the tree these packages were built from")
endif()
execute_process(COMMAND ${GIT} -C "${_source}" archive --format=tar.gz --prefix=${_name}/
        --output=${CPACK_PACKAGE_DIRECTORY}/${_name}.tar.gz HEAD
    COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Source archive: ${CPACK_PACKAGE_DIRECTORY}/${_name}.tar.gz")
