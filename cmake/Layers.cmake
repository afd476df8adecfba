# The program's libraries and executables against the layer table of
# docs/architecture.md. Each table row names a layer, a target and what it
# links of the project's targets, Qt and Squirrel. Configuring stops when a
# target of src/ has no row, links other than its row says, or links a
# target that is not in a lower layer. So the table is the link graph, and
# links go one way.
#
# kestra3_check_layers(DOC doc ROOT dir): the rows of doc against the
# targets created in dir and the directories below it.

# The targets created in dir's tree of added directories that lie in root.
function(_kestra3_targets_in dir root out)
    set(targets)
    string(FIND "${dir}/" "${root}/" at)
    if(at EQUAL 0)
        get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    endif()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub ${subdirs})
        _kestra3_targets_in(${sub} ${root} sub_targets)
        list(APPEND targets ${sub_targets})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(kestra3_check_layers)
    cmake_parse_arguments(L "" "DOC;ROOT" "" ${ARGN})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${L_DOC})
    file(STRINGS ${L_DOC} rows REGEX "^\\| *[0-9]+ *\\| *`[^`]+` *\\|")
    set(named)
    foreach(row ${rows})
        if(NOT row MATCHES "^\\| *([0-9]+) *\\| *`([^`]+)` *\\|[^|]*\\|([^|]*)\\|")
            message(FATAL_ERROR "${L_DOC}: cannot read the layer row '${row}'")
        endif()
        set(target ${CMAKE_MATCH_2})
        set(_layer_${target} ${CMAKE_MATCH_1})
        string(REGEX MATCHALL "`[^`]+`" links "${CMAKE_MATCH_3}")
        string(REPLACE "`" "" links "${links}")
        set(_links_${target} ${links})
        list(APPEND named ${target})
    endforeach()

    _kestra3_targets_in(${CMAKE_SOURCE_DIR} ${L_ROOT} built)
    foreach(target ${built})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "UTILITY")
            continue()
        endif()
        if(NOT target IN_LIST named)
            message(FATAL_ERROR "${target} has no row in the layer table of ${L_DOC}")
        endif()
    endforeach()

    foreach(target ${named})
        if(NOT TARGET ${target})
            message(FATAL_ERROR "${L_DOC} names ${target}, which the build does not make")
        endif()
        # The project's own targets, Qt's modules and Squirrel; a platform's
        # system libraries are the platform's business.
        get_target_property(all_linked ${target} LINK_LIBRARIES)
        set(linked)
        foreach(link ${all_linked})
            if(link MATCHES "^(k3|kestra3|Qt::|Squirrel::)")
                list(APPEND linked ${link})
            endif()
        endforeach()
        set(expected ${_links_${target}})
        list(SORT linked)
        list(SORT expected)
        if(NOT "${linked}" STREQUAL "${expected}")
            message(FATAL_ERROR "${target} links '${linked}', but its row in ${L_DOC} says '${expected}'")
        endif()
        foreach(link ${linked})
            if(DEFINED _layer_${link} AND NOT _layer_${link} LESS _layer_${target})
                message(FATAL_ERROR "${target} (layer ${_layer_${target}}) links ${link}, "
                                    "which is not in a lower layer (${_layer_${link}})")
            elseif(NOT DEFINED _layer_${link} AND link MATCHES "^(k3|kestra3)")
                message(FATAL_ERROR "${target} links ${link}, which has no row in ${L_DOC}")
            endif()
        endforeach()
    endforeach()
endfunction()
