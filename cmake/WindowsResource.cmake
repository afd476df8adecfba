# The Windows resource of a program: its icon (desktop/icons/kestra3.ico,
# made from the theme's PNGs by scripts/render-icons.sh) and its version
# information from the project's version, compiled by the cross toolchain's
# windres as a source of the program.
#
# kestra3_windows_resource(target description)
enable_language(RC)

function(kestra3_windows_resource target description)
    set(_name ${target})
    set(_icon ${PROJECT_SOURCE_DIR}/desktop/icons/kestra3.ico)
    # Four words, major.minor.patch.tweak; the ones project() leaves out are 0.
    set(_parts "${PROJECT_VERSION_MAJOR}" "${PROJECT_VERSION_MINOR}" "${PROJECT_VERSION_PATCH}"
        "${PROJECT_VERSION_TWEAK}")
    set(_words)
    foreach(_i RANGE 3)
        list(GET _parts ${_i} _part)
        if(_part STREQUAL "")
            set(_part 0)
        endif()
        list(APPEND _words ${_part})
    endforeach()
    string(JOIN "," _version_words ${_words})
    string(TIMESTAMP _year "%Y" UTC)
    set(_description "${description}")
    set(_rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/windows_resource.rc.in ${_rc} @ONLY)
    target_sources(${target} PRIVATE ${_rc})
    set_property(SOURCE ${_rc} TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS ${_icon})
endfunction()
