# Regenerates the icon file from its table and compares it with the committed one.
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${MAKE_ICON} ${TABLE} ${OUT}
                RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "make_icon failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${COMMITTED} RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "icon/cruce.ico is not what icon/cruce.txt makes: regenerate it with "
                      "make_icon icon/cruce.txt icon/cruce.ico")
endif()
