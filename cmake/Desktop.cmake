# What a Linux desktop needs to find the program: its menu entry, its icon in the hicolor
# theme at several sizes, and its AppStream description.
set(CRUCE_ICON_SIZES 16 24 32 48 64 128 256)

set(icon_args)
set(icon_pngs)
foreach(size ${CRUCE_ICON_SIZES})
  set(png ${PROJECT_BINARY_DIR}/icons/${size}/${CRUCE_APP_ID}.png)
  list(APPEND icon_args ${size} ${png})
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_command(
  OUTPUT ${icon_pngs}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:make_icon> ${PROJECT_SOURCE_DIR}/icon/cruce.txt
          ${PROJECT_BINARY_DIR}/icons/cruce.ico ${icon_args}
  DEPENDS make_icon ${PROJECT_SOURCE_DIR}/icon/cruce.txt
  COMMENT "Drawing the theme icons")
foreach(size ${CRUCE_ICON_SIZES})
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/icons/${size})
endforeach()
add_custom_target(theme_icons ALL DEPENDS ${icon_pngs})

configure_file(desktop/cruce.desktop.in ${PROJECT_BINARY_DIR}/desktop/${CRUCE_APP_ID}.desktop @ONLY)
configure_file(desktop/cruce.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/desktop/${CRUCE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/desktop/${CRUCE_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/desktop/${CRUCE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
