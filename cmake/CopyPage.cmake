# cmake -DSOURCE=web -DDEST=build-web/web -P CopyPage.cmake: the page's files next to the game's.
if(IS_DIRECTORY "${SOURCE}")
  file(COPY "${SOURCE}/" DESTINATION "${DEST}")
else()
  message(STATUS "no page folder ${SOURCE}: only the game's files are built")
endif()
