# Brings the .po files of the desktop entry and the metainfo up to their English templates,
# as lupdate does for the program's .ts files; a language new in LINGUAS gets a .po file
# with every text still to translate. Run by the update_desktop_translations target:
#   cmake -DDESKTOP=<entry template> -DMETAINFO=<metainfo template> -DITS=<metainfo.its>
#         -DPO_DIR=<this folder> -DPOT=<template to write> -P update.cmake
# run in the source folder, with the templates' paths from there (as the .po files name them).
foreach(tool xgettext msgcat msgmerge msginit)
    find_program(${tool}_program ${tool} REQUIRED)
endforeach()
get_filename_component(work ${POT} DIRECTORY)
# File names, not lines, in the references, so that moving a line churns no .po file.
set(location --add-location=file)
execute_process(
    COMMAND ${xgettext_program} ${location} --package-name=corvane -L Desktop -k -kName -kGenericName -kComment
            -kKeywords --from-code=UTF-8 -o ${work}/desktop.pot ${DESKTOP}
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND ${xgettext_program} ${location} --package-name=corvane --its=${ITS} --from-code=UTF-8
            -o ${work}/metainfo.pot ${METAINFO}
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND ${msgcat_program} ${location} -o ${POT} ${work}/desktop.pot
            ${work}/metainfo.pot
    COMMAND_ERROR_IS_FATAL ANY)
# Without the template's date, an update that finds nothing new changes no .po file.
file(READ ${POT} template)
string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"\n" "" template "${template}")
file(WRITE ${POT} "${template}")
file(STRINGS ${PO_DIR}/LINGUAS languages REGEX "^[^#]")
foreach(language ${languages})
    set(po ${PO_DIR}/${language}.po)
    if(EXISTS ${po})
        execute_process(
            COMMAND ${msgmerge_program} ${location} --quiet --update --backup=none ${po} ${POT}
            COMMAND_ERROR_IS_FATAL ANY)
    else()
        execute_process(
            COMMAND ${msginit_program} --no-translator --locale=${language} --input=${POT}
                    --output-file=${po}
            COMMAND_ERROR_IS_FATAL ANY)
        # msginit takes the charset from the locale, often not installed: UTF-8 always.
        file(READ ${po} text)
        string(REGEX REPLACE "charset=[A-Za-z0-9_-]+" "charset=UTF-8" text "${text}")
        file(WRITE ${po} "${text}")
    endif()
endforeach()
