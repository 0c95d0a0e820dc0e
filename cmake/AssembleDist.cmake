# Lays out dist/ from the linked module: content-hashed script, module and
# style sheet under assets/, the document with the shell's first view drawn
# in by the native tool PRERENDER, the brand image and the icon.
if(NOT EXISTS "${PRERENDER}")
  message(FATAL_ERROR "The native tool that draws the first view is missing: ${PRERENDER}\n"
    "Build it first (scripts/build does): cmake --preset native && cmake --build --preset native --target velkor-prerender\n"
    "or point VELKOR_PRERENDER at a built one.")
endif()
execute_process(COMMAND ${PRERENDER} ${BUILD_DIR}/first-view.html RESULT_VARIABLE prerender_failed)
if(prerender_failed)
  message(FATAL_ERROR "${PRERENDER} could not draw the first view")
endif()
file(READ ${BUILD_DIR}/first-view.html VELKOR_FIRST_VIEW)

file(REMOVE_RECURSE ${DIST_DIR})
file(MAKE_DIRECTORY ${DIST_DIR}/assets ${DIST_DIR}/brand)

function(short_hash out path)
  file(SHA256 ${path} digest)
  string(SUBSTRING ${digest} 0 10 digest)
  set(${out} ${digest} PARENT_SCOPE)
endfunction()

short_hash(wasm_hash ${BUILD_DIR}/velkor-viewer.wasm)
set(wasm_name index-${wasm_hash}.wasm)
file(COPY_FILE ${BUILD_DIR}/velkor-viewer.wasm ${DIST_DIR}/assets/${wasm_name})

file(READ ${BUILD_DIR}/velkor-viewer.js script)
string(REPLACE "velkor-viewer.wasm" "${wasm_name}" script "${script}")
file(WRITE ${BUILD_DIR}/velkor-viewer.hashed.js "${script}")
short_hash(script_hash ${BUILD_DIR}/velkor-viewer.hashed.js)
set(script_name index-${script_hash}.js)
file(COPY_FILE ${BUILD_DIR}/velkor-viewer.hashed.js ${DIST_DIR}/assets/${script_name})

file(GLOB sheets ${SOURCE_DIR}/style/*.css)
list(SORT sheets)
set(style "")
foreach(sheet ${sheets})
  file(READ ${sheet} part)
  string(APPEND style "${part}")
endforeach()
file(WRITE ${BUILD_DIR}/velkor-viewer.css "${style}")
short_hash(style_hash ${BUILD_DIR}/velkor-viewer.css)
set(style_name index-${style_hash}.css)
file(COPY_FILE ${BUILD_DIR}/velkor-viewer.css ${DIST_DIR}/assets/${style_name})

set(VELKOR_SCRIPT ${script_name})
set(VELKOR_MODULE ${wasm_name})
set(VELKOR_STYLE ${style_name})
configure_file(${SOURCE_DIR}/index.html ${DIST_DIR}/index.html @ONLY)
file(COPY ${SOURCE_DIR}/brand/ DESTINATION ${DIST_DIR}/brand)
file(COPY_FILE ${SOURCE_DIR}/favicon.svg ${DIST_DIR}/favicon.svg)
