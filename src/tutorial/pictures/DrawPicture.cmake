# Draws one tutorial picture: runs the game headless on the pack with the page's script in a fresh data
# folder and copies the shot into the pack. The game's log is shown only when the run fails (the first
# runs cannot find the pictures they are drawing, which the log would report).
#   cmake -DGAME=... -DASSETS=... -DSCRIPT=.../T3.txt -DWORK=<folder> -DPICTURE=<pack>/Tutorial/T3.png -P DrawPicture.cmake
get_filename_component(page ${SCRIPT} NAME_WE)
set(data ${WORK}/${page}-data)
file(REMOVE_RECURSE ${data} ${WORK}/${page}.png)
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${GAME} --headless --scene 04.Game --assets ${ASSETS} --data-dir ${data} --time-endpoints none
          --script ${SCRIPT}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE log
  ERROR_VARIABLE log)
file(REMOVE_RECURSE ${data})
if(NOT status EQUAL 0 OR NOT EXISTS ${WORK}/${page}.png)
  message(FATAL_ERROR "The game could not draw tutorial picture ${page} (exit status ${status}):\n${log}")
endif()
get_filename_component(folder ${PICTURE} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
file(COPY_FILE ${WORK}/${page}.png ${PICTURE})
