# Release builds on Debian take the distribution's hardening flags from
# dpkg-buildflags, as Debian's own packages are built: stack protector,
# _FORTIFY_SOURCE, format strings checked, full RELRO and immediate binding
# (PIE is the compiler's default). Its -ffile-prefix-map writes the source
# folder as "." into the programs, so where the tree lies does not change
# them. The build type keeps its own optimisation and debug options.
if(WIN32 OR NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
    message(STATUS "dpkg-buildflags not found: a release build without Debian's hardening flags")
    return()
endif()

function(_kestra3_buildflags out kind)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE _flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(_flags UNIX_COMMAND "${_flags}")
    list(FILTER _flags EXCLUDE REGEX "^-(O.*|g.*)$")
    set(${out} ${_flags} PARENT_SCOPE)
endfunction()

_kestra3_buildflags(_cpp CPPFLAGS)
_kestra3_buildflags(_c CFLAGS)
_kestra3_buildflags(_cxx CXXFLAGS)
_kestra3_buildflags(_ld LDFLAGS)
add_compile_options(${_cpp} "$<$<COMPILE_LANGUAGE:C>:${_c}>" "$<$<COMPILE_LANGUAGE:CXX>:${_cxx}>")
add_link_options(${_ld})
