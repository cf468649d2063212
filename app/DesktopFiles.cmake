# The desktop entry and the metainfo, named by the application id, with the translations of
# translations/desktop/<language>.po merged in by gettext's msgfmt (every language listed in
# translations/desktop/LINGUAS). "cmake --build build --target update_translations" also
# brings those .po files up to the English templates.
find_program(CORVANE_MSGFMT msgfmt REQUIRED)
set(CORVANE_DESKTOP_PO ${PROJECT_SOURCE_DIR}/translations/desktop)
file(STRINGS ${CORVANE_DESKTOP_PO}/LINGUAS desktop_languages REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CORVANE_DESKTOP_PO}/LINGUAS)
list(TRANSFORM desktop_languages PREPEND ${CORVANE_DESKTOP_PO}/ OUTPUT_VARIABLE desktop_po_files)
list(TRANSFORM desktop_po_files APPEND .po)

set(desktop_template ${CMAKE_CURRENT_SOURCE_DIR}/resources/corvane.desktop.in)
set(metainfo_template ${CMAKE_CURRENT_SOURCE_DIR}/resources/metainfo/corvane.metainfo.xml.in)
set(english ${CMAKE_CURRENT_BINARY_DIR}/english)
set(desktop_file ${CMAKE_CURRENT_BINARY_DIR}/${CORVANE_APP_ID}.desktop)
set(metainfo_file ${CMAKE_CURRENT_BINARY_DIR}/${CORVANE_APP_ID}.metainfo.xml)
configure_file(${desktop_template} ${english}/${CORVANE_APP_ID}.desktop @ONLY)
configure_file(${metainfo_template} ${english}/${CORVANE_APP_ID}.metainfo.xml @ONLY)
add_custom_command(OUTPUT ${desktop_file}
    COMMAND ${CORVANE_MSGFMT} --desktop -d ${CORVANE_DESKTOP_PO}
            --template ${english}/${CORVANE_APP_ID}.desktop -o ${desktop_file}
    DEPENDS ${english}/${CORVANE_APP_ID}.desktop ${desktop_po_files}
            ${CORVANE_DESKTOP_PO}/LINGUAS
    COMMENT "Translating the desktop entry")
add_custom_command(OUTPUT ${metainfo_file}
    COMMAND ${CMAKE_COMMAND} -E env GETTEXTDATADIRS=${CORVANE_DESKTOP_PO}
            ${CORVANE_MSGFMT} --xml -L CorvaneMetainfo -d ${CORVANE_DESKTOP_PO}
            --template ${english}/${CORVANE_APP_ID}.metainfo.xml -o ${metainfo_file}
    DEPENDS ${english}/${CORVANE_APP_ID}.metainfo.xml ${desktop_po_files}
            ${CORVANE_DESKTOP_PO}/LINGUAS ${CORVANE_DESKTOP_PO}/its/corvane-metainfo.its
    COMMENT "Translating the metainfo")
add_custom_target(corvane_desktop_files ALL DEPENDS ${desktop_file} ${metainfo_file})
install(FILES ${desktop_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${metainfo_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

file(RELATIVE_PATH desktop_source ${PROJECT_SOURCE_DIR} ${desktop_template})
file(RELATIVE_PATH metainfo_source ${PROJECT_SOURCE_DIR} ${metainfo_template})
add_custom_target(update_desktop_translations
    COMMAND ${CMAKE_COMMAND} -DDESKTOP=${desktop_source} -DMETAINFO=${metainfo_source}
            -DITS=${CORVANE_DESKTOP_PO}/its/corvane-metainfo.its -DPO_DIR=${CORVANE_DESKTOP_PO}
            -DPOT=${CMAKE_CURRENT_BINARY_DIR}/corvane-desktop.pot
            -P ${CORVANE_DESKTOP_PO}/update.cmake
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Updating the desktop entry's and the metainfo's .po files"
    VERBATIM)
if(TARGET update_translations)
    add_dependencies(update_translations update_desktop_translations)
endif()
