# Copies what the installed server reads into DESTINATION (cmake -DSOURCE=fixtures -DDESTINATION=dir -P this file):
# the demo collection and the layout images, and of npm's p5 and three packages only the library files the demo's
# sketches load, with their licences.
file(REMOVE_RECURSE ${DESTINATION})
file(COPY ${SOURCE}/ DESTINATION ${DESTINATION} PATTERN node_modules EXCLUDE PATTERN package-lock.json EXCLUDE)
set(libraries ${SOURCE}/files/demo/libraries/node_modules)
foreach(library p5/lib/p5.min.js p5/license.txt three/build/three.core.js three/build/three.module.js three/LICENSE)
  get_filename_component(library_dir ${library} DIRECTORY)
  file(COPY ${libraries}/${library} DESTINATION ${DESTINATION}/files/demo/libraries/node_modules/${library_dir})
endforeach()
