# Whether the translation files hold exactly the texts the sources mark for translation:
# lupdate runs over the sources into copies of the files, which must come out unchanged.
# A text added, changed or removed in the sources without "update_translations" fails here.
#   cmake -DPROJECT=<lupdate project .cmake> -DLUPDATE=<lupdate> -DGENERATOR=<script>
#         -DWORK=<scratch folder> -DTS_FILES=<a|b> -P TranslationsCurrent.cmake
string(REPLACE "|" ";" TS_FILES "${TS_FILES}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" -DIN_FILE=${PROJECT} -DOUT_FILE=${WORK}/project.json
                        -P "${GENERATOR}"
                RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "The lupdate project could not be made from ${PROJECT}")
endif()
set(copies)
foreach(ts ${TS_FILES})
    get_filename_component(name "${ts}" NAME)
    file(COPY "${ts}" DESTINATION "${WORK}")
    list(APPEND copies "${WORK}/${name}")
endforeach()
get_filename_component(project_folder "${PROJECT}" DIRECTORY)
execute_process(COMMAND "${LUPDATE}" -silent -project "${WORK}/project.json" -ts ${copies}
                        -no-obsolete -locations none
                WORKING_DIRECTORY "${project_folder}/.."
                RESULT_VARIABLE failed ERROR_VARIABLE errors)
if(failed)
    message(FATAL_ERROR "lupdate failed: ${errors}")
endif()
foreach(ts ${TS_FILES})
    get_filename_component(name "${ts}" NAME)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${ts}" "${WORK}/${name}"
                    RESULT_VARIABLE differs)
    if(differs)
        execute_process(COMMAND diff -u "${ts}" "${WORK}/${name}" OUTPUT_VARIABLE diff)
        message(FATAL_ERROR "${name} is not up to date with the sources; run "
                            "\"cmake --build build --target update_translations\":\n${diff}")
    endif()
endforeach()
