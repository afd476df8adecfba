# Fails when PROGRAM needs a Qt widget or GUI library at run time:
# cmake -DREADELF=... -DPROGRAM=... -P links_no_widgets.cmake
execute_process(COMMAND ${READELF} -d ${PROGRAM} OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
if(failed OR NOT dynamic MATCHES "NEEDED")
    message(FATAL_ERROR "cannot read the dynamic section of ${PROGRAM}")
endif()
string(REGEX MATCHALL "lib[A-Za-z0-9_]*Qt[56](Widgets|Gui)[^]]*" widgets "${dynamic}")
if(widgets)
    message(FATAL_ERROR "${PROGRAM} needs ${widgets}")
endif()
