# dist/Quillmore-<version>.zip: the files a player drops into the game's folder, and their README.
# Included by the Windows build; `cmake --build --preset windows --target release` makes it.
set(QUILLMORE_RELEASE_STAGING ${CMAKE_BINARY_DIR}/release)
set(QUILLMORE_RELEASE_ZIP ${PROJECT_SOURCE_DIR}/dist/Quillmore-${PROJECT_VERSION}.zip)

# Windows line ends for Notepad; the README gets the version from project().
configure_file(${CMAKE_CURRENT_LIST_DIR}/Quillmore.ini ${QUILLMORE_RELEASE_STAGING}/Quillmore.ini
               @ONLY NEWLINE_STYLE CRLF)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Quillmore-texts.ini
               ${QUILLMORE_RELEASE_STAGING}/Quillmore-texts.ini @ONLY NEWLINE_STYLE CRLF)
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt ${QUILLMORE_RELEASE_STAGING}/README.txt
               @ONLY NEWLINE_STYLE CRLF)
# What changed and why, for players deciding whether to update.
configure_file(${PROJECT_SOURCE_DIR}/CHANGELOG.md ${QUILLMORE_RELEASE_STAGING}/CHANGELOG.txt
               @ONLY NEWLINE_STYLE CRLF)

add_custom_command(
  OUTPUT ${QUILLMORE_RELEASE_ZIP}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:Quillmore> Quillmore.asi
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_SOURCE_DIR}/dist
  COMMAND ${CMAKE_COMMAND} -E rm -f ${QUILLMORE_RELEASE_ZIP}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${QUILLMORE_RELEASE_ZIP} --format=zip
          Quillmore.asi Quillmore.ini Quillmore-texts.ini README.txt CHANGELOG.txt
  WORKING_DIRECTORY ${QUILLMORE_RELEASE_STAGING}
  DEPENDS Quillmore ${QUILLMORE_RELEASE_STAGING}/Quillmore.ini
          ${QUILLMORE_RELEASE_STAGING}/Quillmore-texts.ini
          ${QUILLMORE_RELEASE_STAGING}/README.txt ${QUILLMORE_RELEASE_STAGING}/CHANGELOG.txt
  COMMENT "Packing dist/Quillmore-${PROJECT_VERSION}.zip")
add_custom_target(release DEPENDS ${QUILLMORE_RELEASE_ZIP})
